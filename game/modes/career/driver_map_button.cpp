/*
 * Shows one race of the ladder as a map button and answers its taps. SetButton compares the race's
 * index with the ladder's unlocked index and stores the result as two flags, from which it derives
 * the whole look. OnClick reads the same flags, so look and behaviour agree until the next
 * SetButton, and a tap before the first one does nothing.
 */
#include "game/modes/career/driver_map_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_tweens.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/popup_character.h"
#include "game/modes/popup_utils.h"
#include "game/race/opponent.h"
#include "game/shell/palette.h"

namespace td {

namespace {

constexpr glm::vec4 kActiveColor = palette::Rgb(0xFFD23F);
constexpr glm::vec4 kBeatenColor = palette::Rgb(0xFFFFFF);
constexpr glm::vec4 kLockedColor = palette::Rgb(0x6B7280);
constexpr glm::vec4 kSkillOff = palette::Rgb(0x0D0F12);

// Shows nothing when no popup is returned.
void ShowOneButtonPopup(const std::string& text, const std::string& title) {
  if (UIPopup* popup = PopupUtils::GetOneButtonPopup(PopupCharacter::Parker(), text, title, "OK")) popup->Show();
}

}  // namespace

// A button assigned beforehand is kept; otherwise the one on this object is used.
void DriverMapButton::Awake() {
  if (!uiButton) uiButton = Ref<Button>(GetComponent<Button>());
  if (Button* b = uiButton.get()) clicks = b->onClick.Subscribe([this] { OnClick(); });
}

// With an unlocked index of 3, race 2 is beaten, race 3 is open and race 4 is locked. Once the
// unlocked index has passed the last race, no button is active. The index must lie within the race
// list, and the race must have an opponent.
void DriverMapButton::SetButton(CareerManager& manager, int raceIndex) {
  careerManager = &manager;
  index = raceIndex;
  const int open = manager.Data().unlockedRaceIndex;
  isActive = index == open;
  isUnlocked = open >= index;
  raceData = manager.raceList[static_cast<size_t>(index)].get();
  const Opponent& rival = *raceData->opponent;

  if (Shape* b = bkg.get()) b->color = isActive ? kActiveColor : isUnlocked ? kBeatenColor : kLockedColor;
  if (GameObject* b = badge.get()) b->SetActive(isActive);
  if (GameObject* p = padlock.get()) p->SetActive(!isUnlocked);
  if (Label* name = driverNameText.get()) name->SetText(rival.opponentName);
  if (DriverPortrait* portrait = driverImage.get()) portrait->portrait = rival.avatar;
  if (Shape* shade = driverShade.get()) shade->gameObject()->SetActive(!isUnlocked);

  auto* rt = GetComponent<RectTransform>();
  // The pulse loops forever and this method runs again on every refresh, so the old tween is
  // stopped and the scale reset first. Otherwise pulses would pile up, or a beaten driver would go
  // on pulsing.
  Tweens::KillTweensOf(rt);
  rt->localScale = {1, 1};
  if (isActive) TweenScale(*rt, 1.3f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

  // A skill of 3 lights marks 0, 1 and 2; a locked driver shows none.
  for (size_t i = 0; i < driverSkillImages.size(); ++i)
    if (Shape* mark = driverSkillImages[i].get())
      mark->color = isUnlocked && static_cast<int>(i) < rival.skill ? palette::good : kSkillOff;
}

void DriverMapButton::OnClick() {
  if (!careerManager || !raceData) return;
  if (isActive) {
    // The choice is stored before the message goes out, so it is in place for whoever opens the
    // details.
    careerManager->currentRaceIndex = index;
    careerManager->currentRace = careerManager->raceList[static_cast<size_t>(index)];
    Messages::SendGameEvent("ShowCareerDetails");
  } else if (isUnlocked) {
    ShowIsBeatenUpAlready();
  } else {
    ShowIsLockedPopup();
  }
}

void DriverMapButton::ShowIsBeatenUpAlready() {
  const std::string& name = raceData->opponent->opponentName;
  ShowOneButtonPopup(name + " has already been beaten!", name);
}

void DriverMapButton::ShowIsLockedPopup() {
  // Names the rival one step below the tapped one, not the open one: with race 1 open, tapping
  // race 4 names the rival of race 3.
  const std::string& name = careerManager->raceList[static_cast<size_t>(index - 1)]->opponent->opponentName;
  ShowOneButtonPopup("Beat " + name + " first.", name);
}

}  // namespace td
