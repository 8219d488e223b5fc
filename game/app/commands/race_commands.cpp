/*
 * Declares the three subcommands and runs the one that was given. The constructor binds the
 * options to members, parsing fills them in, and Run then hands over to one runner. Each runner
 * settles the game options, boots a game, plays, and turns the end into an exit status: 2 for
 * arguments it cannot use, 1 for a failed boot, and 128 plus the signal number when sim or journey
 * was stopped by a signal. RunRace changes the shared options in place, while the other two work
 * on a copy.
 */
#include "game/app/commands/race_commands.h"

#include <cstdio>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/quit_signals.h"
#include "game/race/game_manager.h"
#include "game/app/game_app.h"
#include "game/app/option_checks.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/currency.h"
#include "game/data/managers.h"
#include "game/data/wallet.h"
#include "game/race/opponent.h"
#include "game/race/opponent_catalogue.h"
#include "game/app/commands/command_support.h"
#include "game/app/commands/content_race.h"
#include "game/app/commands/greedy_shopper.h"
#include "game/app/commands/journey.h"
#include "game/app/commands/journey_report.h"
#include "game/app/commands/race_session.h"
#include "game/modes/bracket/bracket_mode.h"
#include "game/app/commands/sim_driver.h"

namespace td {

namespace {

// Presses Escape once the race clock reaches a moment (scripted screenshots of the pause panel).
class PauseAt : public Component {
 public:
  float seconds = 0;
  // The press and the release fall in separate updates, so the key is held from one frame into the
  // next; the component then removes itself, which makes it one press per instance. The pressed
  // branch comes first so that the release happens whatever the race clock says by then.
  void Update() override {
    GameManager* race = GameManager::Instance();
    if (pressed) {
      Input::Get().ReleaseKey(Key::Escape);
      Destroy(this);
    } else if (race && race->gameStarted && race->playerTime >= seconds) {
      Input::Get().PressKey(Key::Escape);
      pressed = true;
    }
  }

 private:
  bool pressed = false;
};

// Under a bracket race's slip: both dial-ins and what decided the race.
std::string BracketLine(const RaceStats& stats) {
  // Null outside a bracket race, so RunSim can append this line to each time slip. It reads the
  // current race, so it has to be called before the next one starts.
  const BracketRaceData* race = BracketMode::Current();
  if (!race) return "";
  const BracketDriver player = BracketMode::PlayerOf(*race, stats), rival = BracketMode::RivalOf(*race, stats);
  const BracketVerdict verdict = JudgeBracket(player, rival, RivalStartOffset(race->playerDialIn, race->rivalDialIn));
  // The fixed text takes 42 characters, which leaves 53 for the two numbers beside the terminator;
  // snprintf would cut a longer line rather than overrun the buffer.
  char dials[96];
  std::snprintf(dials, sizeof dials, "  bracket        dial-in you %.2f s  rival %.2f s\n",
                static_cast<double>(race->playerDialIn), static_cast<double>(race->rivalDialIn));
  return dials + ("  " + ExplainBracket(verdict, player, rival) + "\n");
}

// Called for both race and sim with the same variables, so their defaults are shared. CLI11 keeps
// references to them and writes during the parse, so they must outlive it.
void AddRaceOptions(CLI::App* command, std::string& car, std::string& opponent, int& length, bool& night) {
  command->add_option("--car", car, "The player's car, by name")->check(option_checks::NotEmpty("a car's name"));
  command->add_option("--opponent", opponent, "The rival, by name")
      ->check(option_checks::NotEmpty("a rival's name"));
  command->add_option("--length", length, "250 (1/4 mile), 500 (1/2 mile) or 1000 (1 mile)")
      ->check(option_checks::OneOf("250, 500, 1000"));
  command->add_flag("--night", night, "Race the city by night");
}

// A new player who was paid `earned` cash on top of the starting wallet buys the garage the greedy
// shopper picks; the car that races, or empty when nothing could be bought.
std::string BringEarnedGarage(int earned, std::string& told) {
  Wallet* wallet = Managers::FindManager<Wallet>();
  GreedyShopper shopper;
  if (!wallet || !shopper.Ready()) return "";
  wallet->AddCurrency(earned, Currency::Soft);
  // Read after the earnings are added and before the shopper spends, so it is the whole budget: a
  // wallet of 1000 with 500 earned reports 1500.
  const int budget = wallet->softCurrency->Value();
  shopper.SpendAll();
  // What the shopper leaves selected is the car that races. With none selected the empty name goes
  // back to RunSim, and Prepare then falls back to the first car of the catalogue.
  const std::shared_ptr<CarData> car = CarVariables::Instance().selectedCarForRace.Value();
  if (!car) return "";
  std::string levels;
  // Builds the PART=LEVEL,... form that --levels takes, leaving out parts still at level 0: levels
  // 2, 0 and 1 on parts A, B and C give "A=2,C=1".
  for (const UpgradeData& upgrade : car->upgrades)
    if (upgrade.upgradeLevel > 0)
      levels += (levels.empty() ? "" : ",") + upgrade.upgradeKey + "=" + std::to_string(upgrade.upgradeLevel);
  told = "the player brings " + car->carAssetKey + (levels.empty() ? "" : " (" + levels + ")") + ", score " +
         std::to_string(car->GetScore()) + ", bought with " + std::to_string(budget) + " cash";
  return car->carAssetKey;
}

}  // namespace

// The options hold references to this object's members, so it must stay where it is until the
// command line has been parsed.
RaceCommands::RaceCommands(CLI::App& cli, GameOptions& opts) : options(opts) {
  race = cli.add_subcommand("race", "Play one race in a window");
  // Options the subcommand does not know go up to the parent app, which is what lets the global
  // ones follow the subcommand's name.
  race->fallthrough();
  AddRaceOptions(race, car, opponent, length, night);
  race->add_option("--type", type, "The race type")
      ->check(option_checks::OneOf("QUICK RACE, CAREER, BET RACE, TOURNAMENT, BRACKET, GHOST RACE"));
  race->add_option("--driver", driver, "Let a bot drive: perfect, good, average or beginner")
      ->check(option_checks::OneOf("perfect, good, average, beginner"));
  race->add_option("--side", side, "The player's lane: regular, inverted or random")
      ->check(option_checks::OneOf("regular, inverted, random"));
  // The check refuses negative numbers, which leaves the member's default of -1 free to mean that
  // no pause was asked for.
  race->add_option("--pause-at", pauseAt, "Press Escape when the race clock reaches SECONDS (scripted screenshots)")
      ->check(option_checks::NumberFrom(0));
  race->add_flag("--fixed-clock", fixedClock,
                 "Every frame is 1/60 s of game time whatever the wall clock says, so --frames N always "
                 "stops at the same moment of the race (scripted screenshots)");

  sim = cli.add_subcommand("sim", "Simulate races headless with a bot at the pedals");
  sim->fallthrough();
  AddRaceOptions(sim, car, opponent, length, night);
  // Not checked here: ParseLevels checks the form later, and Prepare checks part names and highest
  // levels against the car catalogue.
  sim->add_option("--levels", levels, "Upgrade levels, PART=LEVEL,...");
  // Numbering starts at 1 for this and the other content options, so their default of 0 means "not
  // given" when RunSim tests them.
  CLI::Option* rung =
      sim->add_option("--career", careerRung,
                      "Race this rung of the career (1 is the first); without --car, with the garage bought from "
                      "what the rungs before it paid")
          ->check(option_checks::WholeNumberFrom(1));
  CLI::Option* slot = sim->add_option("--bet", betSlot, "Race a driver of this bet slot's ladder (1 to 3); give --rung")
                           ->check(option_checks::WholeNumberFrom(1));
  CLI::Option* betDriver =
      sim->add_option("--rung", betRung, "The driver of the --bet slot's ladder (1 is the first)")
          ->check(option_checks::WholeNumberFrom(1));
  CLI::Option* cup = sim->add_option("--tournament", tournament, "Race a tournament's race (1 is the first); give --phase and --race")
                          ->check(option_checks::WholeNumberFrom(1));
  CLI::Option* cupPhase = sim->add_option("--phase", phase, "The --tournament's phase (1 to 3)")
                               ->check(option_checks::WholeNumberFrom(1));
  CLI::Option* cupRace = sim->add_option("--race", tournamentRace, "The race of the --phase (1 to 3)")
                              ->check(option_checks::WholeNumberFrom(1));
  // Needed in both directions, so that neither --bet nor --rung is accepted alone; the three
  // tournament options below are tied together in the same way.
  slot->needs(betDriver);
  betDriver->needs(slot);
  cup->needs(cupPhase)->needs(cupRace);
  cupPhase->needs(cup);
  cupRace->needs(cup);
  // A sim races one piece of content at most, so the three ways of naming it rule each other out
  // pair by pair.
  rung->excludes(slot);
  rung->excludes(cup);
  slot->excludes(cup);
  // A content race brings its own rival, length and time of day, and Prepare would pass over these
  // options without a word. get_option throws on a name it does not find, so AddRaceOptions has to
  // have run on sim before this.
  for (const char* named : {"--opponent", "--length", "--night"})
    for (CLI::Option* content : {rung, slot, cup}) content->excludes(sim->get_option(named));
  sim->add_option("--driver", simDriver, "perfect, good, average or beginner")
      ->check(option_checks::OneOf("perfect, good, average, beginner"));
  sim->add_option("--runs", runs, "How many races")->check(option_checks::WholeNumberFrom(1));
  sim->add_flag("--json", json, "One JSON object a line");
  sim->add_flag("--bracket", bracket,
                "Bracket races: the bot's dial-in from its last runs, the rival's from its prediction");
  sim->add_flag("--list-cars", listCars, "Print the cars, one a line, and stop");
  sim->add_flag("--list-opponents", listOpponents, "Print the opponents, one a line, and stop");

  journey = cli.add_subcommand("journey", "Play a new profile headless with a bot, through the tutorial and the menus, and print its journey");
  journey->fallthrough();
  journey->add_option("--driver", journeyDriver, "perfect, good, average or beginner")
      ->check(option_checks::OneOf("perfect, good, average, beginner"));
  journey->add_option("--until", until,
                      "career-end (the default), tutorial-race (the menus after it) or hours=N of the clock, waits included");
  journey->add_flag("--sound", journeySound,
                    "Play in real time with the game's sound on the sound device (ALSOFT_CONF can make it a WAV writer)");
  journey->add_flag("--json", json, "The journey as one JSON object");
}

bool RaceCommands::Chosen() const { return race->parsed() || sim->parsed() || journey->parsed(); }

// Anything that is neither journey nor race runs as sim, so ask Chosen first.
int RaceCommands::Run() {
  if (journey->parsed()) return RunJourney();
  return race->parsed() ? RunRace() : RunSim();
}

int RaceCommands::RunRace() {
  std::optional<DriverSkill> skill;
  // An empty driver leaves the pedals to the player and skill unset; a name that is not known
  // stops the command before a game is created.
  if (!driver.empty() && !(skill = DriverSkill::Named(driver))) {
    std::fprintf(stderr, "race: no driver skill named \"%s\"\n", driver.c_str());
    return 2;
  }
  // Declared before the app, so it outlives it and the profile is not removed under a running
  // game. RunSim and RunJourney keep the same order.
  ThrowawayProfile profile(options);
  if (fixedClock) options.manualClock = true;
  // The race named on the command line, never the tutorial's.
  options.tutorial = false;
  GameApp app(options);
  if (!app.Boot()) return 1;
  RaceSetup setup;
  setup.car = car;
  setup.opponent = opponent;
  setup.length = length;
  setup.night = night;
  setup.type = type;
  setup.side = side == "regular"    ? RaceData::EnviroSide::Regular
               : side == "inverted" ? RaceData::EnviroSide::Inverted
                                    : RaceData::EnviroSide::Random;
  RaceSession session(app);
  std::string error;
  if (!session.Prepare(setup, error)) {
    std::fprintf(stderr, "race: %s\n", error.c_str());
    return 2;
  }
  // Declared at this level, as is the pause subscription below, so that both last through app.Run
  // and are gone before the app is.
  std::unique_ptr<BotSeat> bot;
  if (skill) bot = std::make_unique<BotSeat>(app.engine(), *skill);
  Subscription pause;
  if (pauseAt >= 0)
    pause = app.engine().scenes.sceneLoaded.Subscribe([this](Scene& scene, LoadSceneMode) {
      // A new PauseAt for each load of the race scene, since one removes itself after its single
      // press.
      if (scene.name == "Gameplay") GameObject::Create("PauseAt")->AddComponent<PauseAt>()->seconds = pauseAt;
    });
  session.StartFirstRace();
  return app.Run();
}

int RaceCommands::RunSim() {
  GameOptions simOptions = options;
  simOptions.headless = true;
  simOptions.manualClock = true;
  simOptions.audio = false;
  simOptions.slowMotion = false;
  // Without a seed on the command line each sim starts from the same one, so runs can be compared;
  // a seed that was given is kept, 0 included.
  if (!simOptions.seed) simOptions.seed = 1;
  simOptions.tutorial = false;
  ThrowawayProfile profile(simOptions);
  GameApp app(simOptions);
  if (!app.Boot()) return 1;

  // The names come from the catalogues, so listing waits for the boot. With both flags the cars
  // come first, then the opponents, and no race is run.
  if (listCars || listOpponents) {
    if (listCars)
      for (const CarAsset* asset : CarCatalogue::Current().availableCars) std::cout << asset->carName << "\n";
    if (listOpponents)
      for (const auto& rival : OpponentCatalogue::Current().opponents) std::cout << rival->opponentName << "\n";
    return app.Shutdown() ? 0 : 1;
  }

  RaceSetup setup;
  setup.car = car;
  setup.opponent = opponent;
  setup.length = length;
  setup.night = night;
  if (bracket) setup.type = BracketMode::kRaceType;
  std::string error;
  if (careerRung > 0 || betSlot > 0 || tournament > 0) {
    ContentRace chosen;
    // Six plain ints in a fixed order, with 0 for those not given; swapping two would still
    // compile and would choose another race.
    if (!ChooseContentRace({careerRung, betSlot, betRung, tournament, phase, tournamentRace}, chosen, error)) {
      std::fprintf(stderr, "sim: %s\n", error.c_str());
      return 2;
    }
    // With this set, Prepare takes the race as it is and skips its checks of opponent and length.
    setup.contentRace = chosen.race;
    setup.type = chosen.type;
    // Tests the options as they were given, not simOptions, which has been through
    // ThrowawayProfile. A car named with --car skips both branches.
    if (car.empty() && !options.dataDir.empty()) {
      // A profile of the player's own: the car they would bring is the one they race, and their
      // wallet is not to be filled with a new player's earnings.
      const std::shared_ptr<CarData> own = CarVariables::Instance().selectedCarForRace.Value();
      if (!own) {
        std::fprintf(stderr, "sim: the profile owns no car to race; give --car\n");
        return 2;
      }
      setup.car = own->carAssetKey;
    } else if (car.empty()) {
      std::string told;
      // A career race knows its own place on the ladder. A bet or tournament race has none, so a
      // matching rung is looked up, and the player is paid for the rungs before that one.
      const int metAt = chosen.careerIndex >= 0 ? chosen.careerIndex : CareerIndexMatching(*chosen.race);
      setup.car = BringEarnedGarage(CareerEarningsBefore(metAt), told);
      // With --json this goes to stderr, so that stdout carries nothing but JSON lines.
      if (!told.empty()) (json ? std::cerr : std::cout) << "sim: " << told << "\n";
    }
  }
  if (!levels.empty() && !ParseLevels(levels, setup.levels, error)) {
    std::fprintf(stderr, "sim: --levels: %s\n", error.c_str());
    return 2;
  }
  RaceSession session(app);
  if (!session.Prepare(setup, error)) {
    std::fprintf(stderr, "sim: %s\n", error.c_str());
    return 2;
  }
  // Dereferenced without a test because the option's check limits the name to the four skills and
  // the default is one of them. One seat serves all the runs.
  BotSeat bot(app.engine(), *DriverSkill::Named(simDriver));
  std::vector<RaceOutcome> outcomes;
  for (int run = 1; run <= runs; ++run) {
    // The first start gives the player the car and opens the menus. Later ones set out from the
    // menus where RunToResult stopped, and must first clear away the last result screen.
    if (run == 1)
      session.StartFirstRace();
    else
      session.StartNextRace();
    // A race that runs out of frames still comes back as an outcome, with finished false, and is
    // printed and counted like the rest.
    RaceOutcome outcome = session.RunToResult();
    if (app.engine().quitRequestedFlag()) break;  // a quit signal: the race under way has no result
    outcomes.push_back(std::move(outcome));
    if (json)
      std::cout << OutcomeJson(outcomes.back()).dump() << "\n";
    else
      std::cout << FormatTimeSlip(run, outcomes.back()) << BracketLine(outcomes.back().stats);
  }
  // The JSON lines stay one record each; the summary goes beside them.
  if (outcomes.size() > 1) (json ? std::cerr : std::cout) << FormatSummary(outcomes);
  std::cout.flush();
  // Shutdown runs after a signal too, so a stopped sim still gets to save; the signal then decides
  // the exit status ahead of the save's result. Interrupted by SIGINT (2) in the third of 10
  // races, it reports 2 of 10 and returns 130.
  const bool saved = app.Shutdown();
  if (const int signal = QuitSignals::Received()) {
    std::fprintf(stderr, "sim: stopped by %s after %zu of %d races\n", QuitSignals::Name(signal), outcomes.size(),
                 runs);
    return 128 + signal;
  }
  return saved ? 0 : 1;
}

int RaceCommands::RunJourney() {
  JourneySettings settings;
  settings.skill = *DriverSkill::Named(journeyDriver);
  std::string error;
  // Parsed before the boot, so a mistyped --until fails at once with status 2.
  if (!ParseJourneyUntil(until, settings, error)) {
    std::fprintf(stderr, "journey: %s\n", error.c_str());
    return 2;
  }
  GameOptions journeyOptions = options;
  journeyOptions.headless = true;
  journeyOptions.manualClock = true;
  // One flag sets three things that belong together: audio on, a real sound device although there
  // is no window, and real-time pacing, since a device plays at the speed of the wall clock.
  journeyOptions.audio = journeySound;
  journeyOptions.headlessSoundDevice = journeySound;
  settings.realTime = journeySound;
  if (!journeyOptions.seed) journeyOptions.seed = 1;
  ThrowawayProfile profile(journeyOptions);
  GameApp app(journeyOptions);
  if (!app.Boot()) return 1;
  Journey player(app, settings);
  JourneyRecord record = player.Run();
  // The seed actually used, including the default 1, so that the report names the one to pass to
  // --seed for the same start.
  record.seed = *journeyOptions.seed;
  if (json)
    std::cout << JourneyJson(record).dump() << "\n";
  else
    std::cout << FormatJourney(record);
  std::cout.flush();
  const bool saved = app.Shutdown();
  // The signal is looked at first, so an interrupted journey returns 128 plus its number whatever
  // the record says. A journey that got stuck returns 1 even when the profile was saved.
  if (const int signal = QuitSignals::Received()) return 128 + signal;
  if (record.stoppedBecause == "stuck") return 1;
  return saved ? 0 : 1;
}

}  // namespace td
