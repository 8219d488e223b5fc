/*
 * Runs the result screen from opening to payout. OnShowStarted fills the panels and lets the step
 * for the race type set rewards, restart cost and buttons; OnShowFinished then chains the tally.
 * The coin total is summed while that sequence is being built, so it is complete before the first
 * number moves. A button pays it out, through CollectAndHide or, between two races of a tournament
 * phase, directly, and the collected flag keeps a second press from paying again.
 */
#include "game/modes/result/race_result_view.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_sound.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/car_data.h"
#include "game/data/currency.h"
#include "game/data/currency_flight.h"
#include "game/data/energy_manager.h"
#include "game/data/progress_manager.h"
#include "game/data/rewards_manager.h"
#include "game/data/store_opener.h"
#include "game/data/wallet.h"
#include "game/modes/bracket/bracket_mode.h"
#include "game/modes/popup_utils.h"
#include "game/modes/quick_race/quick_race_data.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/modes/result/result_mode_links.h"
#include "game/modes/result/time_slip_page.h"
#include "game/modes/runs/ghost_mode.h"
#include "game/modes/runs/race_log.h"
#include "game/shell/palette.h"
#include "game/shell/utils.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/race_flow_links.h"
#include "game/race/race_manager.h"

namespace td {

namespace {

// Time scales for the whole tally: at 3 its opening pause of 0.3 lasts 0.1 seconds, at 6 half of
// that.
constexpr float kTallySpeed = 3;
constexpr float kFastTallySpeed = 6;

// This and Set below accept an unassigned reference, so a scene may leave out parts of the screen.
void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Set(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Tick() { UISound::Play("General", "draw"); }

// Counts a label from one whole number to another.
Tween CountUp(const Ref<Label>& label, int from, int to, float duration) {
  // The callback keeps its own reference to the label. The sound hangs on OnStart because the
  // tween is created well before its turn in the sequence comes.
  return Tweens::Value<int>(from, to, duration, [label](int value) { Set(label, std::to_string(value)); })
      .OnStart(Tick);
}

Tween Pulse(GameObject& object) {
  return TweenScale(*object.GetComponent<RectTransform>(), 1.1f, 0.2f).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

// ---- Show started: the mode's step and the fixed amounts ----

void RaceResultView::OnShowStarted() {
  // The buttons stay away until the tally's last callback brings them back.
  HideButtons();
  // Scaled to nothing here and popped up by OnShowFinished, which skips that step on a draw, so a
  // draw shows no winner sign.
  if (winnerParent) winnerParent->localScale = glm::vec2(0);
  const std::string& type = RaceManager::raceType;
  // Without a race there is nothing to have won, whatever an earlier race left in the flag.
  isLocalPlayerWinner = RaceManager::currentRaceData && RaceManager::isLocalPlayerWinner;
  if (!RaceManager::currentRaceData || !RaceManager::raceStats.isRaceFinished)
    Log::Warning("RaceResultView: shown without a finished race; only what the race left is paid");
  if (tournamentResultPanel) {
    tournamentResultPanel->gameObject()->SetActive(type == DefinedStrings::TournamentRace);
    if (type == DefinedStrings::TournamentRace) tournamentResultPanel->Fill();
  }
  if (playerResultPanel && selectedCarForRace) playerResultPanel->SetPlayerPanel(*selectedCarForRace);
  if (opponentResultPanel) opponentResultPanel->SetOpponentPanel();

  const RaceStats& stats = RaceManager::raceStats;
  // Both drivers rolling over is what counts as a draw: no highlights, no winner's panel, and in a
  // betting race the stake comes back.
  isDraw = stats.playerRollovered && stats.opponentRollovered;
  isLastRace = true;
  showEndCareerPopup = false;
  SetActive(bkgImage, true);
  SetActive(fadeParent, false);
  if (winnerParent) winnerParent->anchoredPosition.x = isLocalPlayerWinner ? playerWinnerPos : opponentWinnerXPos;
  if (resultLabel) resultLabel->gameObject()->SetActive(false);
  Set(greenButtonLabel, "CONTINUE");
  // The generic bonus has to be set before the step for the race type runs: the quick race and
  // bracket steps may replace it, and the ghost step sets it to 0.
  raceBonusValue = isLocalPlayerWinner && rewardsManager ? rewardsManager->raceBonus : 0;
  paysNothing = false;
  // Goes before the steps because GhostStep adds its terms below this note and BracketStep writes
  // its verdict over it.
  NoteBestRun();

  if (type == DefinedStrings::CareerRace)
    CareerStep();
  else if (type == DefinedStrings::BettingRace)
    BetStep();
  else if (type == DefinedStrings::TournamentRace)
    TournamentStep();
  else if (type == DefinedStrings::QuickRace)
    QuickRaceStep();
  else if (type == GhostMode::kRaceType)
    GhostStep();
  else if (type == BracketMode::kRaceType)
    BracketStep();
  else if (raceTypeLabel)
    raceTypeLabel->SetText(type);

  // The cost comes from the step above, so this text cannot be set earlier.
  Set(restartEnergyText, std::to_string(energyForRestart) + "x");
  SetActive(xpParent, false);
  SetActive(gemsParent, false);
  SetActive(cashParent, false);
  Set(totalCashLabel, "0");

  ResultModeLinks& links = ResultModeLinks::Get();
  const char* introduction = nullptr;
  // IntroduceOnce is asked last in the condition, so a race of another type does not reach it.
  if (type == DefinedStrings::BettingRace && links.IntroduceOnce && links.IntroduceOnce("BetRaceResult"))
    introduction = isLocalPlayerWinner ? "Nice win: your stake came back twice over! Challenge more drivers for cash "
                                         "to spend on upgrades and new cars."
                                       : "That one got away. Don't worry, you'll get them next time!";
  // isLastRace was settled by TournamentStep, so this text waits for the end of the phase and is
  // not asked for between its races.
  if (type == DefinedStrings::TournamentRace && isLastRace && links.IntroduceOnce &&
      links.IntroduceOnce("TournamentResult"))
    introduction = isTournamentWon
                       ? "What a phase! <b>Keep on driving</b>: more phases are up ahead, and winning them all takes "
                         "the big prize."
                       : "Tough phase! <b>Upgrade your car</b> and come back when you're ready. The tournament will "
                         "wait for you.";
  if (introduction) ShowIntroduction(introduction);
}

void RaceResultView::ShowIntroduction(const std::string& text) {
  UIPopup* intro = UIPopup::GetPopup(PopupName(TutorialPopup::TapToContinue));
  if (!intro) return;
  const PopupCharacter& parker = PopupCharacter::Parker();
  intro->SetLabelsTexts({parker.name, parker.title, text});
  intro->SetImagesSprites({parker.icon, PopupUtils::GetCharacterSprite(parker, TutorialPopup::TapToContinue)});
  intro->SetButtonsLabels({"OK"});
  intro->Show();
}

void RaceResultView::CareerStep() {
  ResultModeLinks& links = ResultModeLinks::Get();
  showRestartButton = !isLocalPlayerWinner;
  energyForRestart = links.CareerRaceEnergyCost();
  Set(raceTypeLabel, DefinedStrings::CareerRace);
  Set(raceTypeCashBarLabel, "CAREER REWARD");
  // BookCareerWin is called for a win alone. On a loss, or with the link unset, XP, coins and the
  // end-of-career popup flag stay as they were.
  if (!isLocalPlayerWinner || !links.BookCareerWin) return;
  const ResultModeLinks::CareerWin win = links.BookCareerWin();
  showEndCareerPopup = win.allRacesFinished;
  xpToAdd = win.xp;
  coinsForRace = win.soft;
}

void RaceResultView::BetStep() {
  ResultModeLinks& links = ResultModeLinks::Get();
  showRestartButton = false;
  Set(raceTypeLabel, DefinedStrings::BettingRace);
  Set(raceTypeCashBarLabel, "BET REWARD");
  if (!isLocalPlayerWinner) return;
  // Pays the stake twice over: a bet of 100 makes 200 coins.
  coinsForRace = 2 * links.CurrentBet();
  CallLink(links.LockBetDriver);
}

void RaceResultView::TournamentStep() {
  ResultModeLinks& links = ResultModeLinks::Get();
  const RaceFlowLinks& flow = RaceFlowLinks::Get();
  Set(raceTypeLabel, DefinedStrings::TournamentRace);
  Set(raceTypeCashBarLabel, "TOURNAMENT REWARD");
  energyForRestart = links.TournamentRaceEnergyCost();
  showRestartButton = false;
  const std::vector<std::string> results = flow.TournamentPhaseResults(flow.TournamentPhaseIndex());
  // A forced quit ends the phase even if some of its races were not played.
  bool over = RaceManager::forceQuit;
  int wins = 0;
  bool anyNotPlayed = false;
  // The phase is over once no race is left unplayed, and more than one win takes it. Won, lost,
  // not played goes on to the next race; won, lost, won ends the phase with two wins and the
  // prize.
  for (const std::string& r : results) {
    if (r == DefinedStrings::RaceNotPlayed) anyNotPlayed = true;
    if (r == DefinedStrings::RaceWon) ++wins;
  }
  if (!anyNotPlayed) over = true;
  if (over) {
    CallLink(links.ResetPhaseRaceIndex);
    isTournamentWon = wins > 1;
    if (isTournamentWon) {
      if (links.currentPhasePrize) {
        const ResultModeLinks::PhasePrize prize = links.currentPhasePrize();
        coinsForRace = prize.soft;
        gemsToAdd = prize.gems;
      }
      // The phase moves on when its prize is paid (CollectAndHide), so a save in between never
      // holds the one without the other.
    }
    showRestartButton = !isTournamentWon;
    if (resultLabel) {
      resultLabel->gameObject()->SetActive(true);
      resultLabel->SetText(isTournamentWon ? "YOU WIN TOURNAMENT!" : "YOU LOSE TOURNAMENT!");
      resultLabel->color = isTournamentWon ? winColor : loseColor;
    }
  } else {
    // Moves on to the next race while this screen is still open, so the scene restart behind the
    // green button finds it selected.
    CallLink(links.SetNextRace);
  }
  // Decides what the green button does: collect and leave after the last race, or pay the coins
  // and restart the scene before the next one.
  isLastRace = over;
  SetActive(bkgImage, over);
  SetActive(fadeParent, !over);
}

void RaceResultView::QuickRaceStep() {
  showRestartButton = !isLocalPlayerWinner;
  energyForRestart = quickRaceManager ? quickRaceManager->raceEnergyCost : 1;
  Set(raceTypeLabel, DefinedStrings::QuickRace);
  if (!isLocalPlayerWinner) return;
  // The reward belongs to the derived race entry. If the current race is of another kind, the cast
  // gives null and raceBonusValue keeps the generic bonus set in OnShowStarted.
  if (auto* race = dynamic_cast<QuickRaceData*>(RaceManager::currentRaceData.get()))
    raceBonusValue = race->cashReward;
  else
    Log::Warning("RaceResultView: a quick race without its quick race entry pays the generic race bonus");
}

void RaceResultView::NoteBestRun() {
  const std::shared_ptr<CarData> car = selectedCarForRace ? selectedCarForRace->Value() : nullptr;
  const RaceData* race = RaceManager::currentRaceData.get();
  if (!noteLabel) return;
  // Colour and text are reset ahead of the early returns below, so a race without a best run does
  // not show the note of an earlier one.
  noteLabel->color = palette::textDim;
  noteLabel->SetText("");
  if (!car || !race || RaceManager::raceType == DefinedStrings::Tutorial) return;
  const RaceLog& log = RaceLog::Current();
  const LoggedRun* best = log.Best(car->carAssetKey, race->raceLength);
  if (!best) return;
  // Compares addresses, not times: best points into the log's own list, so it is this race's run
  // only if it is the last entry. The run therefore has to be logged before this screen opens.
  const bool thisOne = !log.Runs().empty() && &log.Runs().back() == best;
  const std::string at = std::string(" at ") + RaceLengthLabel(race->raceLength);
  if (thisOne) {
    noteLabel->color = palette::good;
    noteLabel->SetText("New best run with this car" + at + ": " + Utils::GetTimeString_Thousandths(*best->elapsedTime) + " s");
  } else {
    noteLabel->SetText("Best run with this car" + at + ": " + Utils::GetTimeString_Thousandths(*best->elapsedTime) + " s");
  }
}

void RaceResultView::GhostStep() {
  // Makes AppendReward return at once, so the tally adds no coins, not even for perfect shifts or
  // nitro.
  paysNothing = true;
  showRestartButton = false;
  raceBonusValue = 0;
  Set(raceTypeLabel, GhostMode::kRaceType);
  if (resultLabel) {
    resultLabel->gameObject()->SetActive(true);
    resultLabel->SetText(isLocalPlayerWinner ? "GHOST BEATEN!" : "THE GHOST WAS QUICKER");
    resultLabel->color = isLocalPlayerWinner ? winColor : loseColor;
  }
  if (noteLabel) {
    // Beating the ghost made this run the best; the note above already says so.
    const std::string terms = std::string(GhostMode::kTerms) + " in a ghost race.";
    noteLabel->SetText(noteLabel->text.empty() ? terms : noteLabel->text + "\n" + terms);
  }
}

void RaceResultView::BracketStep() {
  showRestartButton = !isLocalPlayerWinner;
  // Bracket races have no price of their own here and use the quick race's energy cost.
  energyForRestart = quickRaceManager ? quickRaceManager->raceEnergyCost : 1;
  Set(raceTypeLabel, "BRACKET RACE");
  const BracketRaceData* race = BracketMode::Current();
  if (race && noteLabel) {
    const RaceStats& stats = RaceManager::raceStats;
    const BracketDriver player = BracketMode::PlayerOf(*race, stats);
    const BracketDriver rival = BracketMode::RivalOf(*race, stats);
    // This verdict feeds the note and its colour; the reward below goes by isLocalPlayerWinner.
    const BracketVerdict verdict = JudgeBracket(player, rival, RivalStartOffset(race->playerDialIn, race->rivalDialIn));
    noteLabel->SetText(ExplainBracket(verdict, player, rival));
    noteLabel->color = verdict.playerWins ? palette::good : palette::bad;
  }
  // Raced from the bracket menu the entry carries its rival's reward; without one the generic bonus.
  if (isLocalPlayerWinner && race && race->cashReward > 0) raceBonusValue = race->cashReward;
}

// ---- Show finished: the tally ----

void RaceResultView::OnShowFinished() {
  const RaceStats& stats = RaceManager::raceStats;
  Sequence s = Tweens::NewSequence();
  s.AppendInterval(0.3f);
  DriverResultPanel* player = playerResultPanel.get();
  DriverResultPanel* rival = opponentResultPanel.get();
  if (player && rival) {
    // Times count up only for a driver who got to the finish, which leaves "rolled over" or "fail
    // start" standing. If both finished, the two counts run side by side.
    if (stats.playerFinishSpeed > 0) {
      s.Append(player->GetRaceTimeTween());
      if (!stats.opponentRollovered) s.Join(rival->GetRaceTimeTween());
    } else if (!stats.opponentRollovered) {
      s.Append(rival->GetRaceTimeTween());
    }
    if (!isDraw) {
      s.Append(player->GetHighlightStatSequence());
      s.Join(rival->GetHighlightStatSequence());
      if (winnerParent) s.Append(TweenScale(*winnerParent, 1, 0.2f).SetEase(Ease::OutBack));
      DriverResultPanel* winner = isLocalPlayerWinner ? player : rival;
      // SetWinner is called while the sequence is built, so the background is already active but
      // transparent until its fade plays. The IsActive test covers a panel without a background.
      if (Tween glow = winner->SetWinner(); glow.IsActive()) s.Join(glow);
    }
  }
  AppendReward(s);
  // Comes after the reward steps, so the buttons appear once the counting is done. The flag
  // showRestartButton is read when this plays, so a change made by DoNotShowRestartButton before
  // then still counts.
  s.AppendCallback([this] {
    if (!isLocalPlayerWinner && hints) hints->Show();
    Set(greenButtonLabel, "CONTINUE");
    if (speedUpButton) speedUpButton->gameObject()->SetActive(false);
    SetActive(greenButtonParent, true);
    SetActive(redButtonParent, showRestartButton);
    SetActive(detailsButtonParent, true);
  });
  if (greenButtonParent) s.Append(Pulse(*greenButtonParent));
  if (showRestartButton && redButtonParent) s.Join(Pulse(*redButtonParent));
  // Runs on unscaled time, so a slowed or stopped game clock does not hold up the tally.
  s.SetTimeScale(kTallySpeed).SetUnscaled();
  // Kept so that SpeedUpSequence can change its speed and CollectAndHide can complete it;
  // sequenceSet tells that there is one.
  showSequence = s;
  sequenceSet = true;
}

// Raises the total now and appends the count that will show it. From 0, adding 150 and then 100
// gives counts from 0 to 150 and from 150 to 250, so the calls must be made in the order the bars
// appear.
void RaceResultView::Add(Sequence& s, int amount) {
  const int from = coinsToAdd;
  coinsToAdd += amount;
  s.Append(CountUp(totalCashLabel, from, coinsToAdd, 0.1f));
}

// A bonus counts even if its bar is missing from the scene. With pays false the bar still slides
// in but the total does not change. A multiplier of 3 and cash of 50 add 150.
void RaceResultView::AppendBar(Sequence& s, BonusCashBar* bar, int multiplier, int cash, bool pays) {
  if (bar) s.Append(bar->GetShowBarSequence(multiplier, cash));
  if (pays) Add(s, multiplier * cash);
}

void RaceResultView::AppendReward(Sequence& s) {
  if (paysNothing) return;
  const RaceStats& stats = RaceManager::raceStats;
  const std::string& type = RaceManager::raceType;
  const int perfectShiftBonus = rewardsManager ? rewardsManager->perfectShiftBonus : 0;
  const int nitroBonus = rewardsManager ? rewardsManager->nitroBonus : 0;
  const int perfectStartBonus = rewardsManager ? rewardsManager->perfectStartBonus : 0;
  // Resets the bars before their sequences are built, so that each slides in from its hidden
  // place.
  for (BonusCashBar* bar : {perfectShiftsCashBar.get(), nitroBonusCashBar.get(), raceRewardCashBar.get(),
                            perfectStartCashBar.get(), raceTypeRewardCashBar.get(), betReturnRewardCashBar.get()})
    if (bar) bar->ResetBar();

  s.AppendCallback([this] { SetActive(cashParent, true); });
  AppendBar(s, perfectShiftsCashBar.get(), stats.perfectShifts, perfectShiftBonus,
            stats.perfectShifts * perfectShiftBonus > 0);
  s.AppendInterval(0.15f);
  // Nitro pays one bonus however much of it was used, unlike perfect shifts, which pay for each
  // one.
  const bool nitro = stats.usedNitro > 0;
  AppendBar(s, nitroBonusCashBar.get(), nitro ? 1 : 0, nitroBonus, nitro);
  s.AppendInterval(0.15f);
  AppendBar(s, raceRewardCashBar.get(), isLocalPlayerWinner ? 1 : 0, raceBonusValue, isLocalPlayerWinner);
  s.AppendInterval(0.15f);
  const bool perfectStart = stats.startType == StartType::Perfect;
  AppendBar(s, perfectStartCashBar.get(), perfectStart ? 1 : 0, perfectStartBonus, perfectStart);
  s.AppendInterval(0.15f);
  // Quick and bracket races carry their own reward in raceBonusValue, already counted by the race
  // reward bar, so they get no second bar.
  if (type != DefinedStrings::QuickRace && type != BracketMode::kRaceType)
    AppendBar(s, raceTypeRewardCashBar.get(), 1, coinsForRace, coinsForRace > 0);
  if (type == DefinedStrings::BettingRace && isDraw) {
    // Gives back the stake once, where a win would have paid it twice.
    const int stake = ResultModeLinks::Get().CurrentBet();
    AppendBar(s, betReturnRewardCashBar.get(), 1, stake, true);
  }
  // The gem and XP counts are for display; CollectAndHide pays from gemsToAdd and xpToAdd
  // themselves.
  if (gemsToAdd > 0) {
    s.AppendCallback([this] {
      Set(gemsLabel, "0");
      SetActive(gemsParent, true);
    });
    s.Append(CountUp(gemsLabel, 0, gemsToAdd, 0.2f));
  }
  if (xpToAdd > 0) {
    s.AppendCallback([this] {
      Set(xpLabel, "0");
      SetActive(xpParent, true);
    });
    s.Append(CountUp(xpLabel, 0, xpToAdd, 0.2f));
  }
}

void RaceResultView::SpeedUpSequence() {
  // Without a tally under way there is nothing to speed up, and showSequence has not been
  // assigned.
  if (!sequenceSet) return;
  if (speedUpButton) speedUpButton->gameObject()->SetActive(false);
  showSequence.SetTimeScale(kFastTallySpeed);
}

// ---- The buttons ----

void RaceResultView::OnClickGreenButton() {
  if (collected) return;
  if (isLastRace) {
    CollectAndHide(true);
    return;
  }
  // Between two races of a tournament phase: the race scene reloads with the next race.
  collected = true;
  HideButtons();
  // Pays the coins of this race alone; gems and the phase prize belong to the last race, which
  // goes through CollectAndHide.
  if (coinsToAdd > 0 && wallet) wallet->AddCurrency(coinsToAdd, Currency::Soft);
  if (popup) popup->Hide();
  if (GameManager* race = GameManager::Instance()) race->Restart();
}

void RaceResultView::OnClickRedButton() {
  if (collected) return;
  // The reward is collected before energy is checked, so a player who is sent to the store for
  // lack of energy has already been paid.
  CollectAndHide(false);
  // Spends the energy as part of the test, so a restart below is already paid for. A missing
  // energy manager is treated like too little energy.
  if (!energyManager || !energyManager->TrySpendEnergy(energyForRestart)) {
    Log::Info("RaceResultView: not enough energy to race again; opening the store");
    StoreOpener::Open(StoreTab::Energy);
    return;
  }
  if (RaceManager::raceType != DefinedStrings::TournamentRace) {
    RaceManager::RestartRace(true);
    return;
  }
  // A tournament is run again from the first race of the phase, not from the race just lost. The
  // phase has to be reset before its first race is started.
  ResultModeLinks& links = ResultModeLinks::Get();
  CallLink(links.ResetCurrentPhase);
  CallLink(links.StartFirstRaceOfPhase);
}

void RaceResultView::CollectAndHide(bool instant) {
  if (collected) return;
  // Set before anything is paid, so a second call during the payout returns at the top.
  collected = true;
  // Whatever the tally has still to count is counted now, so the whole amount is paid in this call.
  if (showSequence.IsActive()) showSequence.Complete();
  // Follows Complete because finishing the tally may run the callback that shows the buttons.
  HideButtons();
  if (progressManager) progressManager->AddExperience(xpToAdd);
  RaceManager::raceStarted = false;
  // The icons fly from the button to the top bar on a canvas of their own, so they need not wait for
  // the screen; the balances change through the wallet.
  const glm::vec3 from(greenButton ? greenButton->GetComponent<RectTransform>()->canvasPosition() : glm::vec2(0), 0);
  if (gemsToAdd > 0) {
    CurrencyFlight::Requested.Invoke(from, 10, Currency::Premium);
    if (wallet) wallet->AddCurrency(gemsToAdd, Currency::Premium);
  }
  if (coinsToAdd > 0) {
    CurrencyFlight::Requested.Invoke(from, 10, Currency::Soft);
    if (wallet) wallet->AddCurrency(coinsToAdd, Currency::Soft);
  }
  if (gemsToAdd > 0 || coinsToAdd > 0)
    UISound::Play("General", "enough currency");
  if (RaceManager::raceType == DefinedStrings::TournamentRace && isLastRace && isTournamentWon)
    CallLink(ResultModeLinks::Get().IncreasePhase);
  // Reported for a win, a loss and a draw alike, and placed here because BetStep and AppendReward
  // had to read the current bet first.
  if (RaceManager::raceType == DefinedStrings::BettingRace) CallLink(ResultModeLinks::Get().BetRaceFinished);
  // Paying is finished by now and only the hiding is put off: by 0 from the green button and by
  // 300 from the red one. The end-of-career popup follows the hide so that it does not open under
  // this screen.
  InvokeRealtime(instant ? 0 : 300, [this] {
    if (popup) popup->Hide();
    if (showEndCareerPopup) PopupUtils::ShowEndCareerPopup();
  });
}

// Covers the three button groups; the speed-up button is switched off separately.
void RaceResultView::HideButtons() {
  SetActive(greenButtonParent, false);
  SetActive(redButtonParent, false);
  SetActive(detailsButtonParent, false);
}

void RaceResultView::OnHideFinished() { Hidden.Invoke(); }

void RaceResultView::OpenDetails() {
  if (timeSlipPage) timeSlipPage->Open();
}

void RaceResultView::DoNotShowRestartButton() { StartRoutine(WaitForShowThenHideRestart()); }

// Waits frame by frame for the popup to be visible, because the step run by OnShowStarted sets
// showRestartButton itself and would overwrite a value cleared earlier. Without a popup the flag
// is cleared at once.
Routine RaceResultView::WaitForShowThenHideRestart() {
  while (popup && !popup->IsVisible()) co_await NextFrame();
  showRestartButton = false;
}

}  // namespace td
