#pragma once
// The tutorial: its parts in order (the first is the race tutorial "1_BasicSteeringPart", the
// others run in the menus) and the saved record of which parts are finished. Parts start once the
// part they need is finished; when every listed part is recorded the whole tutorial is finished.
// The rest of the game reads the record through TutorialProgress and RaceFlowLinks (what a finished
// part unlocks: see docs/architecture.md, "The tutorial"). Authored in content/tutorial/tutorial.json.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/json_record.h"
#include "game/data/so_manager.h"
#include "game/data/tutorial_progress.h"
#include "game/tutorial/tutorial_part.h"

namespace td {

class CarAsset;
class Component;

struct TutorialManagerData : SOManagerData {
  bool isFinished = false;
  bool GDPRAccepted = false;
  bool isBetRaceResultIntroduced = false;
  bool isTournamentResultIntroduced = false;
  bool isQuickRaceAsistanceUsed = false;
  std::vector<std::string> finishedParts;  // in the order they finished
  bool wasHandOverBettingShown = false;
  bool wasHandOverTournamentShown = false;
  // The parts whose lesson topped the energy up for the race it asks for: once per profile, so a
  // player who quits in the middle of that lesson is not given the energy again.
  std::vector<std::string> energyToppedUpFor;

  bool IsPartFinished(const std::string& partName) const;
};
TD_JSON_RECORD(TutorialManagerData, isFinished, GDPRAccepted, isBetRaceResultIntroduced, isTournamentResultIntroduced,
               isQuickRaceAsistanceUsed, finishedParts, wasHandOverBettingShown, wasHandOverTournamentShown,
               energyToppedUpFor)

class TutorialManager : public SOManager<TutorialManagerData>, public TutorialProgress {
 public:
  static constexpr const char* kGameplayPart = "1_BasicSteeringPart";

  const CarAsset* tutorialCar = nullptr;  // driven in the "TUTORIAL" race
  std::vector<std::unique_ptr<TutorialPart>> tutorialParts;  // never empty once loaded

  bool IsFinished() const { return data.isFinished; }
  bool IsGameplayFinished() const;
  // The menu parts whose prerequisite is finished start (start-up, after the race tutorial).
  void StartTutorialFromLastPart();
  // The race tutorial part starts 2 s of real time after the race's first frame.
  void StartGameplayTutorial();
  void SkipTutorial() override;
  // The unfinished parts start over; finished ones stay finished. The caller reloads scene 0.
  void Reset();
  void FinishTutorial();
  bool CanPartBeStarted(const TutorialPart& part) const;
  void ForceEndPart(const std::string& partName);
  void EnablePartOrParts();
  bool IsPartFinished(const std::string& partName) const override { return data.IsPartFinished(partName); }

  // True the first time ever the result screen asks for the named introduction ("BetRaceResult",
  // "TournamentResult"); the flag is recorded and saved at once.
  bool IntroduceOnce(const std::string& introduction);
  TutorialPart* FindPart(const std::string& partName) const;
  // Where the tutorial's real-time waits run: the manager registry, which survives every scene.
  static Component* RoutineHost();

  void Initialize() override;
  void Deinitialize() override;

  // Reads tutorial/tutorial.json against the loaded cars. Throws ContentError.
  static std::shared_ptr<TutorialManager> Load(const std::string& contentDir);

 protected:
  // Names of parts the content does not list are kept (an older or newer game may list them).
  void RepairRecord(TutorialManagerData& record, RecordRepairs& repairs) override;
  // A profile that raced before the tutorial existed has it behind them: they are not sent back
  // to the first lesson.
  TutorialManagerData NewDataConstructor() override;

 private:
  void OnPartEnded(TutorialPart& part);
  Subscription partEndedSub;
};

}  // namespace td
