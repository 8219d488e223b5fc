// The tournament played headless through the real scenes: the view of a player who has just opened
// it, a phase bought with one energy and raced in one go with the result screen between races in
// the race scene, a phase won 2-1 and one lost 1-2, the prize paid once (also when the game was left
// before collecting it), the restart from the result screen, the tournament started again once won,
// and the saved record after each.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/label.h"
#include "engine/ui/messages.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "game/app/commands/sim_driver.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "game/data/wallet.h"
#include "game/modes/result/race_result_view.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/modes/tournament/tournament_race_panel.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/hud/pause_panel.h"
#include "game/race/race_manager.h"
#include "tests/support/fresh_race_state.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

const std::string kView = "MenuCanvas/Safe/Tournament/";
constexpr const char* W = "RACEWON";
constexpr const char* L = "RACELOST";
constexpr const char* N = "RACENOTPLAYED";

std::string Text(const std::string& path) {
  GameObject* node = ui::FindNode(path);
  Label* label = node ? node->GetComponent<Label>() : nullptr;
  return label ? label->text : "<no label at " + path + ">";
}

bool Shown(const std::string& path) {
  GameObject* node = ui::FindNode(path);
  return node && node->activeInHierarchy();
}

// The saved record's text for a phase reached and three phases of outcomes.
std::string Record(int phase, const std::vector<std::vector<const char*>>& results, int tournament = 0) {
  std::string text = "{\"currentTournamentPhaseIndex\":" + std::to_string(phase) +
                     ",\"currentTournamentIndex\":" + std::to_string(tournament) + ",\"currentTournamentResults\":[";
  for (size_t p = 0; p < results.size(); ++p) {
    text += std::string(p ? "," : "") + "{\"wrappedList\":[";
    for (size_t r = 0; r < results[p].size(); ++r) text += std::string(r ? "," : "") + "\"" + results[p][r] + "\"";
    text += "]}";
  }
  return text + "]}";
}

// A player who throws the race away: two presses of the gas before "GO!", a false start.
class FalseStarter : public Component {
 public:
  void Update() override {
    GameManager* race = GameManager::Instance();
    if (!race || !race->playerController || race->gameStarted) return;
    Input& input = Input::Get();
    if (step == 0 && race->currentTimerValue > 0.3f) {
      input.PressKey(Key::Up);
      step = 1;
    } else if (step == 1 && race->playerWarned) {
      input.ReleaseKey(Key::Up);
      step = 2;
    } else if (step == 2 && !race->isWaitingForStart && race->currentTimerValue > 0.3f) {
      input.PressKey(Key::Up);
      step = 3;
    } else if (step == 3 && race->playerFalstarted) {
      input.ReleaseKey(Key::Up);
      step = 4;
    }
  }

 private:
  int step = 0;
};

// The city's best car at its top upgrades, selected, and the tournament opened: the bot wins every
// race it drives.
void GiveTopCarAndTournament() {
  auto car = std::make_shared<CarData>(*CarCatalogue::Current().FindCar("Wraith"));
  const std::map<std::string, int> top = {{"Engine", 10}, {"Turbo", 8}, {"Gearbox", 6},
                                          {"Tyres", 10}, {"Chassis", 5}, {"Nitro", 5}};
  for (UpgradeData& upgrade : car->upgrades) upgrade.upgradeLevel = top.at(upgrade.upgradeKey);
  Managers::FindManager<PlayerInventory>()->AddCar(car);
  CarVariables::Instance().selectedCarForRace.SetValue(car);
  Managers::FindManager<ProgressManager>()->UnlockTournamentMode();
}

// A player with the city's best car who has opened the tournament, in the menus.
class TournamentPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StepSeconds(1.0);
    GiveTopCarAndTournament();
    // Each race scene that loads gets the next driver of the plan: the bot to win, a false start to lose.
    seat = game.engine().scenes.sceneLoaded.Subscribe([this](Scene& scene, LoadSceneMode) {
      if (scene.name != "Gameplay" || plan.empty()) return;
      GameObject* driver = GameObject::Create("Driver");
      if (plan.front())
        driver->AddComponent<SimDriver>()->skill = *DriverSkill::Named("perfect");
      else
        driver->AddComponent<FalseStarter>();
      plan.pop_front();
    });
  }
  void TearDown() override { game.Quit(); }

  FreshRaceState fresh;
  GameHarness game;
  Subscription seat;
  std::deque<bool> plan;

  TournamentManager& Tournament() { return *Managers::FindManager<TournamentManager>(); }
  int Cash() { return Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Soft).Value(); }
  int Gems() { return Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Premium).Value(); }
  int Energy() { return Managers::FindManager<EnergyManager>()->Data().energy; }
  std::string Saved() {
    game.Focus(false);
    game.Focus(true);
    return PreferenceStore::Current().GetString("TournamentManager", "");
  }

  bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition(); ++i) game.StepFrames(1);
    return condition();
  }
  bool InRace() { return GameManager::Instance() != nullptr; }
  bool InMenus() {
    Scene* active = game.engine().scenes.GetActiveScene();
    return active && active->buildIndex == 1;
  }
  RaceResultView* Result() {
    RaceResultView* view = FindObjectOfType<RaceResultView>();
    return view && view->popup && !view->popup->IsHidden() ? view : nullptr;
  }
  std::string ResultText(const char* path) { return Result()->gameObject()->Find(path)->GetComponent<Label>()->text; }
  bool Offered(const char* button) { return Result()->gameObject()->Find(button)->activeInHierarchy(); }

  void OpenTournament() {
    ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton"));
    game.StepSeconds(0.8);
    ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/TOURNAMENT"));
    game.StepSeconds(0.8);
    ASSERT_EQ(NavigationController::Find("MainMenu")->activeNode(), "TOURNAMENT");
  }

  // Races with the next driver of the plan until the result screen offers its buttons: in the race
  // scene between two races of the phase, in the menus after the last.
  void RaceToResult(bool inRaceScene) {
    ASSERT_TRUE(StepUntil([&] { return InRace(); }, 60));
    ASSERT_EQ(RaceManager::raceType, DefinedStrings::TournamentRace);
    ASSERT_TRUE(StepUntil([&] { return Result() && Offered("GreenButtonParent"); }, 60 * 60));
    ASSERT_EQ(InRace(), inRaceScene);
    ASSERT_EQ(InMenus(), !inRaceScene);
  }
  // After a loss Parker's hint comes up over the screen; the player reads it and taps OK first.
  void CloseHint() {
    const std::string ok = "PopupCanvas/Tutorial_1_oneButton/Container/Panel/Button";
    game.StepSeconds(0.6);  // it pops in
    if (Shown(ok)) {
      ASSERT_TRUE(ui::Tap(ok));
      game.StepSeconds(0.5);
    }
  }
  void TapGreen() {
    CloseHint();
    ASSERT_TRUE(ui::ClickNode(Result()->gameObject()->Find("GreenButtonParent/GreenButton")));
    game.StepSeconds(0.8);
  }
  std::vector<std::string> Marks() {
    std::vector<std::string> marks;
    const TournamentResultPanel& strip = *Result()->tournamentResultPanel;
    for (const Ref<Shape>& mark : strip.raceIndicators)
      marks.push_back(mark->color == strip.wonColor ? "W" : mark->color == strip.lostColor ? "L" : "-");
    return marks;
  }

  // Buys phase 1 and races it with the plan: the screen between races, then the verdict in the menus.
  void RacePhase(std::deque<bool> wins) {
    plan = wins;
    const int energy = Energy();
    ASSERT_TRUE(ui::Tap(kView + "Phases/Phase1/Races/RaceButton"));
    std::string marks;
    for (int race = 0; race < 2; ++race) {
      RaceToResult(true);
      EXPECT_EQ(ResultText("TournamentResult/Race"), "RACE " + std::to_string(race + 1) + "/3");
      EXPECT_EQ(Marks()[static_cast<size_t>(race)], wins[static_cast<size_t>(race)] ? "W" : "L");
      EXPECT_EQ(Marks()[2], "-");
      EXPECT_FALSE(Offered("RedButtonParent")) << "no restart between the races of a phase";
      EXPECT_FALSE(Result()->resultLabel->gameObject()->activeSelf());
      const int cash = Cash();
      const int pays = Result()->coinsToAdd;
      TapGreen();
      EXPECT_EQ(Cash(), cash + pays) << "the race's bonuses are paid on the way to the next race";
    }
    RaceToResult(false);
    EXPECT_EQ(ResultText("TournamentResult/Race"), "RACE 3/3");
    EXPECT_EQ(Energy(), energy - 1) << "one payment for the whole phase";
  }
};

TEST_F(TournamentPlay, ANewPlayerSeesPhaseOneOpenAndTheOthersLocked) {
  EXPECT_EQ(Text("MenuCanvas/Safe/RaceTypeSelection/Modes/TOURNAMENT/PhaseBadge/Phase"), "1");
  OpenTournament();
  EXPECT_EQ(Saved(), Record(0, {{N, N, N}, {N, N, N}, {N, N, N}}));
  const TournamentData& cup = Tournament().tournamentList[0];
  EXPECT_EQ(Text(kView + "TournamentName"), cup.tournamentName);
  EXPECT_TRUE(Shown(kView + "Phases/Phase1/Races/RaceButton"));
  EXPECT_EQ(Text(kView + "Phases/Phase1/Races/RaceButton/Cost/EnergyCost"), "1x");
  EXPECT_EQ(Text(kView + "Phases/Phase1/Rewards/Coins"), std::to_string(cup.phaseList[0].softCurrencyReward));
  EXPECT_EQ(Text(kView + "Phases/Phase1/Rewards/Gems"), std::to_string(cup.phaseList[0].hardCurrencyReward));
  EXPECT_EQ(Text(kView + "Phases/Phase1/Races/List/Race1/DriverName"), cup.phaseList[0].raceList[0]->opponent->opponentName);
  EXPECT_EQ(Text(kView + "Phases/Phase1/Races/List/Race3/RaceIndex"), "Race 3");
  for (int phase : {2, 3}) {
    SCOPED_TRACE(phase);
    const std::string p = kView + "Phases/Phase" + std::to_string(phase) + "/";
    EXPECT_EQ(Text(p + "PhaseName"), "PHASE " + std::to_string(phase));
    EXPECT_TRUE(Shown(p + "Locked"));
    EXPECT_FALSE(Shown(p + "Races"));
    EXPECT_FALSE(Shown(p + "Rewards"));
    EXPECT_EQ(Text(p + "Locked/UnlockText"), "Finish Phase " + std::to_string(phase - 1) + " \nto unlock");
  }

  // A race row opens into its rival's details over 0.3 s with the arrow turned at once; opening
  // another closes the first.
  const std::string row = kView + "Phases/Phase1/Races/List/Race1";
  TournamentRacePanel& first = *ui::FindNode(row)->GetComponent<TournamentRacePanel>();
  ASSERT_TRUE(ui::Tap(row));
  game.StepFrames(1);
  EXPECT_EQ(first.expandButtonParent->localRotation, 180);
  EXPECT_TRUE(first.driverDetailsParent->activeSelf());
  game.StepSeconds(0.35);
  EXPECT_EQ(first.panelRect->sizeDelta, TournamentRacePanel::expandedSize);
  EXPECT_EQ(Text(row + "/Details/RaceLength"), "1/4 mile");
  ASSERT_TRUE(ui::Tap(kView + "Phases/Phase1/Races/List/Race2"));
  game.StepSeconds(0.35);
  EXPECT_EQ(first.panelRect->sizeDelta, TournamentRacePanel::standardSize);
  EXPECT_FALSE(first.driverDetailsParent->activeSelf());
  EXPECT_EQ(first.expandButtonParent->localRotation, 0);

  // Without the energy the race button opens the store and starts nothing.
  Managers::FindManager<EnergyManager>()->Data().energy = 0;
  std::vector<std::string> sent;
  Subscription heard = Messages::OnMessage().Subscribe([&](const UIMessage& m) { sent.push_back(m.name); });
  ASSERT_TRUE(ui::Tap(kView + "Phases/Phase1/Races/RaceButton"));
  game.StepFrames(5);
  EXPECT_NE(std::find(sent.begin(), sent.end(), "GoToStore"), sent.end());
  EXPECT_FALSE(InRace());
}

TEST_F(TournamentPlay, APhaseWonTwoToOnePaysItsPrizeOnceAndOpensTheNext) {
  OpenTournament();
  const TournamentPhaseData prize = Tournament().tournamentList[0].phaseList[0];
  RacePhase({true, false, true});
  EXPECT_EQ(Marks(), (std::vector<std::string>{"W", "L", "W"}));
  EXPECT_EQ(ResultText("Result"), "YOU WIN TOURNAMENT!");
  EXPECT_FALSE(Offered("RedButtonParent"));
  EXPECT_EQ(ResultText("Tally/Gems/GemsValue"), std::to_string(prize.hardCurrencyReward));
  EXPECT_GE(Result()->coinsToAdd, prize.softCurrencyReward);
  EXPECT_EQ(Tournament().Data().currentTournamentPhaseIndex, 0) << "the phase moves on with its prize, at collecting";

  const int cash = Cash(), gems = Gems(), pays = Result()->coinsToAdd;
  TapGreen();
  EXPECT_EQ(Cash(), cash + pays);
  EXPECT_EQ(Gems(), gems + prize.hardCurrencyReward);
  EXPECT_EQ(Tournament().Data().currentTournamentPhaseIndex, 1);
  EXPECT_EQ(Saved(), Record(1, {{W, L, W}, {N, N, N}, {N, N, N}}));

  // Back in the view: phase 1 completed, phase 2 open; the mode's card names phase 2.
  ASSERT_EQ(NavigationController::Find("MainMenu")->activeNode(), "TOURNAMENT");
  EXPECT_TRUE(Shown(kView + "Phases/Phase1/Completed"));
  EXPECT_FALSE(Shown(kView + "Phases/Phase1/Races"));
  EXPECT_TRUE(Shown(kView + "Phases/Phase2/Races/RaceButton"));
  EXPECT_EQ(Text("MenuCanvas/Safe/RaceTypeSelection/Modes/TOURNAMENT/PhaseBadge/Phase"), "2");

  // Nothing is paid again: not by another start, nor by the result screen, which is gone.
  game.Reboot();
  game.StepSeconds(1.0);
  EXPECT_EQ(Cash(), cash + pays);
  EXPECT_EQ(Gems(), gems + prize.hardCurrencyReward);
  EXPECT_EQ(Tournament().Data().currentTournamentPhaseIndex, 1);
  EXPECT_EQ(Result(), nullptr);
}

TEST_F(TournamentPlay, APhaseLostOneToTwoPaysNoPrizeAndIsRestartedFromTheResultScreen) {
  OpenTournament();
  const int gems = Gems();
  RacePhase({true, false, false});
  EXPECT_EQ(Marks(), (std::vector<std::string>{"W", "L", "L"}));
  EXPECT_EQ(ResultText("Result"), "YOU LOSE TOURNAMENT!");
  EXPECT_TRUE(Offered("RedButtonParent"));
  EXPECT_EQ(ResultText("RedButtonParent/RedButton/EnergyCost"), "1x");
  EXPECT_EQ(Result()->gemsToAdd, 0);
  EXPECT_EQ(Saved(), Record(0, {{W, L, L}, {N, N, N}, {N, N, N}}));

  // The red button collects, pays one energy and starts the phase again from its first race.
  const int energy = Energy();
  plan = {true};
  CloseHint();
  ASSERT_TRUE(ui::ClickNode(Result()->gameObject()->Find("RedButtonParent/RedButton")));
  ASSERT_TRUE(StepUntil([&] { return InRace(); }, 120));
  EXPECT_EQ(Energy(), energy - 1);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Tournament().GetTournamentPhaseResults(0), (std::vector<std::string>{N, N, N}));
  EXPECT_EQ(RaceManager::currentRaceData, Tournament().tournamentList[0].phaseList[0].raceList[0]);
  RaceToResult(true);
  EXPECT_EQ(ResultText("TournamentResult/Race"), "RACE 1/3");
  EXPECT_EQ(Saved(), Record(0, {{W, N, N}, {N, N, N}, {N, N, N}}));
}

TEST_F(TournamentPlay, ExitRaceJudgesThePhaseOnTheRacesRunSoFar) {
  OpenTournament();
  const TournamentPhaseData prize = Tournament().tournamentList[0].phaseList[0];
  const int gems = Gems();
  plan = {true, true};
  ASSERT_TRUE(ui::Tap(kView + "Phases/Phase1/Races/RaceButton"));
  for (int race = 0; race < 2; ++race) {
    RaceToResult(true);
    TapGreen();
  }
  // The third race is left from the pause panel: two wins of three already win the phase.
  ASSERT_TRUE(StepUntil([&] { return InRace() && GameManager::Instance()->gameStarted; }, 60 * 20));
  Input::Get().PressKey(Key::Escape);
  game.StepFrames(1);
  Input::Get().ReleaseKey(Key::Escape);
  game.StepSeconds(0.5);
  ASSERT_TRUE(ui::ClickNode(FindObjectOfType<PausePanel>()->gameObject()->Find("Panel/ExitButton")));
  ASSERT_TRUE(StepUntil([&] { return InMenus() && Result() && Offered("GreenButtonParent"); }, 60 * 20));
  EXPECT_EQ(Marks(), (std::vector<std::string>{"W", "W", "-"}));
  EXPECT_EQ(ResultText("Result"), "YOU WIN TOURNAMENT!");
  TapGreen();
  EXPECT_EQ(Gems(), gems + prize.hardCurrencyReward);
  EXPECT_EQ(Saved(), Record(1, {{W, W, N}, {N, N, N}, {N, N, N}}));
}

// A record left by a game that quit or was killed in a phase, before its verdict was collected.
class TournamentLeft : public ::testing::Test {
 protected:
  FreshRaceState fresh;
  TempDir data;

  GameOptions On() {
    GameOptions options;
    options.dataDir = data.path();
    return options;
  }
  // Boots once to make a profile, then puts the record in the saved file as a quit game left it.
  void Leave(const std::string& record) {
    { GameHarness first(On()); first.StepSeconds(0.5); first.Quit(); }
    nlohmann::json prefs = nlohmann::json::parse(std::ifstream(data.File("prefs.json")));
    prefs["TournamentManager"] = record;
    prefs["Wallet"] = R"({"softCurrencyValue":17000,"premiumCurrencyValue":100})";
    std::ofstream(data.File("prefs.json"), std::ios::trunc) << prefs.dump();
  }
};

TEST_F(TournamentLeft, APhaseLeftWonIsPaidOnceAtTheNextStartAndOneLeftShortIsNot) {
  struct Case {
    std::string left;
    bool won;
  };
  const Case cases[] = {{Record(0, {{W, W, N}, {N, N, N}, {N, N, N}}), true},
                        {Record(0, {{W, L, W}, {N, N, N}, {N, N, N}}), true},
                        {Record(0, {{W, L, N}, {N, N, N}, {N, N, N}}), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    Leave(c.left);
    LogCapture log;
    GameHarness game(On());
    TournamentManager& tournament = *Managers::FindManager<TournamentManager>();
    Wallet& wallet = *Managers::FindManager<Wallet>();
    const TournamentPhaseData phase = tournament.tournamentList[0].phaseList[0];
    const int cash = 17000, gems = 100;  // the purse as left
    EXPECT_EQ(wallet.GetCurrencyVariable(Currency::Soft).Value(), cash + (c.won ? phase.softCurrencyReward : 0));
    EXPECT_EQ(wallet.GetCurrencyVariable(Currency::Premium).Value(), gems + (c.won ? phase.hardCurrencyReward : 0));
    EXPECT_EQ(tournament.Data().currentTournamentPhaseIndex, c.won ? 1 : 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "was left won before its prize was collected"), c.won ? 1 : 0);
    // Started again, the game has nothing more to pay.
    game.Reboot();
    EXPECT_EQ(Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Premium).Value(),
              gems + (c.won ? phase.hardCurrencyReward : 0));
    EXPECT_EQ(Managers::FindManager<TournamentManager>()->GetTournamentPhaseResults(0).size(), 3u);
    game.Quit();
  }
}

TEST_F(TournamentLeft, AWonTournamentShowsEveryPhaseCompletedAndStartsTheNextOne) {
  Leave(Record(3, {{W, W, L}, {W, W, W}, {L, W, W}}));
  GameHarness game(On());
  game.StepSeconds(1.0);
  GiveTopCarAndTournament();
  EXPECT_EQ(Text("MenuCanvas/Safe/RaceTypeSelection/Modes/TOURNAMENT/PhaseBadge/Phase"), "3") << "not 4";
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton"));
  game.StepSeconds(0.8);
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/TOURNAMENT"));
  game.StepSeconds(0.8);
  for (int phase : {1, 2, 3}) {
    SCOPED_TRACE(phase);
    EXPECT_TRUE(Shown(kView + "Phases/Phase" + std::to_string(phase) + "/Completed"));
    EXPECT_FALSE(Shown(kView + "Phases/Phase" + std::to_string(phase) + "/Races"));
  }
  TournamentManager& tournament = *Managers::FindManager<TournamentManager>();
  ASSERT_TRUE(Shown(kView + "RestartButton"));
  ASSERT_TRUE(ui::Tap(kView + "RestartButton"));
  game.StepFrames(2);
  EXPECT_EQ(Text(kView + "TournamentName"), tournament.tournamentList[1].tournamentName);
  EXPECT_TRUE(Shown(kView + "Phases/Phase1/Races/RaceButton"));
  EXPECT_FALSE(Shown(kView + "RestartButton"));
  EXPECT_EQ(Text("MenuCanvas/Safe/RaceTypeSelection/Modes/TOURNAMENT/PhaseBadge/Phase"), "1");
  game.Focus(false);
  EXPECT_EQ(PreferenceStore::Current().GetString("TournamentManager", ""),
            Record(0, {{N, N, N}, {N, N, N}, {N, N, N}}, 1));
  game.Quit();
}

}  // namespace
}  // namespace td::test
