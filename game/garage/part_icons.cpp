/*
 * Builds each part's icon from a list of simple shapes the first time its name is asked for, and
 * hands out the same shared icon from then on. The shapes are placed by hand in fractions of the
 * icon's size, x to the right and y downwards. An empty list stands for an unknown name and is
 * replaced by the stock gear.
 */
#include "game/garage/part_icons.h"

#include <cmath>
#include <map>
#include <vector>

#include "game/shell/game_icons.h"

namespace td {

namespace {
using namespace icon_shapes;

std::vector<IconPrim> Shapes(const std::string& name) {
  if (name == "part_engine")  // an engine block with its intake on top and the belt pulley
    return {Box({0.14f, 0.34f}, {0.78f, 0.8f}, 0.06f), Box({0.26f, 0.2f}, {0.66f, 0.34f}, 0.03f, 0.8f),
            Box({0.78f, 0.44f}, {0.9f, 0.66f}, 0.02f, 0.8f), Cut(Circle({0.42f, 0.58f}, 0.1f)),
            Ring({0.42f, 0.58f}, 0.1f, 0.04f, 0.7f), Bar({0.14f, 0.86f}, {0.78f, 0.86f}, 0.05f, 0.6f)};
  if (name == "part_turbo") {  // the snail housing and its outlet
    std::vector<IconPrim> t{Circle({0.46f, 0.54f}, 0.32f), Box({0.46f, 0.16f}, {0.92f, 0.34f}, 0.04f)};
    t.push_back(Cut(Circle({0.46f, 0.54f}, 0.16f)));
    // Six blades, 60 degrees apart (1.0471976 radians). Their centre lines end 0.15 from the
    // middle, inside the 0.16 hole cut before them; the first runs from (0.46, 0.54) to (0.61,
    // 0.54).
    for (int i = 0; i < 6; ++i) {
      const float a = static_cast<float>(i) * 1.0471976f;
      t.push_back(Bar({0.46f, 0.54f}, {0.46f + 0.15f * std::cos(a), 0.54f + 0.15f * std::sin(a)}, 0.05f, 0.85f));
    }
    return t;
  }
  if (name == "part_gearbox")  // the shift gate: three lanes and the knob
    return {Bar({0.2f, 0.22f}, {0.2f, 0.78f}, 0.08f, 0.8f), Bar({0.5f, 0.22f}, {0.5f, 0.78f}, 0.08f, 0.8f),
            Bar({0.8f, 0.22f}, {0.8f, 0.78f}, 0.08f, 0.8f), Bar({0.2f, 0.5f}, {0.8f, 0.5f}, 0.08f, 0.8f),
            Circle({0.8f, 0.22f}, 0.13f)};
  if (name == "part_tyres") {  // a tyre with its tread blocks and the rim
    std::vector<IconPrim> t{Ring({0.5f, 0.5f}, 0.34f, 0.16f), Ring({0.5f, 0.5f}, 0.16f, 0.06f, 0.75f),
                            Circle({0.5f, 0.5f}, 0.05f, 0.75f)};
    // Twelve grooves, 30 degrees apart, cut along the radius from 0.36 to 0.44; the first goes
    // from (0.86, 0.5) to (0.94, 0.5).
    for (int i = 0; i < 12; ++i) {
      const float a = static_cast<float>(i) * 0.5235988f;
      const glm::vec2 d{std::cos(a), std::sin(a)};
      t.push_back(Cut(Bar(glm::vec2(0.5f) + d * 0.36f, glm::vec2(0.5f) + d * 0.44f, 0.04f)));
    }
    return t;
  }
  if (name == "part_chassis")  // a ladder frame seen from above
    return {Bar({0.26f, 0.1f}, {0.26f, 0.9f}, 0.09f), Bar({0.74f, 0.1f}, {0.74f, 0.9f}, 0.09f),
            Bar({0.26f, 0.24f}, {0.74f, 0.24f}, 0.07f, 0.8f), Bar({0.26f, 0.5f}, {0.74f, 0.5f}, 0.07f, 0.8f),
            Bar({0.26f, 0.76f}, {0.74f, 0.76f}, 0.07f, 0.8f)};
  if (name == "part_nitro")  // the bottle, its valve and a flame under it
    return {Box({0.32f, 0.26f}, {0.68f, 0.78f}, 0.14f), Box({0.42f, 0.12f}, {0.58f, 0.26f}, 0.03f, 0.8f),
            Bar({0.3f, 0.12f}, {0.7f, 0.12f}, 0.06f, 0.8f), Box({0.32f, 0.44f}, {0.68f, 0.54f}, 0.0f, 0.6f),
            Poly({{0.4f, 0.8f}, {0.6f, 0.8f}, {0.5f, 0.98f}}, 0.85f)};
  // PartIcon takes the empty list as "no such part", so a new part needs its own branch above.
  return {};
}
}  // namespace

std::shared_ptr<const VectorIcon> PartIcon(const std::string& iconName) {
  static std::map<std::string, std::shared_ptr<const VectorIcon>> icons;
  if (auto it = icons.find(iconName); it != icons.end()) return it->second;
  std::vector<IconPrim> shapes = Shapes(iconName);
  auto icon = shapes.empty() ? GameIcon(IconKind::Gear) : std::make_shared<const VectorIcon>(std::move(shapes));
  // The gear is stored under an unknown name too, so asking for that name again does not go
  // through Shapes.
  icons.emplace(iconName, icon);
  return icon;
}

}  // namespace td
