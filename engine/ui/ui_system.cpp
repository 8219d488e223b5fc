/*
 * Walks the node trees of the active canvases in sort order and uses that one traversal for
 * layout, drawing and hit testing. Walk sets up each canvas and Visit recurses, handing matrix,
 * rect, alpha and clip down to the children; the output is a draw list, a list of hits, or both.
 * RoutePointer searches those hits from the top and keeps one Pointer record per id from the press
 * to the release, so later events go to the nodes chosen at the press. LayOut repeats only the
 * layout part of Visit, so a change to the layout conditions in one has to be made in the other.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_work.h"
#include "engine/ui/selectable.h"
#include "engine/ui/show_hide.h"
#include "engine/ui/ui_node_parts.h"

namespace td {

UISystem& UISystem::Get() {
  Engine& e = Engine::Current();
  if (UISystem* ui = e.GetSystem<UISystem>()) return *ui;
  Input::Get();
  return *e.AddSystem(std::make_unique<UISystem>());
}

UISystem* UISystem::Find() { return Engine::Exists() ? Engine::Current().GetSystem<UISystem>() : nullptr; }

void UISystem::SetScreen(glm::vec2 windowPixels) {
  // Each side is kept at one pixel or more, so a 0 x 0 window is stored as 1 x 1.
  screen = glm::max(windowPixels, glm::vec2(1.0f));
  // The safe area follows the window until SetSafeArea has been called; from then on a resize
  // leaves it alone.
  if (!customSafeArea) safe = {0, 0, screen.x, screen.y};
}

void UISystem::SetSafeArea(glm::vec4 pixels) {
  safe = pixels;
  customSafeArea = true;
}

void UISystem::AddCanvas(Canvas* c) {
  for (auto& r : canvases)
    if (r.get() == c) return;
  canvases.emplace_back(c);
}

void UISystem::RemoveCanvas(Canvas* c) {
  // Entries whose canvas is already gone are dropped in the same sweep.
  std::erase_if(canvases, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

std::vector<Canvas*> UISystem::canvasesInOrder() const {
  std::vector<Canvas*> out;
  for (auto& r : canvases)
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  // The sort is stable, so canvases with equal sortOrder keep the order in which they were added,
  // and with it their drawing order.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

// ---- Walk: one pass over every canvas in draw order, for layout, drawing and hits ----

namespace {
// A cached part, unless it has been destroyed since the parts were found.
template <class T>
T* Live(T* part) {
  return part && !part->destroyed() ? part : nullptr;
}

// Returns min x, min y, max x, max y. All four corners are mapped because a rotation or the y flip
// can make any of them the extreme one; a 100 x 100 rect turned by 45 degrees gives a box about
// 141 wide.
glm::vec4 ScreenBounds(const glm::mat3& toScreen, const UIRect& r) {
  const glm::vec2 corners[4] = {r.min, {r.max().x, r.min.y}, r.max(), {r.min.x, r.max().y}};
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const glm::vec2& c : corners) {
    const glm::vec2 p = ui::Apply(toScreen, c);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x, hi.y};
}

// Rects that don't overlap give a minimum above the maximum: x ranges 0..10 and 20..30 become
// 20..10, which no point passes in FindHit.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}
}  // namespace

void UISystem::Walk(DrawList* list, std::vector<Hit>* hits) const {
  for (Canvas* canvas : canvasesInOrder()) {
    // Canvas y runs up from the bottom and window y down from the top, hence the negative scale
    // and the shift by the window height. At height 1080 and scale 2, canvas y 100 lands on window
    // y 1080 - 200 = 880.
    WalkPass pass{list, hits, canvas, canvas->scaleFactor(), canvas->size(),
                  ui::Translate({0, screen.y}) * ui::Scale({canvas->scaleFactor(), -canvas->scaleFactor()})};
    const WalkState root{glm::mat3(1.0f), UIRect{}, 1.0f, true, false, glm::vec4(0.0f)};
    Visit(pass, *canvas->gameObject(), root, true);
  }
}

// A return before the loop over the children drops the whole subtree from layout, drawing and
// hits. A parent's graphics come before its children's, so children lie on top.
void UISystem::Visit(const WalkPass& pass, GameObject& go, const WalkState& parent, bool isRoot) const {
  if (!go.activeSelf() || go.destroyed()) return;
  RectTransform* rt = go.GetComponent<RectTransform>();
  if (!rt) return;
  UINodeParts& parts = rt->parts;
  parts.Update(go);
  // Applied before the rect is taken, so what it changes on the node counts in this same pass.
  if (SafeArea* sa = Live(parts.safeArea)) sa->Apply();
  WalkState st = parent;
  glm::mat3 local;
  if (isRoot) {
    local = pass.canvas->RootMatrix();
    st.rect = pass.canvas->RootRect();
    st.toCanvas = local;
  } else {
    local = rt->LocalMatrix(parent.rect);
    st.rect = rt->RectIn(parent.rect);
    if (UIShowHide* sh = Live(parts.showHide); sh && sh->isActiveAndEnabled()) {
      if (sh->IsHidden()) return;
      local = local * sh->TransitionMatrix(pass.canvasSize);
      st.alpha *= sh->TransitionAlpha();
      // A node in the middle of a transition is still drawn, but it and everything below it take
      // no hits.
      if (!sh->IsVisible()) st.blocks = false;
    }
    st.toCanvas = parent.toCanvas * local;
  }
  glm::vec4 tint(1.0f);
  if (Selectable* sel = Live(parts.selectable); sel && sel->enabled()) {
    tint = sel->CurrentTint();
    // The scale goes into the matrix the children inherit, while the tint stays with this node's
    // own graphics.
    if (const float k = sel->CurrentScale(); k != 1.0f) st.toCanvas = st.toCanvas * ui::Scale(glm::vec2(k));
  }
  if (CanvasGroup* cg = Live(parts.group); cg && cg->enabled()) {
    st.alpha *= cg->alpha;
    if (!cg->blocksRaycasts) st.blocks = false;
  }
  // Runs before the children are visited, because their rects are worked out from what the layout
  // leaves on them.
  if (LayoutGroup* lg = Live(parts.layout); lg && lg->enabled()) lg->LayOutIn(st.rect.size);

  const glm::mat3 toScreen = pass.canvasToScreen * st.toCanvas;
  for (Graphic* g : parts.graphics) {
    if (!g->enabled() || g->destroyed()) continue;
    // Alpha is the product down the tree: 0.05 under 0.03 gives 0.0015 and is not drawn. The hit
    // test below doesn't look at alpha, so a transparent graphic can still take the pointer.
    if (pass.list && st.alpha > 0.002f) {
      DrawContext ctx;
      ctx.list = pass.list;
      ctx.toScreen = toScreen;
      ctx.rect = st.rect;
      ctx.alpha = st.alpha;
      ctx.tint = tint;
      ctx.pixelScale = pass.scale;
      ctx.clip = st.clip;
      ctx.clipRect = st.clipRect;
      g->Draw(ctx);
    }
    if (pass.hits && st.blocks && g->raycastTarget)
      pass.hits->push_back({&go, pass.canvas, toScreen, st.rect, g, st.clip, st.clipRect});
  }
  // Set after the node's own graphics are handled, so a mask clips its descendants and not itself.
  // Nested masks narrow each other.
  if (RectMask* mask = Live(parts.mask); mask && mask->enabled()) {
    const glm::vec4 b = ScreenBounds(toScreen, st.rect);
    st.clipRect = st.clip ? Intersect(st.clipRect, b) : b;
    st.clip = true;
  }
  // Children may be added while visiting (a cell built on demand); they are visited too. The
  // objects live on the heap, so a child stays put when the list grows.
  for (size_t i = 0; i < go.children().size(); ++i) Visit(pass, *go.children()[i], st, false);
}

void UISystem::UpdateLayout() {
  // Must come first: the binary searches here and in LayOut need this list filled and sorted by
  // address.
  layout_work::Branches(layoutBranches);
  for (Canvas* canvas : canvasesInOrder())
    if (std::binary_search(layoutBranches.begin(), layoutBranches.end(), static_cast<const GameObject*>(canvas->gameObject())))
      LayOut(*canvas->gameObject(), canvas->RootRect(), true);
}

// The walk's layout work alone (safe areas and layout groups, in the same order and under the same
// conditions), without the matrices, tints and alphas that only drawing and hits need. It goes down
// only the branches that lead to a safe area or a layout group: nothing else has layout work.
void UISystem::LayOut(GameObject& go, const UIRect& parentRect, bool isRoot) const {
  if (!go.activeSelf() || go.destroyed()) return;
  RectTransform* rt = go.GetComponent<RectTransform>();
  if (!rt) return;
  UINodeParts& parts = rt->parts;
  parts.Update(go);
  if (SafeArea* sa = Live(parts.safeArea)) sa->Apply();
  if (!isRoot)
    if (UIShowHide* sh = Live(parts.showHide); sh && sh->isActiveAndEnabled() && sh->IsHidden()) return;
  // For a root, parentRect is already the canvas's own root rect, not that of a parent.
  const UIRect rect = isRoot ? parentRect : rt->RectIn(parentRect);
  if (LayoutGroup* lg = Live(parts.layout); lg && lg->enabled()) lg->LayOutIn(rect.size);
  for (size_t i = 0; i < go.children().size(); ++i)
    if (GameObject& child = *go.children()[i];
        std::binary_search(layoutBranches.begin(), layoutBranches.end(), static_cast<const GameObject*>(&child)))
      LayOut(child, rect, false);
}

void UISystem::BuildDrawList(DrawList& list) {
  list.Clear();
  list.windowSize = screen;
  Walk(&list, nullptr);
}

// ---- Hits and pointer routing ----

const UISystem::Hit* UISystem::FindHit(const std::vector<Hit>& hits, glm::vec2 p) const {
  // Hits were collected in draw order, so the search runs backwards to meet the top-most graphic
  // first.
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    if (it->clip && (p.x < it->clipRect.x || p.y < it->clipRect.y || p.x > it->clipRect.z || p.y > it->clipRect.w))
      continue;
    // The point is taken back into the node's own space, so a rotated or scaled graphic is tested
    // against its plain rect.
    const glm::vec2 local = ui::Apply(glm::inverse(it->toScreen), p);
    if (it->graphic->Raycast(local, it->rect)) return &*it;
  }
  return nullptr;
}

GameObject* UISystem::Raycast(glm::vec2 screenPoint) const {
  std::vector<Hit> hits;
  Walk(nullptr, &hits);
  const Hit* h = FindHit(hits, screenPoint);
  return h ? h->object : nullptr;
}

namespace {
// The nearest enabled component implementing I on `from` or above it.
template <class I>
std::pair<I*, GameObject*> FindHandler(GameObject* from) {
  // The nearest object wins, and on it the first matching component: a press on an icon inside a
  // button finds the button's handler.
  for (GameObject* g = from; g; g = g->parent())
    for (auto& c : g->components())
      if (c->enabled() && !c->destroyed())
        if (auto* h = dynamic_cast<I*>(c.get())) return {h, g};
  return {nullptr, nullptr};
}

// Every component of I on exactly this object (the object found at the press).
template <class I, class F>
void SendTo(GameObject* target, F&& fn) {
  if (!target) return;
  // Loops over a copy, since a handler may add or remove components on the target while it runs.
  const auto comps = target->components();
  for (auto& c : comps)
    if (c->enabled() && !c->destroyed())
      if (auto* h = dynamic_cast<I*>(c.get())) fn(*h);
}
}  // namespace

// Without a canvas the canvas-space fields keep their defaults. The pointer id is left for the
// caller to fill in.
PointerEventData UISystem::MakeData(const Pointer& p, glm::vec2 screenPoint, Canvas* canvas) const {
  PointerEventData d;
  d.screenPosition = screenPoint;
  d.dragging = p.dragging;
  d.pointerPress = p.press;
  if (canvas) {
    d.position = canvas->ScreenToCanvas(screenPoint);
    d.pressPosition = canvas->ScreenToCanvas(p.pressScreen);
    d.delta = d.position - canvas->ScreenToCanvas(p.lastScreen);
  }
  return d;
}

void UISystem::RoutePointer(const PointerEvent& e) {
  Pointer& p = pointers[e.id];
  if (e.type == PointerEvent::Type::Down) {
    std::vector<Hit> hits;
    Walk(nullptr, &hits);
    const Hit* hit = FindHit(hits, e.position);
    // A press starts from a blank record, whatever an unfinished press with the same id left
    // behind.
    p = Pointer{};
    p.down = true;
    p.pressScreen = p.lastScreen = e.position;
    if (!hit) return;
    p.canvas = hit->canvas;
    auto [downHandler, downObject] = FindHandler<IPointerDownHandler>(hit->object);
    // Press, click and drag targets are looked up separately and may be three nodes: a button in a
    // scrolling list can take the click while the list takes the drag. With no down handler, the
    // hit object itself counts as pressed.
    p.press = downObject ? downObject : hit->object;
    p.click = FindHandler<IPointerClickHandler>(hit->object).second;
    p.drag = FindHandler<IDragHandler>(hit->object).second;
    PointerEventData d = MakeData(p, e.position, hit->canvas);
    d.pointerId = e.id;
    SendTo<IPointerDownHandler>(downObject, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    return;
  }
  // Moves and releases with no press before them, such as a hovering mouse, are ignored.
  if (!p.down) return;
  Canvas* canvas = p.canvas.get();
  PointerEventData d = MakeData(p, e.position, canvas);
  d.pointerId = e.id;
  if (e.type == PointerEvent::Type::Move) {
    // The distance is measured from the press point, not from the last event, and in canvas units:
    // a threshold of 12 at scale 2 needs 24 window pixels.
    if (!p.dragging && p.drag && canvas &&
        glm::length(d.position - d.pressPosition) >= dragThreshold) {
      // Stays set until the release, so moving back to the start doesn't turn a drag into a click
      // again.
      p.dragging = d.dragging = true;
      SendTo<IBeginDragHandler>(p.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    if (p.dragging) SendTo<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
    // Updated after the handlers have run; the next event's delta is measured from here.
    p.lastScreen = e.position;
    return;
  }
  // Up: the pressed node hears it; a click needs the release over the same click handler and no drag.
  SendTo<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  if (p.dragging) {
    SendTo<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  } else if (p.click) {
    // Hits are gathered afresh because the UI may have changed since the press, or in OnPointerUp
    // just above.
    std::vector<Hit> hits;
    Walk(nullptr, &hits);
    const Hit* hit = FindHit(hits, e.position);
    if (hit && FindHandler<IPointerClickHandler>(hit->object).second == p.click.get())
      SendTo<IPointerClickHandler>(p.click.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  pointers.erase(e.id);
}

// ---- Frame ----

void UISystem::BeginFrame() {
  for (const PointerEvent& e : Input::Get().pointerEvents()) RoutePointer(e);
  if (backKeyEnabled && (Input::GetKeyDown(Key::Escape) || Input::GetButtonDown(GamepadButton::Back)))
    BackButton::Execute();
}

// When something draws, Render's walk lays out as it draws; otherwise (headless) the layout alone,
// so positions read by the game and by pointer events stay what they would be on screen.
void UISystem::LateFrame() {
  if (!overlaySink) UpdateLayout();
}

void UISystem::Render() {
  if (!overlaySink) return;
  BuildDrawList(drawList);
  overlaySink(drawList);
}

}  // namespace td
