/*
 * Shows the race chosen on the career map and starts it. OnShowStarted copies the rival, the
 * energy cost and the rewards from the manager's current race into whichever widgets are set, and
 * StartRace pays the energy and passes that same race to RaceManager. The raceStarting flag joins
 * the two: a paid start sets it and the next show clears it.
 */
#include "game/modes/career/career_race_details_view.h"

#include "engine/core/log.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/energy_manager.h"
#include "game/data/store_opener.h"
#include "game/modes/career/career_manager.h"
#include "game/race/defined_strings.h"
#include "game/race/opponent.h"
#include "game/race/race_manager.h"
#include "game/shell/palette.h"

namespace td {

namespace {

constexpr glm::vec4 kOff = palette::Rgb(0x0D0F12);
constexpr glm::vec4 kGrey = palette::Rgb(0x6B7280);

// The result indexes both rewardSprites and rewardColors, so their order must be XP, cars, cash.
// The loader admits only three names, which leaves "soft" for the last return.
int PictureOf(const CareerReward& reward) {
  if (reward.rewardName == "XP") return 0;
  if (reward.rewardName == "cars") return 1;
  return 2;
}

}  // namespace

void CareerRaceDetailsView::OnShowStarted() {
  raceStarting = false;
  if (!careerManager || !careerManager->currentRace) return;
  const CareerRaceData& race = *careerManager->currentRace;
  const Opponent& rival = *race.opponent;
  if (DriverPortrait* image = opponentImage.get()) image->portrait = rival.avatar;
  if (Label* l = opponentNameText.get()) l->SetText(rival.opponentName);
  if (Label* l = raceTypeText.get()) l->SetText(RaceLengthLabel(race.raceLength));
  const std::shared_ptr<CarData> car = rival.GetCarData();
  if (Label* l = extendedOpponentCarName.get()) l->SetText(rival.carAsset ? rival.carAsset->carName : car->carAssetKey);
  if (Label* l = opponentCarScore.get()) l->SetText(std::to_string(car->GetScore()));
  if (Label* l = energyCostText.get()) l->SetText(std::to_string(careerManager->raceEnergyCost) + "x");
  // A skill of 3 lights the marks 0, 1 and 2 and darkens the rest, so marks left from an earlier
  // rival are reset.
  for (size_t i = 0; i < skillImages.size(); ++i)
    if (Shape* mark = skillImages[i].get()) mark->color = static_cast<int>(i) < rival.skill ? palette::good : kOff;

  // This only picks the button's colour; the energy is checked again and spent in StartRace.
  const bool enoughEnergy = !energyManager || energyManager->Data().energy >= careerManager->raceEnergyCost;
  for (const Ref<Shape>& image : raceImages)
    if (Shape* s = image.get()) {
      s->color = enoughEnergy ? activeRaceButtonColor : kGrey;
      s->colorBottom = s->color * glm::vec4(0.7f, 0.7f, 0.7f, 1);
    }

  for (size_t i = 0; i < rewardImages.size(); ++i) {
    Icon* icon = rewardImages[i].get();
    if (!icon) continue;
    // The icon's parent is switched when it has one, so what shares the slot with the icon goes
    // with it.
    GameObject* slot = icon->gameObject()->parent() ? icon->gameObject()->parent() : icon->gameObject();
    const bool shown = i < race.careerRewards.size();
    // Set in both directions, because a slot hidden for one race may be needed by the next.
    slot->SetActive(shown);
    if (!shown) continue;
    const CareerReward& reward = race.careerRewards[i];
    const int picture = PictureOf(reward);
    icon->icon = GameIcon(rewardSprites[picture]);
    icon->color = rewardColors[picture];
    if (i < rewardTexts.size())
      if (Label* text = rewardTexts[i].get()) text->SetText(std::to_string(reward.rewardAmount));
  }
}

void CareerRaceDetailsView::StartRace() {
  if (raceStarting || !careerManager || !careerManager->currentRace || !energyManager) return;
  // A refused payment leaves raceStarting false, so the player can try again after the store.
  if (!energyManager->TrySpendEnergy(careerManager->raceEnergyCost)) {
    Log::Info("CareerRaceDetailsView: not enough energy for a career race; opening the store");
    StoreOpener::Open(StoreTab::Energy);
    return;
  }
  raceStarting = true;
  RaceManager::StartRace(careerManager->currentRace, DefinedStrings::CareerRace);
}

}  // namespace td
