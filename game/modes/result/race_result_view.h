#pragma once
// The result screen of every race mode, the popup "ResultPopup": the two drivers compared, an
// animated tally of the race's cash bonuses with their multipliers and the mode's own reward, then
// "CONTINUE" (collect) and, where the mode allows it, the red button (collect and race again for
// energy). Collecting pays cash, gems and experience at once and clears the race's started mark,
// so the menus do not show the screen again; nothing is paid before that. The "DETAILS" button
// opens the time slip of both drivers. Built by the "ResultPopup" template (RegisterResultPopup),
// afresh each time it is shown.
//
// States: shown (the mode's step done, the amounts fixed) -> tally playing (speed-up possible) ->
// buttons offered -> collected and hiding (or, between two races of a tournament phase, paid and
// reloading the race) -> hidden (Hidden raised).
#include "game/data/car_variables.h"
#include "engine/core/event.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_popup.h"
#include "game/modes/result/bonus_cash_bar.h"
#include "game/modes/result/driver_result_panel.h"
#include "game/modes/result/race_result_hints.h"
#include "game/modes/result/tournament_result_panel.h"

namespace td {

class EnergyManager;
class ProgressManager;
class QuickRaceManager;
class RewardsManager;
class TimeSlipPage;
class Wallet;

class RaceResultView : public Component {
 public:
  // ---- Scene references ----
  QuickRaceManager* quickRaceManager = nullptr;
  EnergyManager* energyManager = nullptr;
  ProgressManager* progressManager = nullptr;
  RewardsManager* rewardsManager = nullptr;
  Wallet* wallet = nullptr;
  const CarDataVariable* selectedCarForRace = nullptr;
  Ref<UIPopup> popup;
  Ref<RaceResultHints> hints;
  Ref<DriverResultPanel> playerResultPanel, opponentResultPanel;
  Ref<TournamentResultPanel> tournamentResultPanel;
  Ref<TimeSlipPage> timeSlipPage;

  // ---- Widgets ----
  Ref<Label> raceTypeLabel, raceTypeCashBarLabel, resultLabel;
  // Under the drivers: the best run with this car and length, or what decided a ghost or bracket race.
  Ref<Label> noteLabel;
  Ref<RectTransform> winnerParent;
  Ref<GameObject> bkgImage, fadeParent;
  Ref<BonusCashBar> perfectShiftsCashBar, nitroBonusCashBar, raceRewardCashBar, perfectStartCashBar,
      raceTypeRewardCashBar, betReturnRewardCashBar;
  Ref<GameObject> cashParent, gemsParent, xpParent;
  Ref<Label> totalCashLabel, gemsLabel, xpLabel;
  Ref<GameObject> greenButtonParent, redButtonParent, detailsButtonParent;
  Ref<Label> greenButtonLabel, restartEnergyText;
  Ref<Button> greenButton, redButton, speedUpButton;
  glm::vec4 winColor{0.24f, 0.86f, 0.52f, 1};
  glm::vec4 loseColor{1.0f, 0.3f, 0.31f, 1};

  static constexpr float playerWinnerPos = -153;
  static constexpr float opponentWinnerXPos = 447;

  // ---- Per showing (all start at zero or false) ----
  bool isLocalPlayerWinner = false;
  bool isDraw = false;
  int coinsForRace = 0;
  int coinsToAdd = 0;
  int gemsToAdd = 0;
  int xpToAdd = 0;
  int raceBonusValue = 0;
  int energyForRestart = 0;
  bool isLastRace = false;
  bool isTournamentWon = false;
  bool showRestartButton = false;
  bool showEndCareerPopup = false;
  bool sequenceSet = false;
  bool paysNothing = false;  // a ghost race: no tally at all
  Sequence showSequence;

  // Raised whenever a result screen has finished hiding.
  static inline Event<> Hidden;

  void OnShowStarted();
  void OnShowFinished();
  void OnHideFinished();
  void OnClickGreenButton();
  void OnClickRedButton();
  void SpeedUpSequence();
  void OpenDetails();
  // The tutorial's: once the popup has finished showing, the red button is not offered.
  void DoNotShowRestartButton();

 private:
  void CareerStep();
  void BetStep();
  void TournamentStep();
  void QuickRaceStep();
  void GhostStep();
  void BracketStep();
  // The best run of the car raced at this length, from the race log.
  void NoteBestRun();
  void AppendReward(Sequence& s);
  void Add(Sequence& s, int amount);
  void AppendBar(Sequence& s, BonusCashBar* bar, int multiplier, int cash, bool pays);
  void CollectAndHide(bool instant);
  void HideButtons();
  void ShowIntroduction(const std::string& text);
  Routine WaitForShowThenHideRestart();

  bool collected = false;
};

}  // namespace td
