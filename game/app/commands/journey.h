#pragma once
// A headless player's journey through the game: a new profile booted, then race after race the way
// a player goes, through the game's own views and managers. It plays the tutorial as a new player
// does (the pedal bot drives the tutorial race; a TutorialFollower answers the lessons' popups and
// taps where their hand points, and while lessons remain each race starts from the main menu and the
// mode selection, where they wait), buys its first car on the market, races the open career rung (after two
// losses in a row with the next buy out of reach it earns elsewhere: a bet at the slider's stake on
// the weakest waiting bet driver while it wins half its bets, else a quick race while it wins two in
// five, counting one won and one lost before the first), lets a bot of the given skill drive, collects the result screen, spends its cash with the greedy shopper
// and, short of energy, waits on the manual clock until the next unit arrives. It writes down what
// a balance review needs: races and wins by mode, cash and gems over time, each rung's attempts and
// the hours of play and of waiting for energy until it was beaten.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/app/commands/greedy_shopper.h"
#include "game/app/commands/sim_driver.h"
#include "game/app/commands/tutorial_follower.h"

namespace td {

class GameApp;

struct JourneySettings {
  DriverSkill skill;
  bool untilCareerEnd = true;  // else until `hours` of the clock have passed, or the tutorial race's end
  double hours = 0;
  bool untilTutorialRace = false;  // until the menus after the tutorial race, and a few seconds of them
  // One frame per frame's length of the wall clock, so that a sound device plays the run in time.
  bool realTime = false;
  // A career-end journey that has not got there after this many hours stops: a bot that cannot win
  // the rung before it would otherwise race for ever.
  double limitHours = 48;
};

// "career-end", "tutorial-race" or "hours=N" (N > 0) into the settings; false, with the reason, for
// anything else.
bool ParseJourneyUntil(const std::string& text, JourneySettings& settings, std::string& error);

struct JourneyRung {
  std::string opponent;
  int attempts = 0;
  int wins = 0;  // 1 once beaten: only the open rung can be raced
  double hoursPlayed = 0;  // when it was beaten, since the start
  double hoursWaited = 0;  // of those, waiting for energy
  std::string car;         // the car that beat it
  int carScore = 0;
};

struct JourneyPoint {
  double hours = 0;
  int cash = 0, gems = 0;
  int races = 0;
  int rungsBeaten = 0;
};

struct JourneyTally {
  int races = 0;
  int wins = 0;
};

// The tutorial as the journey went through it.
struct JourneyTutorial {
  int raceTries = 0;         // tutorial races started (a crash starts it again)
  double raceSeconds = 0;    // from the boot to the menus after the tutorial race, on the game's clock
  int popupsAnswered = 0;    // the lessons' popups read and answered, in the race and the menus
  int taps = 0;              // taps where a lesson's hand pointed or on the one button it left
  struct Popup {
    std::string step;
    double seconds = 0;  // on the game's clock, when it began to show
    bool sound = false;  // it plays the alert as it shows
  };
  std::vector<Popup> popups;  // the lessons' popups in the order they showed
  struct Finished {
    std::string part;
    double hours = 0;
  };
  std::vector<Finished> finished;    // the parts, in the order they finished
  std::vector<std::string> unfinished;  // at the end of the journey
  bool done() const { return unfinished.empty(); }
};

struct JourneyRecord {
  std::string driver;
  uint64_t seed = 0;
  std::string until;
  std::string stoppedBecause;  // "career-end", "tutorial-race", "hours", "limit", "quit", "stuck"
  double hoursPlayed = 0;      // the whole clock, waits included
  double hoursWaited = 0;
  double longestWaitFirstHourMinutes = 0;
  double longestWaitMinutes = 0;
  std::map<std::string, JourneyTally> modes;  // by race type
  std::vector<JourneyRung> rungs;
  JourneyTutorial tutorial;
  std::vector<JourneyPoint> timeline;  // every half hour of the clock, and the end
  struct TimedPurchase {
    double hours = 0;
    Purchase purchase;
  };
  std::vector<TimedPurchase> purchases;
  int rungsBeaten() const;
};

class Journey {
 public:
  Journey(GameApp& app, JourneySettings settings) : game(app), settings(std::move(settings)) {}
  // Plays from the menus of a booted new profile; the game must run headless on the manual clock.
  JourneyRecord Run();

 private:
  bool Step();
  bool StepUntil(const std::function<bool()>& done, int maxFrames);
  bool TutorialRunning() const;
  bool PlayTutorialRace();
  // Frames until the lessons on screen have nothing more to ask and no popup is left up.
  bool Settle();
  // While lessons remain: the main menu and the mode selection, where they wait.
  void VisitTheLessons();
  JourneyRecord Finish();
  void NotePopup();
  double Hours();
  bool ShouldStop();
  bool WaitForEnergy(int cost);
  bool RaceCareer();
  bool RaceQuick();
  bool RaceBet(int slot);
  int BetSlot();
  bool WinsEnough(const std::string& type, double share) const;
  bool RaceToResult();
  bool CollectResult();
  void CloseAnnouncements();
  void SeatTheBestCar();
  void Shop();
  JourneyPoint Now();
  void Sample();

  GameApp& game;
  JourneySettings settings;
  JourneyRecord record;
  GreedyShopper shopper;
  TutorialFollower follower;
  Subscription partEnded;
  const void* lastPopup = nullptr;
  double wallStart = -1;  // the wall clock's seconds at the first frame, when in real time
  int careerLossStreak = 0;  // career losses since the last win or purchase
  double waitedSeconds = 0;
  double nextSample = 0;
};

}  // namespace td
