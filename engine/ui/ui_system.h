#pragma once
// The UI's part of the frame: knows the window size and safe area, lays out every canvas, routes
// pointer and touch events to the top-most node under the pointer, runs the back action on Escape
// (the Android back button) and, when a renderer listens, builds the overlay draw list.
//
// Frame: BeginFrame (after input) routes this frame's pointer events and the back key; Render builds
// the draw list, applying layout groups and safe areas on the way, and hands it to the overlay sink.
// Headless there is no sink: nothing is drawn and LateFrame applies the layout alone.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace td {

class Canvas;
class Graphic;

class UISystem : public EngineSystem {
 public:
  // The UI system of the current engine (created on first use).
  static UISystem& Get();
  // The current engine's UI system if there is one.
  static UISystem* Find();

  // ---- Screen (the platform layer sets it; 1920 x 1080 until then) ----
  void SetScreen(glm::vec2 windowPixels);
  // x, y (from the top left), width, height in window pixels.
  void SetSafeArea(glm::vec4 pixels);
  glm::vec2 screenSize() const { return screen; }
  glm::vec4 safeArea() const { return safe; }

  // ---- Drawing ----
  using OverlaySink = std::function<void(const DrawList&)>;
  void SetOverlaySink(OverlaySink sink) { overlaySink = std::move(sink); }
  void BuildDrawList(DrawList& list);
  // Applies layout groups and safe areas of every canvas now.
  void UpdateLayout();

  // ---- Pointer ----
  // Routes one pointer event as if it came from the platform (tests go through here too).
  void RoutePointer(const PointerEvent& e);
  // The node whose graphic takes a hit at this window position, top-most first; nullptr if none.
  GameObject* Raycast(glm::vec2 screenPoint) const;
  // Canvas units of movement before a press turns into a drag.
  float dragThreshold = 12;

  // ---- Back action and scene loads of the navigation data ----
  // Escape and the gamepad's back run BackButton::Execute(); a scene that gives Escape another
  // meaning (the race's pause) turns this off while it is loaded.
  bool backKeyEnabled = true;
  SceneLoadRules sceneLoads;

  // ---- Canvases (Canvas components register themselves) ----
  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  std::vector<Canvas*> canvasesInOrder() const;

  void BeginFrame() override;
  void LateFrame() override;
  void Render() override;
  int order() const override { return -50; }

 private:
  struct Hit {
    GameObject* object;
    Canvas* canvas;
    glm::mat3 toScreen;
    UIRect rect;
    Graphic* graphic;
    bool clip;
    glm::vec4 clipRect;
  };
  struct Pointer {
    Ref<GameObject> press;   // got the down (and gets the up)
    Ref<GameObject> click;   // the click handler chosen at the press
    Ref<GameObject> drag;    // the drag handler chosen at the press
    Ref<Canvas> canvas;
    glm::vec2 pressScreen{0.0f};
    glm::vec2 lastScreen{0.0f};
    bool down = false;
    bool dragging = false;
  };
  // What is carried from a node to its children in the walk.
  struct WalkState {
    glm::mat3 toCanvas;
    UIRect rect;
    float alpha;
    bool blocks;
    bool clip;
    glm::vec4 clipRect;
  };
  // What stays the same over one canvas.
  struct WalkPass {
    DrawList* list;
    std::vector<Hit>* hits;
    Canvas* canvas;
    float scale;
    glm::vec2 canvasSize;
    glm::mat3 canvasToScreen;
  };
  void Walk(DrawList* list, std::vector<Hit>* hits) const;
  void Visit(const WalkPass& pass, GameObject& node, const WalkState& parent, bool isRoot) const;
  void LayOut(GameObject& node, const UIRect& parentRect, bool isRoot) const;
  const Hit* FindHit(const std::vector<Hit>& hits, glm::vec2 screenPoint) const;
  PointerEventData MakeData(const Pointer& p, glm::vec2 screenPoint, Canvas* canvas) const;

  glm::vec2 screen{1920, 1080};
  glm::vec4 safe{0, 0, 1920, 1080};
  bool customSafeArea = false;
  OverlaySink overlaySink;
  DrawList drawList;
  std::vector<Ref<Canvas>> canvases;
  std::map<int, Pointer> pointers;
  // UpdateLayout's: the nodes on the way to a safe area or a layout group, sorted.
  std::vector<const GameObject*> layoutBranches;
};

}  // namespace td
