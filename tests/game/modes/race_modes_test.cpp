// What differs by mode, played through the real race scene: the tournament's loading screen, its
// booked results and the scene it keeps between the races of a phase; the career's first rival.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/storage/json_record.h"
#include "game/data/managers.h"
#include "game/data/so_manager.h"
#include "game/data/tutorial_progress.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/opponent_catalogue.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_manager.h"
#include "game/shell/loading_view.h"
#include "tests/support/race_harness.h"

namespace td::test {
namespace {

RaceSetup Of(const char* type) {
  RaceSetup setup;
  setup.type = type;
  setup.side = RaceData::EnviroSide::Regular;
  return setup;
}

// The debug win key: the race ends at once with the player ahead.
void WinNow(RaceHarness& h) {
  Input::Get().PressKey(Key::W);
  h.game().StepFrames(1);
  Input::Get().ReleaseKey(Key::W);
}

// A tournament phase as the tournament would report it, and the results booked with it.
struct TournamentStandIn {
  int raceIndex = 0;
  std::vector<std::string> results;
  std::vector<bool> booked;

  TournamentStandIn(int index, std::vector<std::string> earlier) : raceIndex(index), results(std::move(earlier)) {
    RaceFlowLinks& links = RaceFlowLinks::Get();
    links.currentPhaseRaceIndex = [this] { return raceIndex; };
    links.currentTournamentPhaseIndex = [] { return 0; };
    links.GetTournamentPhaseResults = [this](int) { return results; };
    links.SetTournamentRaceResult = [this](bool won) { booked.push_back(won); };
  }
  ~TournamentStandIn() {
    RaceFlowLinks& links = RaceFlowLinks::Get();
    links.currentPhaseRaceIndex = nullptr;
    links.currentTournamentPhaseIndex = nullptr;
    links.GetTournamentPhaseResults = nullptr;
    links.SetTournamentRaceResult = nullptr;
  }
};

bool IndicatorShows(LoadingPlayerPanel& panel, int i, const Sprite& sprite) {
  Image* image = panel.tournamentIndicators.at(i).get();
  return image->gameObject()->activeSelf() && image->sprite == sprite;
}

TEST(TournamentMode, TheLoadingScreenShowsThePhaseSoFarAndTheSecondRaceKeepsTheScene) {
  RaceHarness h(Of(DefinedStrings::TournamentRace), {}, WithDevelopmentKeys());
  // Over the game's own tournament, which installs its calls at boot; the race scene comes next frame.
  TournamentStandIn phase(1, {DefinedStrings::RaceWon, DefinedStrings::RaceNotPlayed, DefinedStrings::RaceNotPlayed});
  ASSERT_TRUE(h.ToGrid());
  LoadingView& loading = *h.race().hud.loadingView;
  EXPECT_EQ(loading.modeLabel->text, "TOURNAMENT");
  EXPECT_EQ(loading.backgroundImage->sprite, loading.tournamentBackground);
  LoadingPlayerPanel& player = *loading.playerPanel;
  LoadingPlayerPanel& rival = *loading.opponentPanel;
  EXPECT_TRUE(IndicatorShows(player, 0, player.wonTournament));
  EXPECT_TRUE(IndicatorShows(rival, 0, rival.lostTournament));
  EXPECT_FALSE(player.tournamentIndicators.at(1)->gameObject()->activeSelf()) << "a race not run yet";

  ASSERT_TRUE(h.ToGo());
  WinNow(h);
  EXPECT_EQ(phase.booked, std::vector<bool>{true});
  EXPECT_TRUE(RaceManager::isLocalPlayerWinner);
  EXPECT_FALSE(h.ToMenus(60 * 10)) << "the phase goes on from the race scene";
  EXPECT_TRUE(h.inRace());
}

TEST(TournamentMode, TheThirdRaceOfAPhaseGoesBackToTheMenusWithItsWinner) {
  RaceHarness h(Of(DefinedStrings::TournamentRace), {}, WithDevelopmentKeys());
  // Over the game's own tournament, which installs its calls at boot; the race scene comes next frame.
  TournamentStandIn phase(2, {DefinedStrings::RaceWon, DefinedStrings::RaceLost, DefinedStrings::RaceNotPlayed});
  ASSERT_TRUE(h.ToGo());
  LoadingPlayerPanel& player = *h.race().hud.loadingView->playerPanel;
  EXPECT_TRUE(IndicatorShows(player, 0, player.wonTournament));
  EXPECT_TRUE(IndicatorShows(player, 1, player.lostTournament));
  WinNow(h);
  ASSERT_TRUE(h.ToMenus(60 * 10));
  EXPECT_EQ(phase.booked, std::vector<bool>{true});
  EXPECT_TRUE(RaceManager::isLocalPlayerWinner);
}

// The tutorial's record, with the parts the test says are finished.
struct LessonsData : SOManagerData {};
TD_JSON_RECORD(LessonsData)
class Lessons : public SOManager<LessonsData>, public TutorialProgress {
 public:
  void SkipTutorial() override {}
  bool IsPartFinished(const std::string& part) const override {
    return std::find(finished.begin(), finished.end(), part) != finished.end();
  }
  std::vector<std::string> finished;
};

TEST(CareerMode, UntilTheUpgradesLessonTheCareersFirstRivalIsRaced) {
  for (const bool lessonDone : {false, true}) {
    SCOPED_TRACE(lessonDone ? "upgrades lesson done" : "upgrades lesson not done");
    RaceHarness h(Of(DefinedStrings::CareerRace));
    // The career's first rival, named after the boot (where the career installs its own): not the
    // one the race data names.
    RaceFlowLinks::Get().careerFirstOpponent = [] { return OpponentCatalogue::Current().opponents.back().get(); };
    const Opponent* first = RaceFlowLinks::Get().careerFirstOpponent();
    ASSERT_NE(first, RaceManager::currentRaceData->opponent);
    auto lessons = std::make_shared<Lessons>();
    lessons->name = "TutorialManager";
    if (lessonDone) lessons->finished = {"5_Upgrades"};
    Managers::Instance()->soManagers.push_back(lessons);
    ASSERT_TRUE(h.ToGrid());
    const Opponent* expected = lessonDone ? RaceManager::currentRaceData->opponent : first;
    EXPECT_EQ(h.race().currentOpponent, expected);
    EXPECT_EQ(h.race().hud.loadingView->opponentPanel->nameLabel->text, expected->opponentName);
  }
  RaceFlowLinks::Get().careerFirstOpponent = nullptr;
}

}  // namespace
}  // namespace td::test
