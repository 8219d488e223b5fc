#include "game/app/commands/journey.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_popup.h"
#include "game/app/commands/command_support.h"
#include "game/app/game_app.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/data/tutorial_progress.h"
#include "game/data/wallet.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/bets/driver_panel.h"
#include "game/modes/bets/opponent_driver_selection_view.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/career/career_race_details_view.h"
#include "game/modes/career/career_view.h"
#include "game/modes/career/driver_map_button.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/modes/quick_race/quick_race_view.h"
#include "game/modes/result/race_result_view.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/race_manager.h"

namespace td {

namespace {

constexpr int kMenuFrames = 60 * 10;      // a view to show, a popup to go
constexpr int kRaceFrames = 60 * 60 * 5;  // the longest race with its loading and result
constexpr double kSampleHours = 0.5;

template <class T>
T* Shown() {
  T* view = FindObjectOfType<T>();
  return view && view->frameworkView && view->frameworkView->IsVisible() ? view : nullptr;
}

RaceResultView* ResultOnScreen() {
  RaceResultView* view = FindObjectOfType<RaceResultView>();
  return view && view->popup && view->popup->IsVisible() ? view : nullptr;
}

}  // namespace

bool ParseJourneyUntil(const std::string& text, JourneySettings& settings, std::string& error) {
  if (text == "career-end") {
    settings.untilCareerEnd = true;
    return true;
  }
  const std::string prefix = "hours=";
  double hours = 0;
  size_t used = 0;
  if (text.rfind(prefix, 0) == 0) {
    try {
      hours = std::stod(text.substr(prefix.size()), &used);
    } catch (const std::exception&) {
      used = 0;
    }
  }
  if (used == 0 || used != text.size() - prefix.size() || !(hours > 0) || hours > 1000) {
    error = "--until: expected career-end or hours=N with N above 0 and at most 1000, got \"" + text + "\"";
    return false;
  }
  settings.untilCareerEnd = false;
  settings.hours = hours;
  return true;
}

int JourneyRecord::rungsBeaten() const {
  return static_cast<int>(std::count_if(rungs.begin(), rungs.end(), [](const JourneyRung& r) { return r.wins > 0; }));
}

bool Journey::Step() { return game.RunFrame(); }

bool Journey::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    if (!Step()) return false;
  }
  return done();
}

double Journey::Hours() { return game.engine().manualClock()->RealSeconds() / 3600.0; }

bool Journey::ShouldStop() {
  const CareerManager* career = Managers::FindManager<CareerManager>();
  if (game.engine().quitRequestedFlag()) record.stoppedBecause = "quit";
  else if (settings.untilCareerEnd && career && career->AllRacesFinished()) record.stoppedBecause = "career-end";
  else if (!settings.untilCareerEnd && Hours() >= settings.hours) record.stoppedBecause = "hours";
  else if (settings.untilCareerEnd && Hours() >= settings.limitHours) record.stoppedBecause = "limit";
  return !record.stoppedBecause.empty();
}

bool Journey::WaitForEnergy(int cost) {
  EnergyManager* energy = Managers::FindManager<EnergyManager>();
  if (!energy) return false;
  const double start = Hours();
  ManualClock& clock = *game.engine().manualClock();
  while (!energy->HaveEnoughEnergy(cost)) {
    // A cap below the cost never fills far enough.
    if (!energy->IsRefiling()) return false;
    clock.Advance(std::max(1, energy->SecondsToNextEnergy()));
    if (!Step()) return false;
  }
  const double waited = (Hours() - start) * 3600;
  if (waited <= 0) return true;
  waitedSeconds += waited;
  record.longestWaitMinutes = std::max(record.longestWaitMinutes, waited / 60);
  if (start < 1) record.longestWaitFirstHourMinutes = std::max(record.longestWaitFirstHourMinutes, waited / 60);
  return true;
}

// The open rung from the city map, its details, and the start button.
bool Journey::RaceCareer() {
  CareerManager* career = Managers::FindManager<CareerManager>();
  if (!career || !WaitForEnergy(career->raceEnergyCost)) return false;
  Messages::SendGameEvent("ShowCareer");
  if (!StepUntil([] { return Shown<CareerView>() != nullptr; }, kMenuFrames)) return false;
  const int open = career->Data().unlockedRaceIndex;
  CareerView* map = Shown<CareerView>();
  if (open >= static_cast<int>(map->careerRaceButtons.size()) || !map->careerRaceButtons[static_cast<size_t>(open)])
    return false;
  map->careerRaceButtons[static_cast<size_t>(open)]->OnClick();
  if (!StepUntil([] { return Shown<CareerRaceDetailsView>() != nullptr; }, kMenuFrames)) return false;
  Shown<CareerRaceDetailsView>()->StartRace();
  JourneyRung& rung = record.rungs[static_cast<size_t>(open)];
  rung.attempts += 1;
  if (!RaceToResult()) return false;
  const bool won = RaceManager::isLocalPlayerWinner;
  if (!CollectResult()) return false;
  if (won && career->Data().unlockedRaceIndex > open) {
    rung.wins = 1;
    rung.hoursPlayed = Hours();
    rung.hoursWaited = waitedSeconds / 3600;
    if (const std::shared_ptr<CarData> car = CarVariables::Instance().selectedCarForRace.Value()) {
      rung.car = car->carAssetKey;
      rung.carScore = car->GetScore();
    }
  }
  careerLossStreak = won ? 0 : careerLossStreak + 1;
  return true;
}

// A drawn rival from the quick race menu.
bool Journey::RaceQuick() {
  QuickRaceManager* quick = Managers::FindManager<QuickRaceManager>();
  if (!quick || !WaitForEnergy(quick->raceEnergyCost)) return false;
  Messages::SendGameEvent("ShowRaceMenu");
  if (!StepUntil([] { return Shown<QuickRaceView>() != nullptr; }, kMenuFrames)) return false;
  Shown<QuickRaceView>()->DrawButton();
  if (!StepUntil([] { return Shown<QuickRaceView>() && Shown<QuickRaceView>()->opponentFound; }, kMenuFrames))
    return false;
  Shown<QuickRaceView>()->RaceButton();
  return RaceToResult() && CollectResult();
}

// A bet on a slot's driver at the stake the slider offers (half of what the driver or the wallet
// allows): the panel expanded, the slider stepped up and back as a keyboard does, the race button.
bool Journey::RaceBet(int slot) {
  BettingManager* bets = Managers::FindManager<BettingManager>();
  if (!bets || !WaitForEnergy(bets->raceEnergyCost)) return false;
  Messages::SendGameEvent("ShowBetting");
  if (!StepUntil([] { return Shown<OpponentDriverSelectionView>() != nullptr; }, kMenuFrames)) return false;
  OpponentDriverSelectionView* view = Shown<OpponentDriverSelectionView>();
  DriverPanel* panel = slot < static_cast<int>(view->driverPanels.size()) ? view->driverPanels[static_cast<size_t>(slot)].get()
                                                                          : nullptr;
  if (!panel) return false;
  panel->DriverDetailsButton(false);
  panel->StepBet(1);
  panel->StepBet(-1);
  view->StartBetRace();
  return RaceToResult() && CollectResult();
}

// The slot whose waiting driver races the weakest car, when betting is open and affordable; -1 when
// none.
int Journey::BetSlot() {
  const ProgressManager* progress = Managers::FindManager<ProgressManager>();
  BettingManager* bets = Managers::FindManager<BettingManager>();
  const Wallet* wallet = Managers::FindManager<Wallet>();
  if (!progress || !progress->Data().bettingUnlocked || !bets || !wallet ||
      wallet->softCurrency->Value() < bets->minBetValue || bets->HasOpenBet())
    return -1;
  int best = -1, bestScore = 0;
  const std::vector<BettingPanelData>& slots = bets->GetBettingPanelsData();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    if (!slots[static_cast<size_t>(i)].isActive) continue;
    const std::shared_ptr<CarData> car = bets->GetOpponentData(i).opponent->GetCarData();
    const int score = car ? car->GetScore() : 0;
    if (best < 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

// Whether this driver wins a mode's races often enough, counting one won and one lost before the
// first: at least `share` of them.
bool Journey::WinsEnough(const std::string& type, double share) const {
  const auto found = record.modes.find(type);
  const JourneyTally tally = found == record.modes.end() ? JourneyTally{} : found->second;
  return tally.wins + 1 >= share * (tally.races + 2);
}

// Until the race scene has come and gone and the result screen is up in the menus.
bool Journey::RaceToResult() {
  if (!StepUntil([] { return GameManager::Instance() != nullptr; }, kMenuFrames)) return false;
  SceneManager& scenes = game.engine().scenes;
  return StepUntil(
      [&] {
        Scene* active = scenes.GetActiveScene();
        return active && active->buildIndex == 1 && ResultOnScreen();
      },
      kRaceFrames);
}

// Speeds the tally up, takes CONTINUE when it is offered, and closes what the win announced.
bool Journey::CollectResult() {
  RaceResultView* result = ResultOnScreen();
  if (!result) return false;
  JourneyTally& mode = record.modes[RaceManager::raceType];
  mode.races += 1;
  if (RaceManager::isLocalPlayerWinner) mode.wins += 1;
  result->SpeedUpSequence();
  if (!StepUntil([&] { return ResultOnScreen() && result->greenButtonParent->activeInHierarchy(); }, kMenuFrames))
    return false;
  result->OnClickGreenButton();
  if (!StepUntil([] { return !ResultOnScreen(); }, kMenuFrames)) return false;
  CloseAnnouncements();
  return true;
}

// A mode opened, the end of the career: the player reads them and taps them away.
void Journey::CloseAnnouncements() {
  for (int frame = 0; frame < kMenuFrames; ++frame) {
    Step();
    if (UIPopup::AnyPopupVisible()) UIPopup::HideLastShown(true);
    else if (frame > 30) return;  // announcements come a moment after the result screen goes
  }
}

void Journey::Shop() {
  for (Purchase& purchase : shopper.SpendAll()) {
    record.purchases.push_back({Hours(), std::move(purchase)});
    careerLossStreak = 0;
  }
}

JourneyPoint Journey::Now() {
  const Wallet* wallet = Managers::FindManager<Wallet>();
  int races = 0;
  for (const auto& [type, tally] : record.modes) races += tally.races;
  return {Hours(), wallet ? wallet->softCurrency->Value() : 0, wallet ? wallet->premiumCurrency->Value() : 0, races,
          record.rungsBeaten()};
}

void Journey::Sample() {
  const JourneyPoint now = Now();
  while (now.hours >= nextSample) {
    JourneyPoint point = now;
    point.hours = nextSample;
    record.timeline.push_back(point);
    nextSample += kSampleHours;
  }
}

JourneyRecord Journey::Run() {
  record.driver = settings.skill.name;
  char hours[32];
  std::snprintf(hours, sizeof hours, "hours=%g", settings.hours);
  record.until = settings.untilCareerEnd ? "career-end" : hours;
  CareerManager* career = Managers::FindManager<CareerManager>();
  ProgressManager* progress = Managers::FindManager<ProgressManager>();
  if (!career || !progress || !shopper.Ready()) {
    record.stoppedBecause = "stuck";
    Log::Error("journey: the game has no career, progression, wallet, market or upgrades to play with");
    return record;
  }
  for (const auto& race : career->raceList) record.rungs.push_back({race->opponent->opponentName});
  // The tutorial is skipped as the debug options skip it, before the start-up decides where a new
  // player goes: it opens the career, bet races, tournament and upgrades at once.
  if (TutorialProgress* tutorial = Managers::FindManager<TutorialProgress>()) tutorial->SkipTutorial();
  SceneManager& scenes = game.engine().scenes;
  if (!StepUntil([&] { return scenes.GetActiveScene() && scenes.GetActiveScene()->buildIndex == 1; }, kMenuFrames)) {
    record.stoppedBecause = "stuck";
    return record;
  }
  // The top bar sends its menu message once it has shown; the player starts after that.
  for (int frame = 0; frame < 60; ++frame) Step();
  BotSeat bot(game.engine(), settings.skill);
  Sample();
  // A new player owns no car: the market's first buy.
  Shop();
  while (!ShouldStop()) {
    const Wallet* wallet = Managers::FindManager<Wallet>();
    const bool careerOpen = progress->Data().careerUnlocked && !career->AllRacesFinished();
    const int next = shopper.NextPrice();
    // Stuck on a rung and short of the next buy: earn it elsewhere, where this driver wins enough.
    const bool earnFirst = careerLossStreak >= 2 && next > 0 && next > wallet->softCurrency->Value();
    const int slot = BetSlot();
    bool raced = false;
    if (careerOpen && !earnFirst)
      raced = RaceCareer();
    else if (slot >= 0 && WinsEnough(DefinedStrings::BettingRace, 0.5))
      raced = RaceBet(slot);
    else if (!careerOpen || WinsEnough(DefinedStrings::QuickRace, 0.4))
      raced = RaceQuick();
    else
      raced = RaceCareer();
    if (!raced) {
      if (!game.engine().quitRequestedFlag()) {
        record.stoppedBecause = "stuck";
        Log::Error("journey: a race could not be started or finished from the menus");
      }
      break;
    }
    Shop();
    Sample();
  }
  if (record.stoppedBecause.empty()) ShouldStop();
  record.hoursPlayed = Hours();
  record.hoursWaited = waitedSeconds / 3600;
  if (const JourneyPoint end = Now(); record.timeline.empty() || record.timeline.back().hours < end.hours)
    record.timeline.push_back(end);
  return record;
}

}  // namespace td
