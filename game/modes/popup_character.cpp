/*
 * Draws the two popup speakers in code instead of loading pictures. Each character is a list of
 * flat coloured layers, which are rasterized one by one and blended into a bitmap, once with a
 * disc for the icon and once without for the popup panels. The finished characters live in
 * function-local statics, so the drawing happens at first use and the references handed out stay
 * valid afterwards. The popup kinds also get their template names here.
 */
#include "game/modes/popup_character.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/ui/icon.h"
#include "game/race/defined_strings.h"
#include "game/shell/game_theme.h"

namespace td {

namespace {

using namespace icon_shapes;

// Shapes of one colour, rasterized together into a single coverage mask; the alpha of the colour
// scales that mask.
struct Layer {
  std::vector<IconPrim> shapes;
  glm::vec4 color;
};

// Paints coloured layers of vector shapes, bottom first, into one picture.
Sprite Paint(const std::vector<Layer>& layers, int pixels, const std::string& name) {
  auto out = std::make_shared<Bitmap>();
  out->width = out->height = pixels;
  // The picture starts fully transparent, so the first layer to touch a pixel keeps its own
  // colour: below is 0 and total equals a.
  out->pixels.assign(static_cast<size_t>(pixels) * pixels * 4, 0);
  for (const Layer& layer : layers) {
    const auto coverage = VectorIcon(layer.shapes).Rasterize(pixels);
    for (size_t i = 0; i < out->pixels.size(); i += 4) {
      const float a = coverage->pixels[i + 3] / 255.0f * layer.color.a;
      // Besides saving work, this keeps the division by total sound: with a at 0 over an empty
      // pixel, total would be 0 too.
      if (a <= 0) continue;
      const float shade = coverage->pixels[i] / 255.0f;
      const float below = out->pixels[i + 3] / 255.0f;
      // Source-over blending with colours stored unmultiplied, hence the division by total further
      // down. Half-covered white over opaque black gives total 0.5 + 1 * 0.5 = 1 and a channel of
      // 0.5 * 255 = 127.5, stored as 128.
      const float total = a + below * (1 - a);
      for (int c = 0; c < 3; ++c) {
        const float src = layer.color[c] * shade;
        const float dst = out->pixels[i + c] / 255.0f;
        out->pixels[i + c] = static_cast<uint8_t>(std::lround((src * a + dst * below * (1 - a)) / total * 255));
      }
      out->pixels[i + 3] = static_cast<uint8_t>(std::lround(total * 255));
    }
  }
  out->version = 1;
  Sprite s;
  s.bitmap = std::move(out);
  s.name = name;
  return s;
}

// Parker: a mechanic in a cap and orange overalls, smiling, on a blue disc. Units of the unit box,
// y down.
std::vector<Layer> ParkerLayers(bool disc) {
  const glm::vec4 skin{0.93f, 0.72f, 0.56f, 1}, cap{0.12f, 0.22f, 0.42f, 1}, overalls{1.0f, 0.50f, 0.14f, 1};
  const glm::vec4 dark{0.10f, 0.08f, 0.08f, 1}, shirt{0.92f, 0.93f, 0.95f, 1};
  std::vector<Layer> layers;
  if (disc) layers.push_back({{Circle({0.5f, 0.5f}, 0.5f)}, {0.16f, 0.34f, 0.62f, 1}});
  // The body runs on to y 1.2, below the unit box, so the picture's edge cuts it off and its lower
  // end does not show.
  layers.push_back({{Box({0.16f, 0.74f}, {0.84f, 1.2f}, 0.2f)}, overalls});
  layers.push_back({{Poly({{0.40f, 0.74f}, {0.60f, 0.74f}, {0.5f, 0.86f}})}, shirt});
  // The neck is the skin colour darkened to 0.9 with its alpha kept at 1. It goes in before the
  // head, whose circle reaches down to 0.47 + 0.21 = 0.68 and covers the neck's top at 0.62.
  layers.push_back({{Box({0.43f, 0.62f}, {0.57f, 0.78f}, 0.03f)}, skin * glm::vec4(0.9f, 0.9f, 0.9f, 1)});
  layers.push_back({{Circle({0.5f, 0.47f}, 0.21f), Circle({0.29f, 0.49f}, 0.045f), Circle({0.71f, 0.49f}, 0.045f)}, skin});
  layers.push_back({{Box({0.29f, 0.22f}, {0.71f, 0.40f}, 0.16f), Box({0.29f, 0.32f}, {0.71f, 0.37f}, 0.01f),
                     Box({0.46f, 0.33f}, {0.86f, 0.39f}, 0.03f)},
                    cap});
  layers.push_back({{Circle({0.43f, 0.47f}, 0.022f), Circle({0.57f, 0.47f}, 0.022f),
                     Box({0.41f, 0.555f}, {0.59f, 0.58f}, 0.012f)},
                    dark});
  layers.push_back({{Box({0.44f, 0.585f}, {0.56f, 0.605f}, 0.01f)}, {0.85f, 0.35f, 0.32f, 1}});
  return layers;
}

// Kim: the race engineer in a headset, dark hair tied back, team jacket, on a green disc.
std::vector<Layer> KimLayers(bool disc) {
  const glm::vec4 skin{0.80f, 0.60f, 0.46f, 1}, hair{0.14f, 0.10f, 0.09f, 1}, jacket{0.10f, 0.55f, 0.45f, 1};
  const glm::vec4 dark{0.10f, 0.08f, 0.08f, 1}, headset{0.18f, 0.19f, 0.22f, 1}, collar{0.95f, 0.95f, 0.95f, 1};
  std::vector<Layer> layers;
  if (disc) layers.push_back({{Circle({0.5f, 0.5f}, 0.5f)}, {0.20f, 0.58f, 0.36f, 1}});
  // The hair comes before the face: its circle of radius 0.25 shows as a rim around the face
  // circle of 0.2 painted over it later.
  layers.push_back({{Circle({0.5f, 0.44f}, 0.25f), Box({0.68f, 0.40f}, {0.80f, 0.70f}, 0.06f)}, hair});
  layers.push_back({{Box({0.16f, 0.74f}, {0.84f, 1.2f}, 0.2f)}, jacket});
  layers.push_back({{Poly({{0.38f, 0.74f}, {0.62f, 0.74f}, {0.5f, 0.84f}})}, collar});
  layers.push_back({{Box({0.44f, 0.62f}, {0.56f, 0.78f}, 0.03f)}, skin * glm::vec4(0.9f, 0.9f, 0.9f, 1)});
  layers.push_back({{Circle({0.5f, 0.48f}, 0.2f)}, skin});
  // The fringe is a second piece of hair and has to follow the face, since it covers the forehead
  // from y 0.28 to 0.36.
  layers.push_back({{Box({0.30f, 0.28f}, {0.70f, 0.36f}, 0.04f)}, hair});
  layers.push_back({{Box({0.24f, 0.40f}, {0.32f, 0.56f}, 0.04f), Box({0.26f, 0.54f}, {0.44f, 0.58f}, 0.02f),
                     Box({0.27f, 0.26f}, {0.73f, 0.31f}, 0.025f)},
                    headset});
  layers.push_back({{Circle({0.43f, 0.48f}, 0.021f), Circle({0.57f, 0.48f}, 0.021f),
                     Box({0.43f, 0.56f}, {0.57f, 0.58f}, 0.01f)},
                    dark});
  return layers;
}

// Calls the layer function twice: with the disc at 128 pixels for the icon, without it at 256 for
// the panel. The one panel picture serves all five kinds listed below; None gets no entry, so
// looking up its picture finds nothing.
PopupCharacter MakeCharacter(const std::string& name, const std::string& title,
                                   std::vector<Layer> (*layers)(bool)) {
  PopupCharacter c;
  c.name = name;
  c.title = title;
  c.icon = Paint(layers(true), 128, name + "Icon");
  const Sprite panel = Paint(layers(false), 256, name + "Panel");
  for (TutorialPopup kind : {TutorialPopup::OneButton, TutorialPopup::Circle, TutorialPopup::TapToContinue,
                             TutorialPopup::GDPR, TutorialPopup::HowToDrive})
    c.panelAppearances.push_back({kind, panel});
  return c;
}

}  // namespace

// These strings are the keys PopupUtils passes to UIPopup::GetPopup, so they must match the names
// of the popup templates exactly.
const char* PopupName(TutorialPopup kind) {
  switch (kind) {
    case TutorialPopup::OneButton: return "Tutorial_1_oneButton";
    case TutorialPopup::Circle: return "Tutorial_2_circle";
    case TutorialPopup::TapToContinue: return "Tutorial_3_tapToContinue";
    case TutorialPopup::GDPR: return "Tutorial_GDPR";
    case TutorialPopup::None: return "NONE";
    case TutorialPopup::HowToDrive: return "Tutorial_HowToDrive";
  }
  // Reached only by a value outside the enumerators, such as a bad number cast to the enum; it
  // falls back to the one-button template.
  return "Tutorial_1_oneButton";
}

const PopupCharacter& PopupCharacter::Parker() {
  // Built on the first call and kept until the program ends, which is why Find can return a plain
  // pointer that nobody has to release.
  static const PopupCharacter parker = MakeCharacter(DefinedStrings::ParkerName, DefinedStrings::ParkerJob, ParkerLayers);
  return parker;
}

const PopupCharacter& PopupCharacter::Kim() {
  static const PopupCharacter kim = MakeCharacter("KIM", "RACE ENGINEER", KimLayers);
  return kim;
}

// The comparison is exact and case-sensitive. Looking up Kim builds Parker as well, because his
// name is compared first.
const PopupCharacter* PopupCharacter::Find(const std::string& name) {
  if (name == Parker().name) return &Parker();
  if (name == Kim().name) return &Kim();
  return nullptr;
}

}  // namespace td
