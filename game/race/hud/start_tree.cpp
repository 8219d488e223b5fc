/*
 * Shows a countdown column of lamps for each driver, together with the start offsets in words.
 * BuildStartTree creates the widgets, fills the component's references and leaves the object
 * inactive; Show wakes it and repaints both columns, and Hide puts it to sleep again. No countdown
 * is stored here: LitLamps works the state out from the seconds left, so each Show call stands on
 * its own.
 */
#include "game/race/hud/start_tree.h"

#include <cstdio>

#include "engine/ui/ui_factory.h"
#include "game/shell/palette.h"

namespace td {

namespace {

constexpr float kAmberStep = 0.5f;
const glm::vec4 kUnlit{0.16f, 0.18f, 0.22f, 1};

// Takes the result of LitLamps: 1 to 3 light that many ambers from the top, while 4 lights the
// last lamp alone, because the ambers also need lit < 4.
void Light(const std::vector<Ref<Shape>>& lamps, int lit) {
  for (size_t i = 0; i < lamps.size(); ++i) {
    Shape* lamp = lamps[i].get();
    if (!lamp) continue;
    const bool green = i + 1 == lamps.size();
    const bool on = green ? lit >= 4 : static_cast<int>(i) < lit && lit < 4;
    lamp->color = on ? (green ? palette::good : palette::attention) : kUnlit;
    // A lit lamp also grows a little, so it reads without its colour.
    if (auto* rt = lamp->GetComponent<RectTransform>()) rt->localScale = glm::vec2(on ? 1.0f : 0.8f);
  }
}

}  // namespace

int StartTree::LitLamps(float toLight) {
  if (toLight <= 0) return 4;
  if (toLight > 3 * kAmberStep) return 0;
  // The cast truncates, so another amber comes on as each half second runs down: 1.2 s left gives
  // 3 - 2 = 1, 0.7 gives 2 and 0.3 gives 3. Exactly 1.5 still gives 0.
  return 3 - static_cast<int>(toLight / kAmberStep);
}

std::string StartTree::OffsetText(const char* who, float start) {
  char text[64];
  std::snprintf(text, sizeof text, "%s: +%.2f s", who, static_cast<double>(start));
  return text;
}

void StartTree::Show(float toPlayerLight, float toRivalLight, float playerStart, float rivalStart) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  Light(playerLamps, LitLamps(toPlayerLight));
  Light(rivalLamps, LitLamps(toRivalLight));
  if (Label* label = offsetLabel.get()) {
    label->SetText(OffsetText("Your start", playerStart));
    // An offset above zero means the player starts after the first light, which is marked with the
    // attention colour.
    label->color = playerStart > 0 ? palette::attention : palette::good;
  }
  if (Label* label = rivalLabel.get()) label->SetText(OffsetText("RIVAL", rivalStart));
}

void StartTree::Hide() { gameObject()->SetActive(false); }

StartTree* BuildStartTree(GameObject* parent) {
  RectTransform* node = ui::CreateNode(parent, "StartTree", {520, 330});
  // Anchor and pivot share the parent's top left corner, so the position below is the plate's own
  // corner: 40 in and 150 down.
  node->anchorMin = node->anchorMax = node->pivot = {0, 1};
  node->anchoredPosition = {40, -150};
  GameObject* go = node->gameObject();
  Shape* plate = ui::CreateShape(go, "Plate", Shape::Kind::Rect, {520, 330}, palette::backdrop * glm::vec4(1, 1, 1, 0.8f));
  plate->cornerRadius = 20;
  plate->borderColor = palette::attention;
  plate->borderWidth = 4;
  plate->raycastTarget = false;
  auto* tree = go->AddComponent<StartTree>();
  // Builds one heading with its four lamps and appends them to the given list. They are added from
  // top to bottom, at heights 75, 25, -25 and -75, and Light depends on that order because it
  // treats the last entry as the green one.
  const auto column = [&](const char* name, const char* title, float x, std::vector<Ref<Shape>>& lamps) {
    Label* heading = ui::CreateLabel(go, std::string(name) + "Title", title, 24, {240, 34}, true, palette::text);
    heading->align = TextAlign::Center;
    heading->GetComponent<RectTransform>()->anchoredPosition = {x, 125};
    for (int i = 0; i < 4; ++i) {
      Shape* lamp = ui::CreateShape(go, std::string(name) + "Lamp" + std::to_string(i), Shape::Kind::Circle, {44, 44},
                                    kUnlit, {x, 75 - 50.0f * static_cast<float>(i)});
      lamp->raycastTarget = false;
      lamps.emplace_back(lamp);
    }
    return heading;
  };
  column("Player", "YOU", -120, tree->playerLamps);
  // The rival's heading carries its own start; the player's is spelled out below the lamps.
  tree->rivalLabel = column("Rival", "RIVAL", 120, tree->rivalLamps);
  Label* offset = ui::CreateLabel(go, "Offset", "", 32, {500, 44}, true, palette::attention);
  offset->align = TextAlign::Center;
  offset->GetComponent<RectTransform>()->anchoredPosition = {0, -135};
  tree->offsetLabel = offset;
  go->SetActive(false);
  return tree;
}

}  // namespace td
