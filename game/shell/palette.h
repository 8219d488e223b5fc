#pragma once
// The colours that mean something on every screen (docs: how the game looks): green for good and
// perfect, amber for attention, red for bad, cyan for nitro, gold for cash, violet for gems, blue for
// experience, and the dark surfaces and text colours of the menus.
#include <glm/glm.hpp>

namespace td::palette {

constexpr glm::vec4 Rgb(unsigned hex) {
  return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
          static_cast<float>(hex & 0xFF) / 255.0f, 1.0f};
}

constexpr glm::vec4 good = Rgb(0x3DDC84);
constexpr glm::vec4 attention = Rgb(0xFFB020);
constexpr glm::vec4 bad = Rgb(0xFF4D4F);
constexpr glm::vec4 nitro = Rgb(0x27D3FF);
constexpr glm::vec4 cash = Rgb(0xFFC83D);
constexpr glm::vec4 gems = Rgb(0xB45CFF);
constexpr glm::vec4 experience = Rgb(0x4DA3FF);
constexpr glm::vec4 panel = Rgb(0x161B22);
constexpr glm::vec4 raised = Rgb(0x1F2630);
constexpr glm::vec4 backdrop = Rgb(0x0E1116);
constexpr glm::vec4 text = Rgb(0xF2F4F7);
constexpr glm::vec4 textDim = Rgb(0xA8B0BC);

}  // namespace td::palette
