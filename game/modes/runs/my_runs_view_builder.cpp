/*
 * Builds the view's node tree in code and wires it to MyRunsView. One node carries both the
 * framework's view component, which knows it by category and name, and the view itself, whose
 * fields are filled with the widgets as they are made. Texts that depend on the runs start empty;
 * the view writes them when it is shown. Button handlers only call the view's methods, so no state
 * lives here.
 */
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_view.h"
#include "game/modes/runs/my_runs_view.h"
#include "game/shell/palette.h"

namespace td {

namespace {

Label* Text(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 box,
            glm::vec2 at, bool bold, glm::vec4 color, TextAlign align = TextAlign::Left) {
  Label* l = ui::CreateLabel(parent, name, text, size, box, bold, color);
  l->align = align;
  // Each text stays on one line, so a long car name cannot wrap and break the row's fixed height.
  l->wrap = false;
  l->GetComponent<RectTransform>()->anchoredPosition = at;
  return l;
}

}  // namespace

MyRunsView* BuildMyRunsView(GameObject* parent) {
  RectTransform* root = ui::CreateStretched(parent, "MyRuns");
  GameObject* r = root->gameObject();
  auto* frameworkView = r->AddComponent<UIView>();
  frameworkView->viewCategory = "Menu";
  frameworkView->viewName = "MyRuns";
  // Starts hidden, since the rows have nothing to show until OnShowStarted reads the log.
  frameworkView->startHidden = true;
  auto* view = r->AddComponent<MyRunsView>();

  Text(r, "Title", "MY RUNS", 44, {800, 60}, {0, 345}, true, palette::text, TextAlign::Center);
  Text(r, "Subtitle", "Your best run with each car at each length", 24, {900, 36}, {0, 300}, false,
       palette::textDim, TextAlign::Center);

  // The list, left of centre.
  RectTransform* list = ui::CreateNode(r, "List", {820, 600}, {-420, -60});
  GameObject* l = list->gameObject();
  for (int i = 0; i < MyRunsView::kRowsPerPage; ++i) {
    // Rows are 74 high on a pitch of 86, leaving gaps of 12. The six centres run from 240 down to
    // -190, above the page buttons at -290.
    const float y = 240 - 86.0f * static_cast<float>(i);
    // The button has no text of its own; three labels placed on it serve as the row's columns.
    Button* button = ui::CreateButton(l, "Row" + std::to_string(i), "", {800, 74}, palette::panel, palette::panel);
    button->GetComponent<RectTransform>()->anchoredPosition = {0, y};
    MyRunsView::Row row;
    row.button = button;
    row.plate = button->GetComponent<Shape>();
    // The border width is set once here; Refresh then marks the selected row by colour alone,
    // using a fully transparent border for the others.
    if (Shape* plate = row.plate.get()) plate->borderWidth = 4;
    GameObject* b = button->gameObject();
    row.car = Text(b, "Car", "", 32, {380, 44}, {-190, 0}, true, palette::text);
    row.length = Text(b, "Length", "", 26, {170, 40}, {110, 0}, false, palette::textDim);
    row.time = Text(b, "Time", "", 32, {200, 44}, {280, 0}, true, palette::nitro, TextAlign::Right);
    // Rows must be added from top to bottom, because Refresh takes a row's place in this list as
    // its offset within the page.
    view->rows.push_back(row);
    // The slot number is captured by value but the page is read at the click, so the same button
    // picks index 2 on page 0 and index 8 on page 1. The view pointer is raw; the view sits on an
    // ancestor node of the button.
    button->onClick.Subscribe(button->SharedFromThis<Button>(), [view, i] {
      view->Select(view->page * MyRunsView::kRowsPerPage + i);
    });
  }
  // Shares the list area with the rows; Refresh shows it only when there are no runs, and then
  // every row is hidden.
  view->emptyLabel = Text(l, "Empty", "No runs yet: finish a race and it shows here", 30, {800, 50}, {0, 100}, false,
                          palette::textDim, TextAlign::Center);
  Button* previous = ui::CreateButton(l, "PreviousPage", "<", {100, 70}, palette::raised, palette::panel);
  previous->GetComponent<RectTransform>()->anchoredPosition = {-150, -290};
  // Stepping past either end needs no check here, as TurnPage clamps the page and Refresh disables
  // the button.
  previous->onClick.Subscribe(previous->SharedFromThis<Button>(), [view] { view->TurnPage(-1); });
  view->previousButton = previous;
  view->pageLabel = Text(l, "Page", "", 28, {160, 44}, {0, -290}, true, palette::textDim, TextAlign::Center);
  Button* next = ui::CreateButton(l, "NextPage", ">", {100, 70}, palette::raised, palette::panel);
  next->GetComponent<RectTransform>()->anchoredPosition = {150, -290};
  next->onClick.Subscribe(next->SharedFromThis<Button>(), [view] { view->TurnPage(1); });
  view->nextButton = next;

  // The selected run's slip, right of centre.
  Shape* slip = ui::CreatePanel(r, "Slip", {600, 520}, {420, -20});
  GameObject* s = slip->gameObject();
  view->slipTitle = Text(s, "Title", "", 30, {560, 44}, {0, 220}, true, palette::text, TextAlign::Center);
  // Eight slots, from y 160 down to -176 in steps of 48, limit how many slip lines can be shown.
  // Caption and value are added together, which keeps the two lists the same length as Refresh
  // needs.
  for (int i = 0; i < 8; ++i) {
    const float y = 160 - 48.0f * static_cast<float>(i);
    view->slipCaptions.push_back(Text(s, "Line" + std::to_string(i), "", 26, {280, 40}, {-120, y}, true, palette::textDim));
    view->slipValues.push_back(Text(s, "Value" + std::to_string(i), "", 30, {220, 40}, {150, y}, false, palette::text,
                                    TextAlign::Right));
  }

  Button* ghost = ui::CreateButton(r, "RaceGhostButton", "RACE GHOST", {440, 130}, palette::nitro,
                                   palette::nitro * glm::vec4(0.6f, 0.6f, 0.6f, 1));
  auto* rt = ghost->GetComponent<RectTransform>();
  // Anchor and pivot are both the bottom right corner, so the button keeps its 70 by 60 inset from
  // that corner whatever the size of the parent.
  rt->anchorMin = rt->anchorMax = {1, 0};
  rt->pivot = {1, 0};
  rt->anchoredPosition = {-70, 60};
  ghost->onClick.Subscribe(ghost->SharedFromThis<Button>(), [view] { view->RaceGhost(); });
  view->ghostButton = ghost;
  // The note starts empty and is written by Refresh, or by RaceGhost when the race is refused.
  view->ghostNote = Text(r, "GhostNote", "", 24, {700, 36}, {420, -315}, false, palette::nitro, TextAlign::Center);
  return view;
}

}  // namespace td
