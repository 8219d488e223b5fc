/*
 * Holds the name of a newly unlocked mode until a career race's result view has closed, then shows
 * a popup about it. The unlock event only stores the name; the result view's event checks it and
 * calls ShowPopup, which moves it to announcedMode. The popup's left button later looks that name
 * up among the menu's race modes.
 */
#include "game/menus/new_mode_announcement.h"

#include "engine/ui/messages.h"
#include "engine/ui/ui_popup.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/menus/menu_content.h"
#include "game/modes/popup_utils.h"
#include "game/race/defined_strings.h"
#include "game/race/race_manager.h"

namespace td {

void ShowPopupWhenNewModeUnlocked::Awake() {
  if (!progressManager) progressManager = Managers::FindManager<ProgressManager>();
  if (progressManager)
    listening += progressManager->NewModeUnlocked.Subscribe([this](const std::string& m) { OnNewModeUnlocked(m); });
  if (resultViewHidden) listening += resultViewHidden->Subscribe([this] { OnRaceResultViewHidden(); });
}

// The handlers capture a plain this, so they must be unsubscribed before the component goes.
void ShowPopupWhenNewModeUnlocked::OnDestroy() { listening.Clear(); }

void ShowPopupWhenNewModeUnlocked::OnNewModeUnlocked(const std::string& unlockedMode) {
  recentlyUnlockedMode = unlockedMode;
}

void ShowPopupWhenNewModeUnlocked::OnRaceResultViewHidden() {
  // When one of these conditions fails the name stays stored, so a later career result can still
  // announce it.
  if (RaceManager::raceType == DefinedStrings::CareerRace && gameObject()->activeInHierarchy() &&
      !recentlyUnlockedMode.empty())
    ShowPopup();
}

void ShowPopupWhenNewModeUnlocked::ShowPopup() {
  UIPopup* popup = UIPopup::GetPopup(DefinedStrings::DecisionPopupKey);
  // Leaving here keeps the stored name too, and the next career result tries again.
  if (!popup) return;
  const std::string& mode = recentlyUnlockedMode;
  popup->SetLabelsTexts({charcter->name, charcter->title,
                         "You drive better and better! You've unlocked the new mode " + mode + "!",
                         "New mode unlocked!"});
  const Sprite picture = charcter->panelAppearances.empty() ? Sprite{} : charcter->panelAppearances.front().picture;
  popup->SetImagesSprites({charcter->icon, picture});
  popup->SetButtonsLabels({"Go to " + mode, "OK"});
  // The popup outlives the menu scene when a race is started from under it.
  Ref<ShowPopupWhenNewModeUnlocked> self(this);
  popup->SetButtonsCallbacks({[self] {
                                if (self) self->OnLeftButtonClicked();
                              },
                              [self] {
                                if (self) self->OnRightButtonClicked();
                              }});
  popup->Show();
  // mode is a reference to recentlyUnlockedMode, so the copy has to be taken before the clear
  // below empties both. The left button needs the name after that.
  announcedMode = mode;
  recentlyUnlockedMode.clear();
}

void ShowPopupWhenNewModeUnlocked::OnLeftButtonClicked() {
  if (UIPopup::AnyPopupVisible()) UIPopup::HideLastShown();
  // The mode's own menu, by the message its mode button sends.
  for (const RaceModeEntry& entry : MenuContent::Current().raceModes)
    if (entry.raceType == announcedMode && !entry.eventName.empty()) Messages::SendGameEvent(entry.eventName);
}

void ShowPopupWhenNewModeUnlocked::OnRightButtonClicked() {
  if (UIPopup::AnyPopupVisible()) UIPopup::HideLastShown();
}

}  // namespace td
