/*
 * Decides which tutorial parts may run and keeps the record of those that have ended. Initialize
 * offers the manager to the race and result code through link callbacks and listens for the end of
 * parts. Each end is recorded, opens its game mode, and then either starts the parts that have
 * become possible or finishes the tutorial. Ends can also be forced or skipped from outside, and
 * these paths write to the same record.
 */
#include "game/tutorial/tutorial_manager.h"

#include <algorithm>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/modes/result/result_mode_links.h"
#include "game/race/race_flow_links.h"

namespace td {

namespace {
// What finishing a lesson opens in the progression.
void UnlockWhatThePartOpens(const std::string& partName) {
  // The checks are chained, so one part opens at most one thing, and a part named in none of them
  // opens nothing.
  ProgressManager* progress = Managers::FindManager<ProgressManager>();
  if (!progress) return;
  if (partName == "3_QuickRace")
    progress->UnlockCareerMode();
  else if (partName == progress->partNeededToUnlockUpgrades)
    progress->UnlockUpgrades();
  else if (partName == "7_BetRace")
    progress->UnlockBettingMode();
  else if (partName == "8_Tournament")
    progress->UnlockTournamentMode();
}

Routine StartPartLater(TutorialManager* manager) {
  co_await WaitForSecondsRealtime(2);
  // Checked again after the wait, because the tutorial may have been skipped or finished during
  // those two seconds.
  if (manager->IsFinished() || manager->tutorialParts.empty()) co_return;
  manager->tutorialParts.front()->EnableToStart();
}
}  // namespace

bool TutorialManagerData::IsPartFinished(const std::string& partName) const {
  return std::find(finishedParts.begin(), finishedParts.end(), partName) != finishedParts.end();
}

Component* TutorialManager::RoutineHost() { return Managers::Instance(); }

TutorialPart* TutorialManager::FindPart(const std::string& partName) const {
  for (const auto& part : tutorialParts)
    if (part->name == partName) return part.get();
  return nullptr;
}

void TutorialManager::Initialize() {
  SOManager::Initialize();
  // The links are set before the check for a finished tutorial, since the race still asks for the
  // tutorial car and the result screen for its introductions afterwards.
  RaceFlowLinks& links = RaceFlowLinks::Get();
  links.StartGameplayTutorial = [this] { StartGameplayTutorial(); };
  links.ForceEndPart = [this](const std::string& partName) { ForceEndPart(partName); };
  links.tutorialCar = [this] { return tutorialCar; };
  links.SetQuickRaceAsistanceUsed = [this] { data.isQuickRaceAsistanceUsed = true; };
  ResultModeLinks::Get().IntroduceOnce = [this](const std::string& introduction) { return IntroduceOnce(introduction); };
  if (data.isFinished) return;
  for (const auto& part : tutorialParts) part->Initialize(this, IsPartFinished(part->name));
  // Initialize can run again through Reset; the check keeps a live subscription from being
  // replaced.
  if (!partEndedSub.Active()) partEndedSub = TutorialPart::Ended().Subscribe([this](TutorialPart& part) { OnPartEnded(part); });
}

void TutorialManager::Deinitialize() {
  SOManager::Deinitialize();
  // The subscription and the links hold callbacks that capture this manager, so they are dropped
  // here rather than left to outlive it.
  partEndedSub.Reset();
  RaceFlowLinks& links = RaceFlowLinks::Get();
  links.StartGameplayTutorial = nullptr;
  links.ForceEndPart = nullptr;
  links.tutorialCar = nullptr;
  links.SetQuickRaceAsistanceUsed = nullptr;
  ResultModeLinks::Get().IntroduceOnce = nullptr;
}

// Maps the name to its flag in the record. An unknown name only logs a warning and returns false,
// the same answer as for an introduction already given.
bool TutorialManager::IntroduceOnce(const std::string& introduction) {
  bool* introduced = introduction == "BetRaceResult"      ? &data.isBetRaceResultIntroduced
                     : introduction == "TournamentResult" ? &data.isTournamentResultIntroduced
                                                          : nullptr;
  if (!introduced) {
    Log::Warning(name + ": no introduction is named \"" + introduction + "\"");
    return false;
  }
  if (*introduced) return false;
  *introduced = true;
  // Saved at once: a player who quits on the introduction does not get it again.
  SaveData();
  return true;
}

void TutorialManager::RepairRecord(TutorialManagerData& record, RecordRepairs& repairs) {
  std::set<std::string> seen;
  std::vector<std::string> parts;
  for (const std::string& partName : record.finishedParts) {
    // The first mention wins, so the order of finishing is kept: A, B, A becomes A, B.
    if (seen.insert(partName).second)
      parts.push_back(partName);
    else
      repairs.Note("finishedParts", "lists \"" + partName + "\" twice; kept once");
  }
  for (const std::string& partName : parts)
    if (!FindPart(partName)) Log::Warning(name + " record: the finished part \"" + partName + "\" is not in the tutorial; kept");
  record.finishedParts = std::move(parts);
}

TutorialManagerData TutorialManager::NewDataConstructor() {
  TutorialManagerData fresh;
  const ProgressManager* progress = Managers::FindManager<ProgressManager>();
  // Either number above zero marks a profile that has raced: no experience but three defeated
  // opponents is enough.
  if (!progress || (progress->Data().experience == 0 && progress->Data().opponentsDefeated == 0)) return fresh;
  fresh.isFinished = true;
  // They have seen the result screens of bet races and tournaments before.
  fresh.isBetRaceResultIntroduced = fresh.isTournamentResultIntroduced = true;
  for (const auto& part : tutorialParts) fresh.finishedParts.push_back(part->name);
  Log::Info(name + ": this profile raced before the tutorial came; it counts as done");
  return fresh;
}

bool TutorialManager::IsGameplayFinished() const {
  return !tutorialParts.empty() && IsPartFinished(tutorialParts.front()->name);
}

void TutorialManager::StartTutorialFromLastPart() {
  if (!data.isFinished) EnablePartOrParts();
}

void TutorialManager::StartGameplayTutorial() {
  if (data.isFinished) return;
  if (Component* host = RoutineHost()) Engine::Current().StartRoutine(host, StartPartLater(this));
}

// The part's own state comes from its flag, while its prerequisite is looked up in the saved
// record. Both are up to date in OnPartEnded, as End sets the flag before announcing and the name
// is recorded before parts are enabled.
bool TutorialManager::CanPartBeStarted(const TutorialPart& part) const {
  if (part.IsFinished) return false;
  return !part.requiredFinishedPart || IsPartFinished(part.requiredFinishedPart->name);
}

// Several parts can start in one call, for instance two that need the same finished part.
void TutorialManager::EnablePartOrParts() {
  for (const auto& part : tutorialParts)
    if (CanPartBeStarted(*part)) part->EnableToStart();
}

void TutorialManager::OnPartEnded(TutorialPart& part) {
  if (FindPart(part.name) != &part) return;  // a part of another manager (a test's)
  // A part may end more than once, for example when forced after it was finished; its name is
  // recorded once.
  if (!IsPartFinished(part.name)) data.finishedParts.push_back(part.name);
  UnlockWhatThePartOpens(part.name);
  const bool all = std::all_of(tutorialParts.begin(), tutorialParts.end(),
                               [this](const auto& p) { return IsPartFinished(p->name); });
  if (all)
    FinishTutorial();
  else
    EnablePartOrParts();
  SaveData();
}

void TutorialManager::FinishTutorial() {
  data.isFinished = true;
  partEndedSub.Reset();
  Log::Info("<color=lime> TUTORIAL FINISHED </color>");
}

void TutorialManager::ForceEndPart(const std::string& partName) {
  TutorialPart* part = FindPart(partName);
  if (!part) {
    Log::Warning("ForceEndPart: the tutorial has no part \"" + partName + "\"");
    return;
  }
  // Read before End, because ending the last part finishes the tutorial and drops the
  // subscription. Asked afterwards, it would look as if nobody had listened, and OnPartEnded would
  // run a second time.
  const bool listening = partEndedSub.Active();
  part->End();
  if (!listening) OnPartEnded(*part);
}

// isFinished has to be cleared before Initialize, which otherwise returns before it prepares the
// parts. The steps are then not ready, and nothing plays until a part is enabled.
void TutorialManager::Reset() {
  isInitialized = false;
  data.isFinished = false;
  SaveData();
  Initialize();
}

// No part announces its end here, so the unlocks that normally follow from OnPartEnded are made
// directly. Parts already recorded keep their place and the rest are appended in tutorial order.
void TutorialManager::SkipTutorial() {
  data.isFinished = true;
  for (const auto& part : tutorialParts)
    if (!IsPartFinished(part->name)) data.finishedParts.push_back(part->name);
  partEndedSub.Reset();
  if (ProgressManager* progress = Managers::FindManager<ProgressManager>()) {
    progress->UnlockCareerMode();
    progress->UnlockTournamentMode();
    progress->UnlockBettingMode();
    progress->UnlockUpgrades();
  }
  Log::Info("restart game to start it without tutorial");
}

}  // namespace td
