/*
 * Decides whether a race mode is open and answers taps to match. SetButton works out isUnlocked
 * from the progress data and shows it through the padlock and the colours; OnClick trusts that
 * stored flag, so SetButton has to run again after progress changes.
 */
#include "game/menus/race_type_button.h"

#include "engine/ui/messages.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/data/tutorial_progress.h"
#include "game/modes/bracket/bracket_mode.h"
#include "game/modes/popup_utils.h"
#include "game/race/defined_strings.h"

namespace td {

void RaceTypeButton::Awake() {
  if (!progressManager) progressManager = Managers::FindManager<ProgressManager>();
  if (!tutorialManager) tutorialManager = Managers::FindManager<TutorialProgress>();
  if (!uiButton) uiButton = Ref<Button>(GetComponent<Button>());
  if (Button* b = uiButton.get()) clicks = b->onClick.Subscribe([this] { OnClick(); });
}

void RaceTypeButton::SetButton() {
  // Without a progress manager a default record is used, so its default values decide.
  const ProgressManagerData p = progressManager ? progressManager->Data() : ProgressManagerData{};
  // A type that matches none of the cases stays locked. The bracket mode is the one judged by the
  // player's level, not by a stored unlock flag.
  if (raceType == DefinedStrings::QuickRace)
    isUnlocked = true;
  else if (raceType == DefinedStrings::TournamentRace)
    isUnlocked = p.tournamentUnlocked;
  else if (raceType == DefinedStrings::BettingRace)
    isUnlocked = p.bettingUnlocked;
  else if (raceType == DefinedStrings::CareerRace)
    isUnlocked = p.careerUnlocked;
  else if (raceType == BracketMode::kRaceType)
    isUnlocked = p.level >= BracketMode::kUnlockLevel;
  else if (raceType == DefinedStrings::PVPRace)
    isUnlocked = p.pvpUnlocked;
  else
    isUnlocked = false;
  if (GameObject* lock = padlock.get()) lock->SetActive(!isUnlocked);
  for (const Ref<Graphic>& image : buttonImages)
    if (Graphic* g = image.get()) g->color = isUnlocked ? unlockedColor : lockedColor;
}

void RaceTypeButton::OnClick() {
  if (isUnlocked) {
    if (!eventName.empty()) Messages::SendGameEvent(eventName);
    return;
  }
  // Until that lesson is finished, a tap on a locked mode does nothing at all.
  const bool lessonDone = !tutorialManager || tutorialManager->IsPartFinished("3_QuickRace");
  if (lessonDone) PopupUtils::ShowRaceBlockPopup(raceType);
}

}  // namespace td
