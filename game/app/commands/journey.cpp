#include "game/app/commands/journey.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "game/app/commands/command_support.h"
#include "game/app/game_app.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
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
#include "game/tutorial/menu_lessons/tap_lesson.h"
#include "game/tutorial/tutorial_manager.h"

namespace td {

namespace {

constexpr int kMenuFrames = 60 * 10;      // a view to show, a popup to go
constexpr int kRaceFrames = 60 * 60 * 5;  // the longest race with its loading and result
constexpr double kSampleHours = 0.5;
constexpr int kTutorialRaceFrames = 60 * 60 * 15;  // the tutorial race, crashes and starts over included
constexpr int kQuietFrames = 90;  // a lesson begins up to a second after its screen is up

// From the tap that starts a race until its result is collected (the tutorial race's start-up aside).
bool RaceUnderWay() {
  return GameManager::Instance() || (RaceManager::raceStarted && RaceManager::raceType != DefinedStrings::Tutorial);
}

bool RaceButtonReady(const QuickRaceView& view) {
  return view.opponentFound && view.raceButton && view.raceButton->IsInteractable();
}

bool ViewUp(const char* name) {
  const UIView* view = UIView::FindViewByName(name);
  return view && view->IsVisible();
}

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
  if (text == "tutorial-race") {
    settings.untilCareerEnd = false;
    settings.untilTutorialRace = true;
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
    error = "--until: expected career-end, tutorial-race or hours=N with N above 0 and at most 1000, got \"" + text +
            "\"";
    return false;
  }
  settings.untilCareerEnd = false;
  settings.hours = hours;
  return true;
}

int JourneyRecord::rungsBeaten() const {
  return static_cast<int>(std::count_if(rungs.begin(), rungs.end(), [](const JourneyRung& r) { return r.wins > 0; }));
}

bool Journey::Step() {
  follower.Act();
  NotePopup();
  if (settings.realTime) {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (wallStart < 0) wallStart = now - Hours() * 3600;
    const double ahead = wallStart + Hours() * 3600 - now;
    if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
  }
  return game.RunFrame();
}

// The popups that come up while the tutorial runs, and whether they play their alert: a step's by
// the step's name, the others (the rear-up warning, the announcements) by their first words.
void Journey::NotePopup() {
  const TutorialManager* tutorial = Managers::FindManager<TutorialManager>();
  const UIPopup* popup = UIPopup::LastShown();
  if (!tutorial || tutorial->IsFinished() || !popup || popup == lastPopup || popup->state() != VisibilityState::Showing)
    return;
  lastPopup = popup;
  std::string what;
  for (const auto& part : tutorial->tutorialParts)
    for (const auto& step : part->steps)
      if (step->Popup() == popup) what = step->name;
  if (what.empty()) what = popup->labels.empty() || !popup->labels[0] ? popup->popupName : popup->labels[0]->text.substr(0, 24);
  record.tutorial.popups.push_back({what, Hours() * 3600, !popup->showSound.name.empty()});
}

bool Journey::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    if (!Step()) return false;
  }
  return done();
}

bool Journey::TutorialRunning() const {
  const TutorialManager* tutorial = Managers::FindManager<TutorialManager>();
  return tutorial && !tutorial->IsFinished();
}

// From the boot to the menus: a new profile's start-up goes into the tutorial race (again after a
// crash), where the pedal bot drives and the follower reads; a profile past it goes to the menus.
bool Journey::PlayTutorialRace() {
  SceneManager& scenes = game.engine().scenes;
  bool racing = false;
  const bool ok = StepUntil(
      [&] {
        const bool tutorialRace = GameManager::Instance() && RaceManager::raceType == DefinedStrings::Tutorial;
        if (tutorialRace && !racing) record.tutorial.raceTries += 1;
        racing = tutorialRace;
        const Scene* active = scenes.GetActiveScene();
        return !GameManager::Instance() && active && active->buildIndex == 1;
      },
      kTutorialRaceFrames);
  record.tutorial.raceSeconds = Hours() * 3600;
  return ok;
}

bool Journey::Settle() {
  if (!TutorialRunning()) return true;
  int quiet = 0;
  for (int frame = 0; frame < kMenuFrames * 3; ++frame) {
    // A lesson that started a race has been followed; the race's own lessons are the pedal bot's.
    if (RaceUnderWay()) return true;
    if (follower.Act()) {
      quiet = 0;
    } else if (UIPopup::AnyPopupVisible() && !ResultOnScreen()) {
      // Not a lesson's: an announcement (a mode opened), read and closed.
      if (UIPopup* popup = UIPopup::LastShown(); popup && popup->IsVisible()) UIPopup::HideLastShown(true);
      quiet = 0;
    } else if (++quiet >= kQuietFrames) {
      return true;
    }
    if (!game.RunFrame()) return false;
  }
  return false;
}

void Journey::VisitTheLessons() {
  // A lesson may take the player elsewhere (the upgrade screen, the market, a mode): back to the main
  // menu each time, until it has nothing left to ask there.
  for (int round = 0; round < 6 && TutorialRunning(); ++round) {
    Messages::SendGameEvent("ShowMainMenu");
    if (!StepUntil([] { return ViewUp("MainMenu"); }, kMenuFrames) || !Settle() || RaceUnderWay()) return;
    if (!ViewUp("MainMenu")) continue;
    if (!ui::ClickNode(FindUnderView("MainMenu", "RaceButton"))) return;
    if (!StepUntil([] { return ViewUp("RaceTypeSelection"); }, kMenuFrames) || !Settle() || RaceUnderWay()) return;
    if (ViewUp("RaceTypeSelection")) return;
  }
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
  if (!career) return false;
  const int open = career->Data().unlockedRaceIndex;
  // A lesson's hand may have started the race already (on the way to the map, or on it), or opened
  // the driver's details.
  if (!RaceUnderWay()) {
    if (!WaitForEnergy(career->raceEnergyCost)) return false;
    Messages::SendGameEvent("ShowCareer");
    if (!StepUntil([] { return Shown<CareerView>() != nullptr; }, kMenuFrames) || !Settle()) return false;
  }
  if (!RaceUnderWay()) {
    if (!Shown<CareerRaceDetailsView>()) {
      CareerView* map = Shown<CareerView>();
      if (!map || open >= static_cast<int>(map->careerRaceButtons.size()) ||
          !map->careerRaceButtons[static_cast<size_t>(open)])
        return false;
      map->careerRaceButtons[static_cast<size_t>(open)]->OnClick();
    }
    if (!StepUntil([] { return Shown<CareerRaceDetailsView>() != nullptr; }, kMenuFrames) || !Settle()) return false;
    if (CareerRaceDetailsView* details = Shown<CareerRaceDetailsView>(); details && !RaceUnderWay())
      details->StartRace();
  }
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
  if (!StepUntil([] { return Shown<QuickRaceView>() != nullptr; }, kMenuFrames) || !Settle()) return false;
  // The quick race lesson's hand may have started the draw already.
  QuickRaceView* view = Shown<QuickRaceView>();
  if (!view) return false;
  if (!view->opponentFound && view->drawButton && view->drawButton->IsInteractable()) view->DrawButton();
  // The rival's card has landed when its race button can be used.
  if (!StepUntil([] { return Shown<QuickRaceView>() && RaceButtonReady(*Shown<QuickRaceView>()); }, kMenuFrames) ||
      !Settle())
    return false;
  if (!RaceUnderWay()) {
    if (!Shown<QuickRaceView>()) return false;
    Shown<QuickRaceView>()->RaceButton();
  }
  return RaceToResult() && CollectResult();
}

// A bet on a slot's driver at the stake the slider offers (half of what the driver or the wallet
// allows): the panel expanded, the slider stepped up and back as a keyboard does, the race button.
bool Journey::RaceBet(int slot) {
  BettingManager* bets = Managers::FindManager<BettingManager>();
  if (!bets || !WaitForEnergy(bets->raceEnergyCost)) return false;
  Messages::SendGameEvent("ShowBetting");
  if (!StepUntil([] { return Shown<OpponentDriverSelectionView>() != nullptr; }, kMenuFrames) || !Settle())
    return false;
  OpponentDriverSelectionView* view = Shown<OpponentDriverSelectionView>();
  if (!view) return false;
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

// The player races the best car they own: a lesson's purchase may have put a lesser one in the seat.
void Journey::SeatTheBestCar() {
  PlayerInventory* inventory = Managers::FindManager<PlayerInventory>();
  if (!inventory) return;
  CarVariables& cars = CarVariables::Instance();
  std::shared_ptr<CarData> best = cars.selectedCarForRace.Value();
  for (const std::shared_ptr<CarData>& car : inventory->Data().cars)
    if (car && (!best || car->GetScore() > best->GetScore())) best = car;
  if (!best || best == cars.selectedCarForRace.Value()) return;
  cars.selectedCarForRace.SetValue(best);
  cars.selectedCarInMenu.SetValue(best);
}

void Journey::Shop() {
  SeatTheBestCar();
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
  record.until = settings.untilCareerEnd ? "career-end" : settings.untilTutorialRace ? "tutorial-race" : hours;
  CareerManager* career = Managers::FindManager<CareerManager>();
  ProgressManager* progress = Managers::FindManager<ProgressManager>();
  if (!career || !progress || !shopper.Ready()) {
    record.stoppedBecause = "stuck";
    Log::Error("journey: the game has no career, progression, wallet, market or upgrades to play with");
    return record;
  }
  for (const auto& race : career->raceList) record.rungs.push_back({race->opponent->opponentName});
  partEnded = TutorialPart::Ended().Subscribe([this](TutorialPart& part) {
    record.tutorial.finished.push_back({part.name, Hours()});
  });
  Sample();
  BotSeat bot(game.engine(), settings.skill);
  if (!PlayTutorialRace()) {
    record.stoppedBecause = "stuck";
    Log::Error("journey: the tutorial race did not come back to the menus");
    return Finish();
  }
  // A new player owns no car: the market's first buy, before a lesson sends the player to race.
  if (!settings.untilTutorialRace) Shop();
  // The top bar sends its menu message once it has shown; the player starts after that.
  for (int frame = 0; frame < 60; ++frame) Step();
  if (settings.untilTutorialRace) {
    // What the menus sound like as the first menu lesson comes up.
    for (int frame = 0; frame < 60 * 3; ++frame) Step();
    record.stoppedBecause = "tutorial-race";
    return Finish();
  }
  while (!ShouldStop()) {
    VisitTheLessons();
    SeatTheBestCar();
    const Wallet* wallet = Managers::FindManager<Wallet>();
    const bool careerOpen = progress->Data().careerUnlocked && !career->AllRacesFinished();
    const int next = shopper.NextPrice();
    // Stuck on a rung and short of the next buy: earn it elsewhere, where this driver wins enough.
    const bool earnFirst = careerLossStreak >= 2 && next > 0 && next > wallet->softCurrency->Value();
    const int slot = BetSlot();
    bool raced = false;
    // A lesson's hand started this one (the career's first race).
    if (RaceUnderWay())
      raced = RaceManager::raceType == DefinedStrings::CareerRace ? RaceCareer() : RaceToResult() && CollectResult();
    else if (careerOpen && !earnFirst)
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
  return Finish();
}

JourneyRecord Journey::Finish() {
  partEnded.Reset();
  record.tutorial.popupsAnswered = follower.answered();
  record.tutorial.taps = follower.tapped();
  if (const TutorialManager* tutorial = Managers::FindManager<TutorialManager>())
    for (const auto& part : tutorial->tutorialParts)
      if (!tutorial->IsFinished() && !tutorial->IsPartFinished(part->name)) record.tutorial.unfinished.push_back(part->name);
  record.hoursPlayed = Hours();
  record.hoursWaited = waitedSeconds / 3600;
  if (const JourneyPoint end = Now(); record.timeline.empty() || record.timeline.back().hours < end.hours)
    record.timeline.push_back(end);
  return record;
}

}  // namespace td
