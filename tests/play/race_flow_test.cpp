// Races played headless through the real race scene: the start, early presses, the finish, the
// rollovers, the lane, pausing and leaving, and what the result reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/follow_camera.h"
#include "engine/render/live_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/messages.h"
#include "game/car_models/car_image_renderer.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/race/chase_feel.h"
#include "game/race/finish_slow_motion.h"
#include "game/race/game_manager.h"
#include "game/race/hud/driving_messages.h"
#include "game/race/hud/launch_prompt.h"
#include "game/race/hud/shift_light_bar.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tap.h"
#include "game/race/hud/pause_panel.h"
#include "game/race/hud/race_progress_slider.h"
#include "game/race/race_manager.h"
#include "game/race/race_phase.h"
#include "game/race/spawn_point.h"
#include "game/shell/loading_view.h"
#include "tests/support/race_harness.h"

namespace td::test {
namespace {

// Fixes the side instead of leaving it to the setup's default, so that tests with no interest in
// the lanes all run on the same layout.
RaceSetup Regular() {
  RaceSetup setup;
  setup.side = RaceData::EnviroSide::Regular;
  return setup;
}

// Puts a car a given distance before the finish line (the flow measures along the strip).
void PlaceBeforeFinish(GameManager& race, CarController& car, float distance) {
  // Cars drive towards smaller z, so adding the distance puts the car short of the line: with the
  // flag at z = 0, a distance of 8 gives z = 8. Lane and height stay as they were.
  glm::vec3 p = car.transform().position();
  p.z = race.finishFlag->transform.position().z + distance;
  car.transform().SetPosition(p);
}

// ---- The start ----

struct StartCase {
  // The value, in seconds, that the test writes into the race clock just before the car launches.
  float reaction;
  StartType expected;
  MessageTone tone;
};

TEST(RaceStart, ReactionTimeGivesTheStartQuality) {
  // The values sit on both sides of each limit and show that the limits are exclusive: exactly 0.5
  // is no longer perfect, and exactly 1.0 is no longer good.
  const StartCase cases[] = {
      {0.49f, StartType::Perfect, MessageTone::Good},
      {0.5f, StartType::Good, MessageTone::Fair},
      {0.99f, StartType::Good, MessageTone::Fair},
      {1.0f, StartType::Regular, MessageTone::Bad},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.reaction);
    // Each case runs a race of its own, with the development keys on because the W key ends it
    // below.
    RaceHarness h(Regular(), {}, WithDevelopmentKeys());
    ASSERT_TRUE(h.ToGo());
    h.Gas(true);
    // The car launches in the first physics step after the press reached the race flow; that step
    // reads the race clock as it stood at the end of the frame before.
    ASSERT_TRUE(h.StepUntil([&] {
      // Overwrites the clock after every frame until the car has moved, so whichever step launches
      // it reads exactly the case's value. Writing it once would let the clock run on before the
      // launch.
      if (!h.race().playerMoved) h.race().playerTime = c.reaction;
      return h.race().playerMoved;
    }, 10));
    EXPECT_FLOAT_EQ(RaceManager::raceStats.playerReactionTime, c.reaction);
    char expectedText[64];
    std::snprintf(expectedText, sizeof expectedText, "Reaction time: %.3f", static_cast<double>(c.reaction));
    EXPECT_EQ(h.race().hud.reactionTimer->text, expectedText);
    EXPECT_EQ(h.race().hud.reactionTimer->color, ToneColor(c.tone));
    EXPECT_FALSE(h.race().hud.preGameTimeFrame->activeSelf());

    // The debug win key ends the race at once and records the start.
    Input::Get().PressKey(Key::W);
    // The key has to be down during a stepped frame for the game to see it, so the release comes
    // after the step.
    h.game().StepFrames(1);
    Input::Get().ReleaseKey(Key::W);
    // Read only now, because the start type is recorded when the race ends and not at the launch.
    EXPECT_EQ(RaceManager::raceStats.startType, c.expected);
  }
}

TEST(RaceStart, ALaunchRightAtGoIsRecordedAsAFewHundredthsAtMost) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGo());
  h.Gas(true);
  ASSERT_TRUE(h.StepUntil([&] {
    // The same way of holding the clock as in the test above, here at a hundredth of a second.
    if (!h.race().playerMoved) h.race().playerTime = 0.01f;
    return h.race().playerMoved;
  }, 10));
  const float recorded = RaceManager::raceStats.playerReactionTime;
  EXPECT_GE(recorded, 0);
  // Just under two frames at 60 a second (2 / 60 = 0.0333), which leaves room for a launch one
  // step later than the clock was set.
  EXPECT_LE(recorded, 0.033f);
  EXPECT_TRUE(h.race().playerPerfectStart);
}

TEST(RaceStart, AnEarlyPressFreezesTheGameForTwoSecondsAndRestartsTheCountdown) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGrid());
  // Lets the count get well under way first, so that the reset to 0 checked below is a visible
  // change.
  ASSERT_TRUE(h.StepUntil([&] { return h.race().currentTimerValue > 1.2f; }));
  h.Gas(true);
  ASSERT_TRUE(h.StepUntil([&] { return h.race().playerWarned; }, 5));
  h.Gas(false);
  GameManager& race = h.race();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(race.hud.preGameTimer->text, "Too early! One more and you are disqualified");
  EXPECT_EQ(race.hud.preGameTimer->fontSize, 40);

  // Seconds here are real time, which goes on while the time scale is 0. The two steps, 1.9 and
  // then 0.2, fall on either side of the two-second mark.
  h.game().StepSeconds(1.9);
  EXPECT_EQ(Time::timeScale(), 0) << "still frozen before two seconds of real time";
  EXPECT_EQ(race.currentTimerValue, 0);
  h.game().StepSeconds(0.2);
  EXPECT_EQ(Time::timeScale(), 1);
  // Size 40 belongs to the warning, so any other value shows that the countdown has its own size
  // back.
  EXPECT_NE(race.hud.preGameTimer->fontSize, 40);
  h.game().StepFrames(2);
  EXPECT_EQ(race.hud.preGameTimer->text, "3") << "the countdown starts over";
  EXPECT_FALSE(race.gameStarted);
}

TEST(RaceStart, ASecondEarlyPressIsAFalseStartThatLoses) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGrid());
  h.Gas(true);
  ASSERT_TRUE(h.StepUntil([&] { return h.race().playerWarned; }, 5));
  h.Gas(false);
  // Sits out the two-second freeze of the first warning; the count must then be running again
  // before the second press.
  h.game().StepSeconds(2.1);
  ASSERT_TRUE(h.StepUntil([&] { return h.race().currentTimerValue > 1.0f; }));

  h.Gas(true);
  float left = 0;
  ASSERT_TRUE(h.StepUntil([&] {
    // Updated only until the false start is flagged, so it keeps the time left as of the last
    // frame before it. With a count of 3 and 1.0 gone, left is 2.0, the reaction time -2.0 and the
    // line "2.000 too early!".
    if (!h.race().playerFalstarted) left = static_cast<float>(h.race().startGameTimerValue) - h.race().currentTimerValue;
    return h.race().playerFalstarted;
  }, 5));
  h.Gas(false);
  EXPECT_FLOAT_EQ(RaceManager::raceStats.playerReactionTime, -left);
  // A negative reaction time is how a false start differs from a real launch in the statistics.
  EXPECT_LT(RaceManager::raceStats.playerReactionTime, 0);
  char expectedLine[64];
  std::snprintf(expectedLine, sizeof expectedLine, "%.3f too early!", static_cast<double>(left));
  EXPECT_EQ(h.race().hud.falstartTimer->text, expectedLine);
  EXPECT_EQ(h.race().hud.falstartTimer->color, ToneColor(MessageTone::Bad));
  EXPECT_EQ(h.race().loseReason, "failstart");

  ASSERT_TRUE(h.ToMenus());
  const RaceStats& stats = RaceManager::raceStats;
  EXPECT_FALSE(RaceManager::isLocalPlayerWinner);
  EXPECT_EQ(stats.loseReason, "failstart");
  // A false start has no finishing time: the statistics hold 1000 in its place while the logged
  // record says "0". The race still counts as finished.
  EXPECT_EQ(stats.playerTime, 1000);
  EXPECT_TRUE(stats.isRaceFinished);
  ASSERT_EQ(h.logged.size(), 1u);
  EXPECT_EQ(h.logged[0].result, "lose");
  EXPECT_EQ(h.logged[0].record.time, "0");
  EXPECT_EQ(h.logged[0].record.loseReason, "failstart");
}

TEST(RaceStart, WithoutASpawnPointNoCarIsSpawned) {
  RaceHarness h(Regular());
  // The scene has to exist before its spawn point can be taken away, and the cars must not be
  // there yet, so the wait ends as soon as the race scene is up.
  ASSERT_TRUE(h.StepUntil([&] { return h.inRace(); }, 10));
  LogCapture log;
  // Dropping the opponent's point alone is enough to stop both cars from being spawned.
  h.race().opponentSpawnPoint.reset();
  h.game().StepSeconds(1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "There are not spawn points in the scene. Set them in the [GameManager] script."));
  EXPECT_FALSE(h.race().playerController);
  EXPECT_FALSE(h.race().opponentController);
}

TEST(RaceStart, TheLoadingCardsShowBothCarsInTheirOwnPaint) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGrid());
  GameManager& race = h.race();
  ASSERT_TRUE(race.hud.loadingView && race.selectedCar->Value() && race.currentOpponent);
  struct Card {
    const char* who;
    LoadingPlayerPanel* panel;
    std::shared_ptr<CarData> car;
  };
  // The two cards take their cars from different places, the player's from the current selection
  // and the rival's from the chosen opponent, so a mix-up of the two would show.
  for (const Card& c : {Card{"player", race.hud.loadingView->playerPanel.get(), race.selectedCar->Value()},
                        Card{"rival", race.hud.loadingView->opponentPanel.get(), race.currentOpponent->GetCarData()}}) {
    SCOPED_TRACE(c.who);
    ASSERT_TRUE(c.panel && c.panel->carPicture);
    // The thumbnails name their pictures by car and paint.
    EXPECT_EQ(c.panel->carPicture->sprite.name, CarImageRenderer::GetImageKey(*c.car));
  }
  // The model the pictures were taken of stays at the rig, out of the race's own passes (the list
  // holds the renderers that draw).
  int drawnAtRig = 0;
  for (MeshRenderer* r : LiveList<MeshRenderer>::All()) {
    // Climbs to the topmost parent, because a renderer may sit several levels below the rig whose
    // name is looked for.
    GameObject* root = r->gameObject();
    while (root->parent()) root = root->parent();
    if (root->name == "CarImageRenderer" && r->gameObject()->activeInHierarchy()) ++drawnAtRig;
  }
  EXPECT_EQ(drawnAtRig, 0);
}

TEST(RaceStart, TheWinKeyDoesNothingWithoutTheDevelopmentKeys) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGo());
  Input::Get().PressKey(Key::W);
  h.game().StepFrames(1);
  Input::Get().ReleaseKey(Key::W);
  // With the keys on, one frame is enough to end the race, so two seconds of racing on show that
  // the press was ignored.
  h.game().StepSeconds(2);
  EXPECT_EQ(h.race().phase, RacePhase::Racing);
  EXPECT_FALSE(RaceManager::raceStats.isRaceFinished);
}

TEST(RaceStart, TheCountWaitsForTheCameraThenGoPromptsTheGasUntilTheLaunch) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.StepUntil([&] { return h.inRace() && h.race().phase == RacePhase::Countdown; }, 60 * 5));
  const CameraBrain* brain = h.race().mainCamera->GetComponent<CameraBrain>();
  // Stops in the first frame in which the count has moved, which is the moment the camera must
  // already be still.
  ASSERT_TRUE(h.StepUntil([&] { return h.race().currentTimerValue > 0; }, 60 * 3));
  EXPECT_FALSE(brain->isBlending()) << "the count begins over a still view";

  ASSERT_TRUE(h.ToGo());
  h.game().StepFrames(1);
  LaunchPrompt& prompt = *h.race().hud.launchPrompt;
  EXPECT_TRUE(prompt.showing());
  EXPECT_TRUE(prompt.bubble->gameObject()->activeInHierarchy());
  // Long enough for "GO!" to be taken down while no gas is pressed. The prompt has no such time
  // limit and ends only with the launch.
  h.game().StepSeconds(2.5);
  EXPECT_EQ(h.race().hud.preGameTimer->text, "") << "\"GO!\" does not stay for ever";
  EXPECT_TRUE(prompt.showing()) << "the prompt waits for the player";

  // The key lights the on-screen pedal as a finger would.
  Shape* lit = h.race().hud.gasPedal->gameObject()->Find("Lit")->GetComponent<Shape>();
  h.Gas(true);
  h.game().StepSeconds(0.3);
  EXPECT_GT(lit->borderColor.a, 0.5f);
  EXPECT_TRUE(h.race().playerMoved);
  EXPECT_FALSE(prompt.showing());
  EXPECT_FALSE(prompt.bubble->gameObject()->activeInHierarchy());
  h.Gas(false);
  // The pedal's light fades rather than switching off, so the check waits half a second and allows
  // a small rest of alpha.
  h.game().StepSeconds(0.5);
  EXPECT_LT(lit->borderColor.a, 0.1f);
}

TEST(RaceShiftLight, TheLampsAboveTheCarCountDownToTheWindowAndStandTallInIt) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGo());
  ShiftLightBar* bar = FindObjectOfType<ShiftLightBar>();
  ASSERT_NE(bar, nullptr);
  h.Gas(true);
  std::vector<int> litOnTheWay;
  ASSERT_TRUE(h.StepUntil([&] {
    if (bar->light->Current() == ShiftLight::Zone::Inside) return true;
    const int lit = bar->LitLamps();
    // Stores a count only when it changes: frames showing 0, 0, 1, 1, 2 leave 0, 1, 2. The list
    // then holds the steps in which the lamps came on.
    if (litOnTheWay.empty() || litOnTheWay.back() != lit) litOnTheWay.push_back(lit);
    return false;
  }, 60 * 10));
  // The loop stops as soon as the light reports the window; one more frame lets the bar take on
  // its look for it.
  h.game().StepFrames(1);
  ASSERT_GE(litOnTheWay.size(), 3u) << "the lamps light in steps";
  EXPECT_EQ(litOnTheWay.front(), 0);
  // Sorted means that no lamp went out again on the way up to the window.
  EXPECT_TRUE(std::is_sorted(litOnTheWay.begin(), litOnTheWay.end()));
  EXPECT_EQ(bar->LitLamps(), static_cast<int>(bar->lamps.size()));
  // In the window the lamps change shape, not only colour.
  const glm::vec2 size = bar->lamps.front()->GetComponent<RectTransform>()->sizeDelta;
  EXPECT_GT(size.y, size.x);
  h.Gas(false);
}

// ---- Messages ----

TEST(RaceMessages, ARolloverTakesTheShiftHintAway) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGo());
  h.Gas(true);
  bool hinted = false;
  ASSERT_TRUE(h.StepUntil([&] {
    // Remembers that the hint was seen at some time, since the frame that ends the loop may no
    // longer show it.
    hinted = hinted || h.race().hud.reactionTimer->text == "Shift now!";
    return RaceManager::raceStats.playerRollovered;
  }, 60 * 20));
  h.Gas(false);
  ASSERT_TRUE(hinted) << "the hint was up while the gas was held";
  // Gives the HUD one frame to react to the rollover before its text is read.
  h.game().StepFrames(1);
  EXPECT_EQ(h.race().hud.reactionTimer->text, "");
  ASSERT_TRUE(h.StepUntil([&] { return h.race().phase == RacePhase::Result; }, 60 * 5));
  EXPECT_EQ(h.race().hud.reactionTimer->text, "");
}

TEST(RaceMessages, TheResultTakesGoAway) {
  RaceHarness h(Regular(), {}, WithDevelopmentKeys());
  ASSERT_TRUE(h.ToGo());
  h.game().StepFrames(1);
  // Asserted first: if "GO!" had not been up, the empty text below would prove nothing.
  ASSERT_EQ(h.race().hud.preGameTimer->text, "GO!");
  Input::Get().PressKey(Key::W);
  h.game().StepFrames(1);
  Input::Get().ReleaseKey(Key::W);
  ASSERT_EQ(h.race().phase, RacePhase::Result);
  EXPECT_EQ(h.race().hud.preGameTimer->text, "");
  EXPECT_FALSE(h.race().hud.preGameTimeFrame->activeSelf());
}

// ---- The phases ----

TEST(RacePhases, ARaceGoesThroughItsPhasesInOrderWithTheWarningAndBack) {
  // Equal bounds pin the rival's reaction time at 20 seconds, so the player can win in spite of
  // the warning and the second countdown.
  RaceHarness h(Regular(), [](Opponent& slow) { slow.minimumReactionTime = slow.maximumReactionTime = 20; });
  std::vector<RacePhase> seen;
  auto step = [&](const std::function<bool()>& until, int frames) {
    return h.StepUntil([&] {
      // Recorded before the stop condition is tested, so the phase that ends a wait is not lost.
      // Repeats in a row are dropped, yet the countdown appears twice because the warning lies
      // between.
      if (h.inRace() && (seen.empty() || seen.back() != h.race().phase)) seen.push_back(h.race().phase);
      return until();
    }, frames);
  };
  // The scene goes as "EndRace" is sent: the phase is read right then.
  Subscription leaving = Messages::OnMessage().Subscribe([&](const UIMessage& m) {
    // Catches the last phase, which looking once a frame would miss because the scene is gone by
    // then.
    if (m.name == "EndRace" && h.inRace()) seen.push_back(h.race().phase);
  });
  ASSERT_TRUE(step([&] { return h.inRace() && h.race().currentTimerValue > 1.2f; }, 60 * 10));
  h.Gas(true);
  ASSERT_TRUE(step([&] { return h.race().playerWarned; }, 5));
  h.Gas(false);
  ASSERT_TRUE(step([&] { return h.race().phase == RacePhase::Countdown; }, 60 * 3));
  // The bot takes over only after the staged early press, so that it does not drive while the test
  // works the gas itself.
  h.SeatBot();
  ASSERT_TRUE(step([&] {
    Scene* active = h.game().engine().scenes.GetActiveScene();
    return active && active->buildIndex == 1;
  }, 60 * 60));
  const std::vector<RacePhase> expected{RacePhase::Loading, RacePhase::Countdown, RacePhase::Warning,
                                        RacePhase::Countdown, RacePhase::Racing,    RacePhase::Finished,
                                        RacePhase::Result,    RacePhase::Left};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(RaceManager::isLocalPlayerWinner);
}

// ---- The finish ----

TEST(RaceFinish, FinishingAheadWinsAndTheAnalyticsRecordSaysNull) {
  RaceHarness h(Regular(), [](Opponent& slow) { slow.minimumReactionTime = slow.maximumReactionTime = 20; });
  h.SeatBot();
  ASSERT_TRUE(h.StepUntil([&] { return h.inRace() && h.race().phase == RacePhase::Result; }, 60 * 60));
  // The rival still stands at the start: no time to tell a margin by.
  EXPECT_EQ(h.race().hud.finishMargin->text, "");
  ASSERT_TRUE(h.ToMenus(60 * 60));
  EXPECT_TRUE(RaceManager::isLocalPlayerWinner);
  EXPECT_TRUE(RaceManager::raceStats.isRaceFinished);
  EXPECT_TRUE(RaceManager::raceStats.loseReason.empty());
  // A lower bound to tell a driven race from one ended early.
  EXPECT_GT(RaceManager::raceStats.playerTime, 5);
  ASSERT_EQ(h.logged.size(), 1u);
  EXPECT_EQ(h.logged[0].mode, "quickrace");
  EXPECT_EQ(h.logged[0].result, "win");
  // The statistics keep an empty reason for a win, while the logged record spells it "null".
  EXPECT_EQ(h.logged[0].record.loseReason, "null");
}

TEST(RaceFinish, FinishingBehindLosesOnTime) {
  RaceHarness h(Regular(), [](Opponent& quick) {
    // An immediate start and no chance of a rollover make sure that this rival does reach the
    // line.
    quick.minimumReactionTime = quick.maximumReactionTime = 0;
    quick.opponentRolloverChance = 0;
  });
  ASSERT_TRUE(h.ToGo());
  // The player waits until the rival is over the line, then drives.
  ASSERT_TRUE(h.StepUntil([&] { return h.race().hasOpponentFinished; }, 60 * 60));
  const float rivalTime = RaceManager::raceStats.opponentTime;
  EXPECT_GT(rivalTime, 5);
  // Seating the bot only after the rival has finished decides the order, however well the bot
  // drives.
  h.SeatBot();
  // The banner tells by how much.
  ASSERT_TRUE(h.StepUntil([&] { return h.race().phase == RacePhase::Result; }, 60 * 90));
  char margin[32];
  // Rival's time minus the player's, always with a sign: 12.50 against 30.00 gives "-17.50 s", so
  // a minus means that the player was behind.
  std::snprintf(margin, sizeof margin, "%+.2f s", static_cast<double>(rivalTime - h.race().playerTime));
  EXPECT_EQ(h.race().hud.finishMargin->text, margin);
  EXPECT_EQ(margin[0], '-');
  ASSERT_TRUE(h.ToMenus(60 * 90));
  EXPECT_FALSE(RaceManager::isLocalPlayerWinner);
  EXPECT_EQ(RaceManager::raceStats.loseReason, "time");
  EXPECT_GT(RaceManager::raceStats.playerTime, rivalTime);
  ASSERT_EQ(h.logged.size(), 1u);
  EXPECT_EQ(h.logged[0].record.loseReason, "time");
}

TEST(RaceFinish, BothCrossingInTheSameFrameIsThePlayersWin) {
  RaceHarness h(Regular());
  h.SeatBot();
  ASSERT_TRUE(h.ToGo());
  // Waits until the rival is properly moving before the speeds and positions are staged.
  ASSERT_TRUE(h.StepUntil([&] { return h.race().opponentController->currentSpeed > 30; }));
  GameManager& race = h.race();
  CarController& player = *race.playerController;
  CarController& rival = *race.opponentController;
  // Equal speed and equal distance bring both cars over in one frame. The two assertions after the
  // step confirm this before the tie is judged.
  player.currentSpeed = rival.currentSpeed = 100;
  PlaceBeforeFinish(race, player, 1.2f);
  PlaceBeforeFinish(race, rival, 1.2f);
  h.game().StepFrames(1);
  ASSERT_TRUE(race.hasPlayerFinished);
  ASSERT_TRUE(race.hasOpponentFinished) << "both are over the line in the same frame";
  ASSERT_TRUE(h.ToMenus());
  EXPECT_TRUE(RaceManager::isLocalPlayerWinner);
}

// A close finish, staged: both cars at the same speed just short of the line, the rival half a metre
// behind. `slowMotion` false takes the close finish's slow motion out of the race.
struct CloseFinish {
  // Starts at normal speed and can only be lowered, so it stays at 1 if there is no slow motion.
  float slowest = 1;             // the lowest time scale after the line
  bool fullSpeedAtLeaving = false;
  double toResult = 0, toLeaving = 0;  // game seconds from the second car's crossing
  // Race clock times at the line, compared between the slowed and the plain run.
  float playerTime = 0, rivalTime = 0;
};

CloseFinish RaceACloseFinish(bool slowMotion) {
  RaceHarness h(Regular());
  h.SeatBot();
  CloseFinish seen;
  // EXPECT in place of ASSERT, because the fatal checks of GoogleTest return without a value and
  // so cannot be used in a function that returns one.
  EXPECT_TRUE(h.ToGo());
  EXPECT_TRUE(h.StepUntil([&] { return h.race().opponentController->currentSpeed > 30; }));
  GameManager& race = h.race();
  // No gap between two finishing times can lie within a negative margin, so this finish never
  // counts as close.
  if (!slowMotion) race.slowMotion->closeMargin = -1;
  race.playerController->currentSpeed = race.opponentController->currentSpeed = 100;
  PlaceBeforeFinish(race, *race.playerController, 8);
  // Half a metre at 100 mph (44.7 m/s) is about 0.011 s, well within the 0.05 s that the test
  // accepts as a close finish.
  PlaceBeforeFinish(race, *race.opponentController, 8.5f);
  EXPECT_TRUE(h.StepUntil([&] { return race.hasPlayerFinished && race.hasOpponentFinished; }, 60));
  seen.playerTime = race.playerTime;
  seen.rivalTime = RaceManager::raceStats.opponentTime;
  // Measured in game time, which slows along with the show, so both runs can be compared directly.
  const double crossed = Time::timeAsDouble();
  EXPECT_TRUE(h.StepUntil([&] {
    // The race scene goes once the race has been left.
    const GameManager* now = GameManager::Instance();
    // The null test comes first: the race scene may already be gone when the condition is checked,
    // and the instance with it.
    if (!now || now->phase == RacePhase::Left) return true;
    seen.slowest = std::min(seen.slowest, Time::timeScale());
    // The test for 0 keeps the first frame of the result. The two values below are overwritten
    // each frame instead, and so end up with the last frame before leaving.
    if (now->phase == RacePhase::Result && seen.toResult == 0) seen.toResult = Time::timeAsDouble() - crossed;
    seen.toLeaving = Time::timeAsDouble() - crossed;
    seen.fullSpeedAtLeaving = Time::timeScale() == 1;
    return false;
  }, 60 * 20));
  return seen;
}

TEST(RaceFinish, ACloseFinishSlowsTheShowButNotTheRace) {
  const CloseFinish slowed = RaceACloseFinish(true);
  const CloseFinish plain = RaceACloseFinish(false);
  EXPECT_LT(std::abs(slowed.rivalTime - slowed.playerTime), 0.05f);
  EXPECT_NEAR(slowed.slowest, 0.3f, 1e-4f) << "the close finish earns its slow motion";
  EXPECT_EQ(plain.slowest, 1) << "and only the slow motion slows the race";
  EXPECT_TRUE(slowed.fullSpeedAtLeaving);
  // The clocks stopped at the line; as much of the race runs on to the result and to leaving.
  EXPECT_FLOAT_EQ(slowed.playerTime, plain.playerTime);
  EXPECT_FLOAT_EQ(slowed.rivalTime, plain.rivalTime);
  // One frame of tolerance, because the moments are only seen at the end of a frame.
  EXPECT_NEAR(slowed.toResult, plain.toResult, 1.0 / 60);
  EXPECT_NEAR(slowed.toLeaving, plain.toLeaving, 1.0 / 60);
  // The result stays up for more than three seconds of game time before the race is left.
  EXPECT_GT(plain.toLeaving, plain.toResult + 3);
}

// ---- Rollovers ----

TEST(RaceRollover, ARivalThatRollsOverLetsThePlayerWin) {
  RaceHarness h(Regular(), [](Opponent& fated) {
    fated.minimumReactionTime = fated.maximumReactionTime = 0;
    // A chance of 1 makes the rollover certain on the first race, and the zero reaction time gets
    // the rival moving at once.
    fated.opponentRolloverChance = 1;
  });
  h.SeatBot();
  ASSERT_TRUE(h.ToGrid());
  // The gear in which the rival will roll over is already chosen on the grid, before anything
  // moves.
  ASSERT_TRUE(h.race().opponentController->opponentRolloverGear.has_value());
  ASSERT_TRUE(h.ToMenus(60 * 90));
  EXPECT_TRUE(RaceManager::raceStats.opponentRollovered);
  EXPECT_FALSE(RaceManager::raceStats.playerRollovered);
  EXPECT_TRUE(RaceManager::isLocalPlayerWinner);
}

TEST(RaceRollover, ARivalThatFlipsAfterCrossingTheLineFirstStillWins) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGo());
  ASSERT_TRUE(h.StepUntil([&] { return h.race().opponentController->currentSpeed > 30; }));
  GameManager& race = h.race();
  PlaceBeforeFinish(race, *race.opponentController, 0.5f);
  ASSERT_TRUE(h.StepUntil([&] { return race.hasOpponentFinished; }, 5));
  // Called by hand after the crossing, since the order of these two events is what the test is
  // about.
  race.opponentController->Rollover();
  ASSERT_TRUE(RaceManager::raceStats.opponentRollovered);
  // The player is driven only now, long after the rival has crossed, and gets over the line
  // without being able to win.
  h.SeatBot();
  ASSERT_TRUE(h.ToMenus(60 * 60));
  EXPECT_FALSE(RaceManager::isLocalPlayerWinner);
  // The reason is the time and not a rollover: what happens to the rival after the line does not
  // take back its finish.
  EXPECT_EQ(RaceManager::raceStats.loseReason, "time");
}

TEST(RaceRollover, HoldingTheGasTooLongRollsThePlayerOverAndLoses) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGo());
  h.Gas(true);
  // The gas is simply held and never released, which is what brings on the rollover.
  ASSERT_TRUE(h.StepUntil([&] { return RaceManager::raceStats.playerRollovered; }, 60 * 20));
  h.Gas(false);
  ASSERT_TRUE(h.ToMenus());
  EXPECT_FALSE(RaceManager::isLocalPlayerWinner);
  EXPECT_EQ(RaceManager::raceStats.loseReason, "rollover");
  ASSERT_EQ(h.logged.size(), 1u);
  EXPECT_EQ(h.logged[0].record.loseReason, "rollover");
}

TEST(RaceRollover, TheLotteryFiresOnTheFirstRaceAfterLaunchThenRestsThreeRaces) {
  // With a chance of 1 the draw itself cannot fail, so a race without a fated rival shows the
  // pause between rollovers.
  RaceHarness h(Regular(), [](Opponent& fated) { fated.opponentRolloverChance = 1; });
  std::vector<bool> fatedRaces;
  for (int race = 0; race < 5; ++race) {
    ASSERT_TRUE(h.ToGrid());
    fatedRaces.push_back(h.race().opponentController->opponentRolloverGear.has_value());
    if (fatedRaces.back()) {
      const int gear = *h.race().opponentController->opponentRolloverGear;
      EXPECT_TRUE(gear == 5 || gear == 6);
    }
    // The Ref turns false once the old GameManager is destroyed. That marks the reload, which
    // asking for a running race would not, as the old one still answers.
    Ref<GameManager> finished = &h.race();
    RaceManager::RestartRace(false);
    ASSERT_TRUE(h.StepUntil([&] { return !finished; }, 60)) << "the race scene reloads";
  }
  // Races 0 and 4 are fated, with the three resting races between them.
  EXPECT_EQ(fatedRaces, (std::vector<bool>{true, false, false, false, true}));
}

// ---- The lane ----

TEST(RaceLane, TheInvertedSideSwapsTheLanesMarkersAndCamera) {
  // Plain copies, because the first harness and all its objects are gone before the inverted race
  // is built.
  glm::vec3 playerRegular, opponentSpawn, right;
  std::string playerMarker;
  {
    RaceHarness regular(Regular());
    ASSERT_TRUE(regular.ToGrid());
    GameManager& race = regular.race();
    playerRegular = race.playerController->transform().position();
    opponentSpawn = race.opponentSpawnPoint->transform().position();
    right = race.opponentSpawnPoint->transform().right();
    // The HUD field is named after the opponent, but on the regular side it holds the marker that
    // this test takes as the player's.
    playerMarker = race.hud.opponentProgress->gameObject()->name;
  }
  RaceSetup invertedSetup = Regular();
  invertedSetup.side = RaceData::EnviroSide::Inverted;
  RaceHarness inverted(invertedSetup);
  ASSERT_TRUE(inverted.ToGrid());
  GameManager& race = inverted.race();
  EXPECT_TRUE(race.isEnviroInverted);
  // The player starts 2.7 along the right of the spawn point the opponent had...
  const glm::vec3 player = race.playerController->transform().position();
  // The shift follows the spawn point's own right vector: from x = 0 with right = (1, 0, 0) the
  // car is expected at x = 2.7.
  EXPECT_NEAR(player.x, opponentSpawn.x + 2.7f * right.x, 1e-3f);
  EXPECT_NEAR(player.z, opponentSpawn.z + 2.7f * right.z, 1e-3f);
  // ...and the opponent 2.7 along the right of the player's old one.
  EXPECT_NEAR(race.opponentController->transform().position().x, playerRegular.x + 2.7f * right.x, 1e-3f);
  EXPECT_NE(race.hud.opponentProgress->gameObject()->name, playerMarker) << "the markers traded places";
}

TEST(RaceLane, TheChaseCameraRidesBehindThePlayersCarOnBothLanesAllRace) {
  for (RaceData::EnviroSide side : {RaceData::EnviroSide::Regular, RaceData::EnviroSide::Inverted}) {
    SCOPED_TRACE(side == RaceData::EnviroSide::Regular ? "regular" : "inverted");
    RaceSetup setup = Regular();
    setup.side = side;
    RaceHarness h(setup);
    h.SeatBot();
    ASSERT_TRUE(h.ToGo());
    int framesChecked = 0;
    // Both start at the far end of their range, so the first frame checked replaces them.
    float closestBehind = 1e9f, widest = 0;
    // Until the finish camera takes over by the line.
    ASSERT_TRUE(h.StepUntil([&] {
      GameManager& race = h.race();
      if (race.hasPlayerAlmostFinished) return true;
      const CarController& car = *race.playerController;
      const glm::vec3 toCamera = race.mainCamera->transform().position() - car.transform().position();
      const glm::vec3 ahead = glm::normalize(car.drivingDirection);
      // The offset measured along the driving direction, with its sign turned: a camera 6 m behind
      // gives a dot product of -6 and a distance of 6. A camera ahead of the car would come out
      // negative and fail.
      closestBehind = std::min(closestBehind, -glm::dot(toCamera, ahead));
      const glm::vec3 view = race.mainCamera->transform().forward();
      // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives no
      // number, hence the clamp.
      widest = std::max(widest, std::acos(std::clamp(glm::dot(glm::normalize(view), ahead), -1.0f, 1.0f)));
      ++framesChecked;
      return false;
    }, 60 * 60));
    // Makes sure that the two extremes come from a whole race and not from a handful of frames.
    EXPECT_GT(framesChecked, 300);
    EXPECT_GT(closestBehind, 4) << "the camera stays several metres behind the car";
    EXPECT_LT(glm::degrees(widest), 60) << "and looks down the strip with it";
  }
}

TEST(RaceFeel, APerfectShiftKicksTheViewWiderAndSpeedAbove100MphWidensIt) {
  RaceSetup mile = Regular();
  // A longer strip, so that the car has room to pass 140 before the finish.
  mile.length = 1000;
  RaceHarness h(mile);
  h.SeatBot();
  ASSERT_TRUE(h.ToGo());
  GameManager& race = h.race();
  const ChaseFeel* feel = race.mainCamera->GetComponent<ChaseFeel>();
  ASSERT_TRUE(feel);
  h.game().StepFrames(2);
  EXPECT_EQ(feel->extraFieldOfView(), 0) << "leaving the line the lens is the rig's";
  // The undisturbed view, as the base that the kick must add to.
  const float lens = race.mainCamera->fieldOfView;

  // Played by hand in place of a real perfect shift, so the kick comes at a known moment and at
  // low speed.
  race.hud.perfectChangeGearFeedback->Play();
  h.game().StepFrames(2);
  EXPECT_GT(feel->extraFieldOfView(), 3);
  EXPECT_NEAR(race.mainCamera->fieldOfView, lens + feel->extraFieldOfView(), 0.5f);
  EXPECT_GT(glm::length(feel->shakeOffset()), 0.0f);
  h.game().StepSeconds(0.5);
  // Still below 100, where speed adds nothing, so the 0 that follows can only mean that the kick
  // has ended.
  EXPECT_LT(race.playerController->currentSpeed, 100);
  EXPECT_EQ(feel->extraFieldOfView(), 0) << "the kick is over";

  // The starter car tops out a little over 150 mph.
  ASSERT_TRUE(h.StepUntil([&] { return race.playerController->currentSpeed > 140; }, 60 * 30));
  h.game().StepSeconds(0.5);
  EXPECT_GT(feel->extraFieldOfView(), 3) << "wider at speed";
}

// ---- Pausing and leaving ----

void PressEscape(RaceHarness& h) {
  // The press is seen in one frame and the release in the next, so that a later call counts as a
  // new press.
  Input::Get().PressKey(Key::Escape);
  h.game().StepFrames(1);
  Input::Get().ReleaseKey(Key::Escape);
  h.game().StepFrames(1);
}

TEST(RacePause, LeavingThroughThePauseMenuLeavesTheRaceUnfinished) {
  RaceHarness h(Regular());
  ASSERT_TRUE(h.ToGo());
  PressEscape(h);
  EXPECT_TRUE(h.race().pause);
  EXPECT_EQ(Time::timeScale(), 0);
  h.game().StepSeconds(0.5);  // the panel slides in on real time
  PausePanel* panel = FindObjectOfType<PausePanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(ui::ClickNode(panel->gameObject()->Find("Panel/ExitButton")));
  ASSERT_TRUE(h.ToMenus(10));
  EXPECT_TRUE(RaceManager::forceQuit);
  EXPECT_FALSE(RaceManager::isLocalPlayerWinner);
  // Leaving through the menu is neither a finish nor a logged result, although the winner flag is
  // false just as after a loss.
  EXPECT_FALSE(RaceManager::raceStats.isRaceFinished);
  // The pause had set the time scale to 0; leaving must put it back, or the menus would stand
  // still.
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(h.logged.empty());
}

TEST(RacePause, TheRestartButtonSaysWhyARaceCannotBeRestarted) {
  struct Case {
    const char* type;
    const char* bubble;
  };
  // The two modes that may restart refuse with no energy left; the others never may.
  const Case cases[] = {{"QUICK RACE", "NOT ENOUGH ENERGY"},
                        {"CAREER", "NOT ENOUGH ENERGY"},
                        {"TOURNAMENT", "NOT AVAILABLE IN THIS MODE"},
                        {"BET RACE", "NOT AVAILABLE IN THIS MODE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    RaceSetup setup = Regular();
    setup.type = c.type;
    RaceHarness h(setup);
    // Before the race scene (and its pause panel) is built.
    Managers::FindManager<EnergyManager>()->Data().energy = 0;
    ASSERT_TRUE(h.ToGo());
    PressEscape(h);
    h.game().StepSeconds(0.5);
    PausePanel* panel = FindObjectOfType<PausePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->restartAvailable);
    // The Ref would turn false if the tap reloaded the scene, which is how the check below can
    // tell that no restart took place.
    Ref<GameManager> race = &h.race();
    ASSERT_TRUE(ui::ClickNode(panel->restartButtonImage->gameObject()));
    h.game().StepSeconds(0.3);
    EXPECT_EQ(panel->restartBubbleText->text, c.bubble);
    EXPECT_GT(panel->restartBubbleCanvasGroup->alpha, 0.5f) << "the bubble shows while the game is paused";
    EXPECT_TRUE(race) << "the race was not restarted";
    EXPECT_TRUE(race->pause);
  }
}

TEST(RacePause, WithEnergyLeftTheRestartButtonSpendsOneAndRacesAgain) {
  RaceHarness h(Regular());
  EnergyManager* energy = Managers::FindManager<EnergyManager>();
  // A known amount above zero, so that the restart is allowed and its cost shows as 3 going to 2.
  energy->Data().energy = 3;
  ASSERT_TRUE(h.ToGo());
  PressEscape(h);
  h.game().StepSeconds(0.5);
  PausePanel* panel = FindObjectOfType<PausePanel>();
  ASSERT_TRUE(panel->restartAvailable);
  Ref<GameManager> first = &h.race();
  ASSERT_TRUE(ui::ClickNode(panel->restartButtonImage->gameObject()));
  // Both parts are needed: the old race must be gone and a new one there. Asking only for a race
  // would hold at once, before the reload.
  ASSERT_TRUE(h.StepUntil([&] { return !first && h.inRace(); }, 30)) << "the race scene reloads";
  EXPECT_EQ(energy->Data().energy, 2);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(h.race().pause);
  EXPECT_FALSE(h.race().gameStarted) << "the countdown starts afresh";
}

// ---- The tutorial race ----

TEST(RaceTutorial, RacesAloneWaitsForTheLessonAndTheWinKeyEndsIt) {
  RaceSetup setup = Regular();
  setup.type = "TUTORIAL";
  RaceHarness h(setup, {}, WithDevelopmentKeys());
  // Waits for the player's car alone, since no rival is spawned in this race.
  ASSERT_TRUE(h.StepUntil([&] { return h.inRace() && h.race().playerController; }));
  GameManager& race = h.race();
  h.game().StepSeconds(1);
  EXPECT_FALSE(race.opponentController) << "no opponent in the tutorial race";
  // The field is named after the player but holds the rival's marker here, as the message says.
  EXPECT_FALSE(race.hud.playerProgress->gameObject()->activeSelf()) << "the opponent's marker is hidden";
  EXPECT_TRUE(race.isTutorialTriggered);
  EXPECT_TRUE(race.isWaitingForStart);
  // Together with the second before it, this is longer than a countdown from 3, so only the wait
  // for the lesson can explain that the race has not started.
  h.game().StepSeconds(4);
  EXPECT_FALSE(race.gameStarted) << "the countdown waits for the lesson";

  // Stands in for the end of the lesson; from here the countdown may run.
  race.TutorialEnableStart();
  ASSERT_TRUE(h.StepUntil([&] { return race.gameStarted; }, 60 * 4));

  Input::Get().PressKey(Key::W);
  // The key stays down while the frames are stepped and is released after the menus are reached.
  ASSERT_TRUE(h.ToMenus(5));
  Input::Get().ReleaseKey(Key::W);
  EXPECT_TRUE(RaceManager::isLocalPlayerWinner);
  // In the tutorial the win key leaves the race as a forced quit, and yet the player counts as the
  // winner.
  EXPECT_TRUE(RaceManager::forceQuit);
  EXPECT_TRUE(h.logged.empty()) << "the tutorial race is not reported";
}

}  // namespace
}  // namespace td::test
