/*
 * Runs the quick race menu. A press of a draw button starts a coroutine that settles the rival
 * first, fills the hidden card, flickers random portraits for show and then slides the card in.
 * The flag opponentFound ties the parts together: it decides whether a press draws at once or
 * clears the old rival first, whether the race button works and which length the ghost uses.
 * Racing spends the energy before the race starts, and raceStarting shuts out further presses
 * after that.
 */
#include "game/modes/quick_race/quick_race_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/car_asset.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/cars_manager.h"
#include "game/data/energy_manager.h"
#include "game/data/store_opener.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/modes/runs/ghost_mode.h"
#include "game/modes/runs/race_log.h"
#include "game/race/defined_strings.h"
#include "game/race/opponent.h"
#include "game/race/race_manager.h"
#include "game/services/analytics_manager.h"
#include "game/shell/utils.h"

namespace td {

namespace {

// The builder's stage is 580 high and clips its children, so a panel of the same size moved by 650
// lies wholly outside it.
constexpr float kHiddenY = 650;
constexpr float kSlide = 0.3f;

// The three helpers below skip unset references, so the view also runs with only some of its
// widgets.
void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(const Ref<RectTransform>& rect, bool active) {
  if (rect) rect->gameObject()->SetActive(active);
}

void SetY(const Ref<RectTransform>& rect, float y) {
  if (rect) rect->anchoredPosition.y = y;
}

}  // namespace

// ---- Showing and hiding ----

void QuickRaceView::OnShowStarted() {
  // Clears the tutorial flag, so SetCustomRaceData must be called after the showing has started;
  // called earlier, its entry would stay but have its length drawn anew.
  isTutorial = false;
  opponentFound = false;
  raceStarting = false;
  SetRaceButton(0, false);
  SetDrawButtons(true);
  if (randomOpponentImage) randomOpponentImage->portrait.reset();
  // Positions and active flags are set outright, not tweened, because the last showing may have
  // ended with the draw panel off stage and the card in view.
  SetY(drawParent, 0);
  SetActive(drawParent, true);
  SetActive(opponentInfoParent, false);
  SetY(opponentInfoParent, kHiddenY);
  if (glow) glow->color.a = 0;
  SetActive(findingOpponentParent, false);
  SetActive(drawAgainButtonParent, false);
  SetActive(drawButtonParent, true);
  RefreshGhostButton();
  AnalyticsManager::LogNavigation("quick-race");
}

void QuickRaceView::OnHideStarted() {
  if (drawRoutine) StopRoutine(drawRoutine);
}

void QuickRaceView::SetCustomRaceData(std::shared_ptr<QuickRaceData> raceData) {
  randomOpponentRaceData = std::move(raceData);
  isTutorial = true;
}

// ---- The draw ----

void QuickRaceView::DrawButton() {
  // Both the first draw button and the draw-again button land here. With no rival found the draw
  // begins at once; otherwise the old card has to leave first.
  if (!opponentFound) {
    StartDraw();
    return;
  }
  opponentFound = false;
  SetRaceButton(0, false);
  SetActive(drawParent, true);
  // Without this reset Draw would keep the entry it finds and show the same rival again.
  randomOpponentRaceData.reset();
  if (opponentInfoParent)
    TweenAnchorPosY(*opponentInfoParent, kHiddenY, kSlide).OnComplete([info = opponentInfoParent] {
      SetActive(info, false);
    });
  if (drawParent)
    TweenAnchorPosY(*drawParent, 0, kSlide).SetEase(Ease::OutQuart).OnComplete([this] { StartDraw(); });
}

void QuickRaceView::StartDraw() {
  // One draw at a time: a routine still running is stopped before its handle is overwritten.
  if (drawRoutine) StopRoutine(drawRoutine);
  drawRoutine = StartRoutine(Draw());
}

// Interpolates the curve linearly between the two points around progress. On the default curve,
// 0.3 lies halfway from 0 to 0.6, so the pause is 0.03 + 0.5 * 0.03 = 0.045 seconds. Past the last
// point the last pause holds, and an empty curve means no pause at all.
float QuickRaceView::PauseAt(float progress) const {
  if (drawCurve.empty()) return 0;
  float pause = drawCurve.back().y;
  for (size_t i = 1; i < drawCurve.size(); ++i) {
    const glm::vec2 a = drawCurve[i - 1], b = drawCurve[i];
    if (progress > b.x) continue;
    // Two points with the same x would divide by zero; taking t as 1 uses the later point's pause
    // instead.
    const float t = b.x > a.x ? (progress - a.x) / (b.x - a.x) : 1;
    pause = a.y + (b.y - a.y) * std::clamp(t, 0.0f, 1.0f);
    break;
  }
  return std::clamp(pause, 0.0f, 0.5f);
}

Routine QuickRaceView::Draw() {
  float elapsed = 0;
  SetRaceButton(opponentFound ? 1 : 0, false);
  SetDrawButtons(false);
  SetActive(findingOpponentParent, true);
  // An entry already present is used as it is: the tutorial's rival, or one kept from an earlier
  // showing. Without a selected car the score counts as 0.
  if (!randomOpponentRaceData && quickRaceManager) {
    const int score = selectedCar && selectedCar->Value() ? selectedCar->Value()->GetScore() : 0;
    randomOpponentRaceData = quickRaceManager->GetRandomOpponent(score);
  }
  if (!randomOpponentRaceData || !randomOpponentRaceData->opponent) {
    // The loader refuses an empty pool, so only a view built without its manager gets here.
    Log::Error("QuickRaceView: there is no quick race opponent to draw");
    SetActive(findingOpponentParent, false);
    SetDrawButtons(true);
    co_return;
  }
  // The rival is settled and the card filled before the first flicker; the portraits that follow
  // are decoration and do not affect the result.
  FillOpponentInfo(*randomOpponentRaceData);
  RefreshGhostButton();

  while (elapsed <= drawTime) {
    // With drawTime at 0 the progress is taken as 1, which avoids a division by zero. The loop
    // still runs at least once, as elapsed starts at 0 and the test includes equality.
    co_await WaitForSeconds(PauseAt(drawTime > 0 ? elapsed / drawTime : 1));
    elapsed += Time::deltaTime();
    if (randomOpponentImage && !allOpponentsSprites.empty())
      randomOpponentImage->portrait =
          allOpponentsSprites[Random::Range(0, static_cast<int>(allOpponentsSprites.size()))];
    UISound::Play(drawSound);
  }

  // Replaces whichever random portrait the flicker stopped on with the real rival's.
  if (randomOpponentImage) randomOpponentImage->portrait = randomOpponentRaceData->opponent->avatar;
  opponentFound = true;
  SetActive(findingOpponentParent, false);
  // Four yoyo legs of 0.15 seconds take the glow up and down twice. It is dark again after 0.6
  // seconds, within the one-second wait below.
  if (glow) TweenFade(*glow, 1, 0.15f).SetLoops(4, LoopType::Yoyo);
  UISound::Play(opponentFoundSound);
  co_await WaitForSeconds(1);

  if (opponentInfoParent) {
    SetActive(opponentInfoParent, true);
    TweenAnchorPosY(*opponentInfoParent, 0, kSlide).SetEase(Ease::InQuart);
  }
  // Shared by the tweened path and the one without a draw panel. The buttons come on only after
  // the slide, and DrawComplete fires last, so its listeners find the view in its finished state.
  auto arrived = [this] {
    SetActive(drawAgainButtonParent, true);
    SetActive(drawButtonParent, false);
    SetActive(drawParent, false);
    SetDrawButtons(true);
    SetRaceButton(1, opponentFound);
    DrawComplete.Invoke();
  };
  if (drawParent)
    TweenAnchorPosY(*drawParent, kHiddenY, kSlide).SetEase(Ease::OutQuart).OnComplete(arrived);
  else
    arrived();
}

// The caller must have checked race.opponent, which is dereferenced here without a test.
void QuickRaceView::FillOpponentInfo(QuickRaceData& race) {
  if (!isTutorial) {
    const float r = Random::value();
    // Splits 0..1 into rough thirds: 0.9 gives 1000, 0.5 gives 500 and 0.2 gives 250. The
    // tutorial's entry skips this and keeps its own length.
    race.raceLength = r > 0.66f ? 1000 : r > 0.33f ? 500 : 250;
  }
  const Opponent& rival = *race.opponent;
  if (opponentImage) opponentImage->portrait = rival.avatar;
  if (opponentName) opponentName->SetText(rival.opponentName);
  if (raceLengthText) raceLengthText->SetText(RaceLengthLabel(race.raceLength));
  const std::shared_ptr<CarData> car = rival.GetCarData();
  // A rival without a car asset is shown with the key of its car data instead of a proper name.
  if (carName) carName->SetText(rival.carAsset ? rival.carAsset->carName : car->carAssetKey);
  if (carScore) carScore->SetText(std::to_string(car->GetScore()));
  for (size_t i = 0; i < skillImages.size(); ++i)
    if (skillImages[i])
      skillImages[i]->color = static_cast<int>(i) < rival.skill ? glm::vec4(0.24f, 0.86f, 0.52f, 1)
                                                                 : glm::vec4(0.05f, 0.06f, 0.07f, 1);
  if (rewardsText) rewardsText->SetText(std::to_string(race.cashReward));
}

// ---- The race button ----

void QuickRaceView::RaceButton() {
  // raceStarting is tested before any energy is touched, so a second tap cannot pay twice.
  if (raceStarting || !opponentFound || !randomOpponentRaceData || !quickRaceManager || !energyManager) return;
  if (!energyManager->TrySpendEnergy(quickRaceManager->raceEnergyCost)) {
    Log::Info("QuickRaceView: not enough energy for a quick race; opening the store");
    StoreOpener::Open(StoreTab::Energy);
    return;
  }
  // Set only once the energy has been spent; a player sent to the store for lack of it can come
  // back and press again.
  raceStarting = true;
  SetRaceButton(1, false);
  RaceManager::StartRace(randomOpponentRaceData, DefinedStrings::QuickRace);
}

int QuickRaceView::GhostLength() const {
  return opponentFound && randomOpponentRaceData ? randomOpponentRaceData->raceLength : 250;
}

void QuickRaceView::RefreshGhostButton() {
  const std::shared_ptr<CarData> car = selectedCar ? selectedCar->Value() : nullptr;
  const LoggedRun* best = car ? RaceLog::Current().Best(car->carAssetKey, GhostLength()) : nullptr;
  if (ghostButton) ghostButton->interactable = best != nullptr && !isTutorial;
  if (ghostLabel)
    ghostLabel->SetText(best ? std::string("GHOST ") + RaceLengthLabel(GhostLength()) + "  " +
                                   Utils::GetTimeString_Thousandths(*best->elapsedTime) + " s"
                             : std::string("NO GHOST AT ") + RaceLengthLabel(GhostLength()));
}

// Looks the best run up again at the press instead of keeping a pointer from the last refresh. No
// energy is spent, and raceStarting is set only when GhostMode::Race reports success, so a refused
// start leaves the menu usable.
void QuickRaceView::GhostButton() {
  if (raceStarting || isTutorial) return;
  const std::shared_ptr<CarData> car = selectedCar ? selectedCar->Value() : nullptr;
  const LoggedRun* best = car ? RaceLog::Current().Best(car->carAssetKey, GhostLength()) : nullptr;
  if (best && GhostMode::Race(*best)) raceStarting = true;
}

// ---- Widgets ----

void QuickRaceView::SetRaceButton(int look, bool usable) {
  if (raceButton) raceButton->interactable = usable;
  if (raceButtonBkg) {
    raceButtonBkg->color = raceButtonColors[look];
    raceButtonBkg->colorBottom = raceButtonColors[look] * glm::vec4(0.7f, 0.7f, 0.7f, 1);
  }
}

// Both buttons are switched together, because their parents decide which of the two is on screen.
void QuickRaceView::SetDrawButtons(bool usable) {
  if (drawButton) drawButton->interactable = usable;
  if (drawAgainButton) drawAgainButton->interactable = usable;
}

}  // namespace td
