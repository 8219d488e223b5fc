#pragma once
// "My runs" (the view "Menu"/"MyRuns"): the player's best run with each car at each length, a page
// of rows at a time, the selected run's time slip beside them, and "RACE GHOST", which races that
// run's ghost with the car (free, no pay). A car no longer in the garage keeps its row, but its
// ghost cannot be raced. Read from the race log each time the view shows.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "game/modes/runs/race_log.h"
#include "game/shell/view.h"

namespace td {

class MyRunsView : public View {
 public:
  static constexpr int kRowsPerPage = 6;

  struct Row {
    Ref<Button> button;
    Ref<Shape> plate;
    Ref<Label> car, length, time;
  };
  std::vector<Row> rows;
  Ref<Label> emptyLabel, pageLabel, slipTitle, ghostNote;
  std::vector<Ref<Label>> slipCaptions, slipValues;
  Ref<Button> ghostButton, previousButton, nextButton;

  // What the view shows: the best runs by car, then length.
  std::vector<LoggedRun> bests;
  int page = 0;
  int selected = 0;  // index into bests

  void OnShowStarted() override;
  void Select(int index);
  void TurnPage(int by);
  void RaceGhost();

 private:
  void Refresh();
};

// "Menu"/"MyRuns" under `parent`.
MyRunsView* BuildMyRunsView(GameObject* parent);

}  // namespace td
