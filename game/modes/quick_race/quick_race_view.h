#pragma once
// The quick race menu: a slot-machine draw of a rival from the pool, the rival's card (name, car,
// car score, skill pips, length, reward) and the race button, which spends the race's energy and
// starts the drawn race. Built by BuildQuickRaceView into the menu scene, shown as the view
// "QuickRace".
//
// States: idle (draw button, race button off) -> drawing (the finding indicator flickers portraits)
// -> found (the card slides in, draw-again and race buttons on). Showing the view returns to idle
// but keeps the drawn entry for the next draw; hiding stops a draw in progress.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_sound.h"
#include "game/data/car_variables.h"
#include "game/modes/driver_portrait.h"
#include "game/shell/view.h"

namespace td {

class CarsManager;
class EnergyManager;
class QuickRaceData;
class QuickRaceManager;

class QuickRaceView : public View {
 public:
  // ---- Scene references ----
  QuickRaceManager* quickRaceManager = nullptr;
  EnergyManager* energyManager = nullptr;
  CarsManager* carsManager = nullptr;
  const CarDataVariable* selectedCar = nullptr;
  Ref<Button> raceButton, drawButton, drawAgainButton;
  Ref<Shape> raceButtonBkg;
  // The race button's look: index 0 while no rival is found, 1 once one is.
  glm::vec4 raceButtonColors[2] = {{0.35f, 0.38f, 0.42f, 1}, {0.24f, 0.86f, 0.52f, 1}};
  Ref<GameObject> findingOpponentParent;
  Ref<DriverPortrait> randomOpponentImage;
  std::vector<OpponentPortrait> allOpponentsSprites;  // flickered through while drawing
  Ref<Shape> glow;
  Ref<RectTransform> drawParent, opponentInfoParent;
  Ref<GameObject> drawButtonParent, drawAgainButtonParent;
  Ref<DriverPortrait> opponentImage;
  Ref<Label> opponentName, carName, carScore, raceLengthText, rewardsText;
  // Races the best run of the selected car at the drawn length (a quarter mile before a draw) as a
  // ghost; off without such a run.
  Ref<Button> ghostButton;
  Ref<Label> ghostLabel;
  std::vector<Ref<Shape>> skillImages;
  UISoundRef drawSound{"General", "draw"};
  UISoundRef opponentFoundSound{"General", "opponent found"};

  // ---- Tuning ----
  // Frame times added up over the flickers before the draw stops: at 60 frames a second, 30 flickers.
  float drawTime = 0.5f;
  // Draw progress 0..1 to the pause between two flickers (seconds, at most 0.5): the reels slow down.
  std::vector<glm::vec2> drawCurve = {{0, 0.03f}, {0.6f, 0.06f}, {0.85f, 0.14f}, {1, 0.3f}};

  // ---- Run-time state ----
  bool opponentFound = false;
  std::shared_ptr<QuickRaceData> randomOpponentRaceData;
  bool isTutorial = false;
  Event<> DrawComplete;

  // The tutorial's own rival: the next draw shows exactly this entry with its own length.
  void SetCustomRaceData(std::shared_ptr<QuickRaceData> raceData);
  void DrawButton();
  void RaceButton();
  void GhostButton();

  void OnShowStarted() override;
  void OnHideStarted() override;

 private:
  Routine Draw();
  void StartDraw();
  void FillOpponentInfo(QuickRaceData& race);
  void SetRaceButton(int look, bool usable);
  void SetDrawButtons(bool usable);
  float PauseAt(float progress) const;
  int GhostLength() const;
  void RefreshGhostButton();

  RoutineHandle drawRoutine;
  bool raceStarting = false;  // the race was paid for; a second tap before the scene goes does nothing
};

}  // namespace td
