// The race log, "My runs", the ghost race and the bracket race, played headless through the real
// scenes: the menus' buttons, a bot at the pedals, the result screen and what the log keeps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/engine_sound.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "game/app/commands/sim_driver.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "game/data/wallet.h"
#include "game/modes/bracket/bracket_mode.h"
#include "game/modes/bracket/bracket_view.h"
#include "game/modes/bracket/dial_in.h"
#include "game/modes/quick_race/quick_race_view.h"
#include "game/modes/result/race_result_view.h"
#include "game/modes/runs/my_runs_view.h"
#include "game/modes/runs/race_log.h"
#include "game/race/car_controller.h"
#include "game/race/game_manager.h"
#include "game/race/ghost_car.h"
#include "game/race/hud/start_tree.h"
#include "game/race/opponent.h"
#include "game/race/race_manager.h"
#include "game/shell/palette.h"
#include "game/shell/utils.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// A player with a stock Pip in the menus, a bot at the pedals of every race.
class RunsPlay {
 public:
  // RaceManager keeps its race state in statics, which outlive a test, so whatever an earlier test
  // left there is cleared before this one plays. The harness is a member and is already built when
  // this body runs.
  RunsPlay() {
    RaceManager::currentRaceData.reset();
    RaceManager::raceStats = {};
    RaceManager::raceType.clear();
    RaceManager::raceStarted = false;
    // No rival is fated to roll over in the next three races.
    RaceManager::racesFromLastRollover = 0;
    game.StepSeconds(1.0);
    // The player gets a copy of the catalogue's entry. The inventory and the race selection then
    // share that one object.
    auto car = std::make_shared<CarData>(*CarCatalogue::Current().FindCar("Pip"));
    Managers::FindManager<PlayerInventory>()->AddCar(car);
    CarVariables::Instance().selectedCarForRace.SetValue(car);
    // A driver is created each time the race scene loads, and its skill is looked up from bot at
    // that moment. A test can therefore change bot between two races, but only before the scene of
    // the next race loads.
    seat = game.engine().scenes.sceneLoaded.Subscribe([this](Scene& scene, LoadSceneMode) {
      if (scene.name == "Gameplay") GameObject::Create("SimDriver")->AddComponent<SimDriver>()->skill = *DriverSkill::Named(bot);
    });
  }
  ~RunsPlay() { game.Quit(); }

  GameHarness game;
  std::string bot = "good";

  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no frames. The default limit is 3600 frames, a minute at 60 a second.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 60 * 60) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      game.StepFrames(1);
    }
    return condition();
  }
  bool InRace() { return GameManager::Instance() != nullptr; }
  bool InMenus() {
    Scene* active = game.engine().scenes.GetActiveScene();
    return active && active->buildIndex == 1;
  }
  // Null while the popup is missing or hidden. Callers use the pointer unchecked, so they must
  // first have waited for the screen, as RaceToButtons does.
  RaceResultView* Result() {
    RaceResultView* view = FindObjectOfType<RaceResultView>();
    return view && view->popup && !view->popup->IsHidden() ? view : nullptr;
  }
  // From the start of a race to its result screen with the buttons offered.
  bool RaceToButtons() {
    // When the caller has already waited for the race, as the ghost and bracket tests do, this
    // passes at once and only the later waits count.
    if (!StepUntil([&] { return InRace(); }, 30)) return false;
    if (!StepUntil([&] { return InMenus() && Result(); }, 60 * 120)) return false;
    // The screen comes up before its buttons do, so a tap made as soon as Result() is found would
    // be too early.
    return StepUntil([&] { return Result()->greenButtonParent->activeInHierarchy(); }, 60 * 30);
  }
  bool Collect() {
    // After a loss Parker's hint covers the screen until it is dismissed.
    game.StepSeconds(0.4);
    // The last popup shown is the hint only when it isn't the result screen itself, hence the
    // check by name. After a win without a hint this step is skipped.
    if (UIPopup* hint = UIPopup::LastShown(); hint && hint->popupName != "ResultPopup") {
      if (!ui::ClickNode(hint->buttons[0]->gameObject())) return false;
      game.StepSeconds(0.4);
    }
    if (!ui::ClickNode(Result()->greenButton->gameObject())) return false;
    game.StepSeconds(0.6);
    return true;
  }
  // A quick race of a quarter mile from the quick race menu, to its collected result.
  bool QuickRace() {
    if (!ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton")) return false;
    game.StepSeconds(0.6);
    if (!ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/QUICK RACE")) return false;
    game.StepSeconds(0.6);
    auto* view = FindObjectOfType<QuickRaceView>();
    bool drawn = false;
    // Subscribed before the button is tapped, so the end of the draw can't be missed. The handler
    // writes to a local, which is declared first and so outlives the subscription.
    Subscription s = view->DrawComplete.Subscribe([&] { drawn = true; });
    if (!ui::Tap("MenuCanvas/Safe/QuickRace/Stage/Draw/DrawButtonParent/DrawButton")) return false;
    if (!StepUntil([&] { return drawn; }, 60 * 20)) return false;
    // Set after the draw has chosen the rival's race and before the race button starts it. The
    // ghost button later labels this 250 as "1/4 mile", and the log is searched with the same
    // number.
    view->randomOpponentRaceData->raceLength = 250;
    if (!ui::Tap("MenuCanvas/Safe/QuickRace/RaceButton")) return false;
    return RaceToButtons() && Collect();
  }
  int Cash() { return Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Soft).Value(); }
  int Energy() { return Managers::FindManager<EnergyManager>()->Data().energy; }

 private:
  // Declared after game and bot, so it is destroyed before the members its handler relies on.
  Subscription seat;
};

// The good bot sets the run to beat and the perfect bot then races its ghost, which makes the win,
// and so the replaced best, something the test can count on.
TEST(RunsPlay, AGhostRaceReplaysTheBestRunToTheStepCostsAndPaysNothingAndABeatenGhostIsReplaced) {
  RunsPlay play;
  ASSERT_TRUE(play.QuickRace());
  const RaceLog& log = RaceLog::Current();
  ASSERT_EQ(log.Runs().size(), 1u);
  // A copy, because these numbers are compared again after the log has taken a second run and
  // after the restart.
  const LoggedRun first = log.Runs()[0];
  ASSERT_TRUE(first.Clean()) << "a clean quarter mile keeps its ghost";
  EXPECT_EQ(first.mode, "QUICK RACE");
  EXPECT_EQ(first.car, "Pip");
  EXPECT_EQ(first.raceLength, 250);
  // The race clock starts at the green light, so the logged elapsed time is what remains without
  // the reaction: 14.5 s on the clock with a reaction of 0.3 s is logged as 14.2 s.
  EXPECT_NEAR(*first.elapsedTime, RaceManager::raceStats.playerTime - RaceManager::raceStats.playerReactionTime, 0.001f);

  // Back in the quick race menu, the ghost button offers that run.
  ASSERT_TRUE(play.StepUntil([&] { return ui::FindNode("MenuCanvas/Safe/QuickRace/GhostButton") != nullptr &&
                                          ui::FindNode("MenuCanvas/Safe/QuickRace/GhostButton")->activeInHierarchy(); },
                             60 * 3));
  auto* quick = FindObjectOfType<QuickRaceView>();
  EXPECT_EQ(quick->ghostLabel->text, "GHOST 1/4 mile  " + Utils::GetTimeString_Thousandths(*first.elapsedTime) + " s");
  // Read before the ghost race is started, so the checks further down cover both its start and its
  // collected result.
  const int energy = play.Energy(), cash = play.Cash();
  play.bot = "perfect";
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/QuickRace/GhostButton"));
  // Waits for the opponent's controller as well as the race, since the lines below dereference it.
  ASSERT_TRUE(play.StepUntil([&] { return play.InRace() && GameManager::Instance()->opponentController; }, 60 * 5));
  EXPECT_EQ(play.Energy(), energy) << "a ghost race costs no energy";

  // The ghost is the player's own car, see-through and silent, never a rival.
  CarController& ghost = *GameManager::Instance()->opponentController;
  ASSERT_NE(ghost.GetComponent<GhostCar>(), nullptr);
  EXPECT_EQ(GameManager::Instance()->currentOpponent->opponentName, "YOUR GHOST");
  for (MeshRenderer* renderer : ghost.gameObject()->GetComponentsInChildren<MeshRenderer>(true))
    for (const MaterialPtr& material : renderer->sharedMaterials) {
      EXPECT_EQ(material->blend, BlendMode::Transparent);
      EXPECT_LT(material->GetColor("_BASE_COLOR").a, 0.5f);
    }
  EXPECT_FALSE(ghost.engineSound->enabled());

  ASSERT_TRUE(play.RaceToButtons());
  // The ghost crossed the line when its run did, within one physics step.
  EXPECT_NEAR(RaceManager::raceStats.opponentTime, first.ghost.finishTime, 0.02f);
  EXPECT_NEAR(RaceManager::raceStats.opponentReactionTime, *first.reaction, 0.001f);
  RaceResultView& result = *play.Result();
  EXPECT_NE(result.noteLabel->text.find("No energy, no pay"), std::string::npos);
  EXPECT_EQ(result.totalCashLabel->text, "0");
  // Stops the test here if the ghost won, because the checks that follow need a second run that is
  // better than the first.
  ASSERT_TRUE(RaceManager::isLocalPlayerWinner) << "the perfect bot beats the good bot's run";
  EXPECT_EQ(result.resultLabel->text, "GHOST BEATEN!");
  ASSERT_TRUE(play.Collect());
  EXPECT_EQ(play.Cash(), cash) << "a ghost race pays nothing";
  EXPECT_EQ(play.Energy(), energy);

  // The run that beat the ghost is the new best, and "My runs" shows it.
  const LoggedRun* best = RaceLog::Current().Best("Pip", 250);
  ASSERT_NE(best, nullptr);
  // Runs are numbered from 1 in the order they are logged, so 2 is the ghost race.
  EXPECT_EQ(best->id, 2);
  EXPECT_EQ(best->mode, "GHOST RACE");
  // Reaction and elapsed time are added because the race is timed from the green. A run of 0.1 +
  // 14.2 = 14.3 s beats one of 0.5 + 14.0 = 14.5 s, although its elapsed time is longer.
  EXPECT_LT(*best->reaction + *best->elapsedTime, *first.reaction + *first.elapsedTime);
  ASSERT_TRUE(play.StepUntil([&] { return ui::FindNode("MenuCanvas/Safe/MyRuns/List/Row0") &&
                                          ui::FindNode("MenuCanvas/Safe/MyRuns/List/Row0")->activeInHierarchy(); },
                             60 * 3));
  MyRunsView& runs = *FindObjectOfType<MyRunsView>();
  // Two runs are logged but one best is listed, as both were driven in the same car over the same
  // length.
  ASSERT_EQ(runs.bests.size(), 1u);
  EXPECT_EQ(runs.rows[0].time->text, Utils::GetTimeString_Thousandths(*best->elapsedTime) + " s");
  EXPECT_EQ(runs.slipCaptions[0]->text, "REACTION");
  EXPECT_FALSE(runs.rows[1].button->gameObject()->activeSelf());

  // Both runs read back from the file after a restart, ghosts and all.
  LogCapture capture;
  play.game.Reboot();
  // Fetched again after the restart instead of reusing the earlier reference. The capture was made
  // before the reboot, so it hears warnings given while the file is read.
  const RaceLog& reread = RaceLog::Current();
  ASSERT_EQ(reread.Runs().size(), 2u);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "RaceLog"), 0);
  EXPECT_EQ(reread.Best("Pip", 250)->id, 2);
  EXPECT_NEAR(reread.Runs()[0].ghost.finishTime, first.ghost.finishTime, 1e-5f);
  EXPECT_EQ(reread.Runs()[0].ghost.samples.size(), first.ghost.samples.size());
}

TEST(RunsPlay, ABracketRaceStartsTheSlowerDialFirstAndTheResultSaysWhatDecidedIt) {
  RunsPlay play;
  play.bot = "perfect";
  Managers::FindManager<ProgressManager>()->Data().level = BracketMode::kUnlockLevel;
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton"));
  play.game.StepSeconds(0.6);
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/BRACKET"));
  play.game.StepSeconds(0.6);
  BracketView& view = *FindObjectOfType<BracketView>();
  ASSERT_TRUE(view.race);
  const float before = view.race->playerDialIn;
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/Bracket/You/MarginUp"));
  // The tolerance is half of 0.01 plus a little float slack, which leaves room for a dial-in
  // rounded to hundredths.
  EXPECT_NEAR(view.race->playerDialIn, before - 0.05f, 0.0051f) << "a wider margin dials quicker";
  EXPECT_EQ(view.playerDial->text.rfind("DIAL-IN ", 0), 0u);
  // Holding the shared pointer keeps the race's data alive for the verdict, long after the menu
  // scene and its view have given way to the race.
  const std::shared_ptr<BracketRaceData> race = view.race;
  // Worked out after the margin tap, which changed the player's dial-in. A negative offset means
  // the rival starts first: with the player on 14.00 and the rival on 15.00 it is -1.00.
  const float offset = RivalStartOffset(race->playerDialIn, race->rivalDialIn);
  ASSERT_GT(std::abs(offset), 0.01f) << "a stock car and a rival's car dial differently";
  const int energy = play.Energy();
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/Bracket/RaceButton"));
  EXPECT_EQ(play.Energy(), energy - 1);
  ASSERT_TRUE(play.StepUntil([&] { return play.InRace() && GameManager::Instance()->opponentController; }, 60 * 5));
  GameManager& flow = *GameManager::Instance();

  // The tree: the first light drops on the slower dial, the other one that much later.
  ASSERT_TRUE(play.StepUntil([&] { return flow.rivalGreen || flow.gameStarted; }, 60 * 15));
  StartTree& tree = *flow.hud.startTree;
  // One more frame lets the tree show the light that has just dropped before its lamps are read.
  play.game.StepFrames(1);
  ASSERT_TRUE(tree.gameObject()->activeInHierarchy());
  const bool rivalFirst = offset < 0;
  // When the player starts first, the rival's light is still expected to be on if the gap is
  // shorter than one frame, since both then drop together.
  EXPECT_EQ(flow.rivalGreen, rivalFirst || std::abs(offset) < 1.0f / 60);
  EXPECT_EQ(flow.gameStarted, !rivalFirst);
  EXPECT_EQ(tree.offsetLabel->text, StartTree::OffsetText("Your start", rivalFirst ? -offset : 0.0f));
  // The last lamp of each column is the green one, and it counts as lit when it has the palette's
  // good colour.
  const auto greenOf = [](const std::vector<Ref<Shape>>& lamps) { return lamps.back()->color == palette::good; };
  EXPECT_EQ(greenOf(tree.rivalLamps), rivalFirst);
  EXPECT_EQ(greenOf(tree.playerLamps), !rivalFirst);
  // When the later light drops, the earlier starter's clock has already run for the whole gap:
  // about 1.00 s for an offset of -1.00, give or take two frames.
  ASSERT_TRUE(play.StepUntil([&] { return flow.rivalGreen && flow.gameStarted; }, 60 * 15));
  // Each clock runs from its own light.
  EXPECT_NEAR(rivalFirst ? flow.opponentTime : flow.playerTime, std::abs(offset), 2.0f / 60);

  ASSERT_TRUE(play.RaceToButtons());
  const RaceStats& stats = RaceManager::raceStats;
  EXPECT_GT(stats.opponentFinishSpeed, 0.0f) << "the result waits for the rival's time";
  // The verdict is worked out here from the same dial-ins and statistics, so the winner and the
  // note on the screen are both held against the judge's own answer.
  const BracketDriver player = BracketMode::PlayerOf(*race, stats), rival = BracketMode::RivalOf(*race, stats);
  const BracketVerdict verdict = JudgeBracket(player, rival, offset);
  EXPECT_EQ(RaceManager::isLocalPlayerWinner, verdict.playerWins);
  RaceResultView& result = *play.Result();
  EXPECT_EQ(result.noteLabel->text, ExplainBracket(verdict, player, rival));
  EXPECT_EQ(result.raceTypeLabel->text, "BRACKET RACE");
  // The run is logged like any other: the next dial-in comes from it.
  ASSERT_TRUE(play.Collect());
  ASSERT_EQ(RaceLog::Current().Runs().size(), 1u);
  EXPECT_EQ(RaceLog::Current().Runs()[0].mode, "BRACKET");
  int used = 0;
  // The call reports through used how many logged runs it drew on. With just this one, the new
  // dial-in has to match its elapsed time to within rounding.
  const float next = PlayerDialIn(*CarVariables::Instance().selectedCarForRace.Value(), race->raceLength, 0, used);
  EXPECT_EQ(used, 1);
  EXPECT_NEAR(next, *player.elapsedTime, 0.0051f);
}

TEST(RunsPlay, TheBracketIsLockedBelowItsLevel) {
  RunsPlay play;
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton"));
  play.game.StepSeconds(0.6);
  // The locked mode's button still takes the tap, but a popup answers it and the bracket view
  // stays hidden.
  ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/BRACKET"));
  play.game.StepSeconds(0.6);
  EXPECT_FALSE(UIView::FindViewByName("Bracket")->IsVisible());
  UIPopup* popup = UIPopup::LastShown();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->labels[2]->text, "Reach level 3 to unlock");
}

}  // namespace
}  // namespace td::test
