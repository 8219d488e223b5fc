#pragma once
// The scenery's textures, drawn in code once and shared by both sceneries (they never change).
// Tile maps repeat seamlessly and come with their average colour for the scenery shaders' distance
// blend (see scenery_shaders.h).
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/shader.h"

namespace td::SceneryTextures {

struct Tile {
  Texture map;
  glm::vec4 mean{1.0f};  // average rgba of the map, sRGB
};

// Fine grey grit with darker binder and a few light stones.
const Tile& Asphalt();
// Square paving slabs with grout.
const Tile& Paving();
// Spectators on one step of a stand: shirts and heads on dark seats.
const Tile& Crowd();
// The same spectators a moment later, raised arms half down: the stands cheer by swapping the two.
const Tile& CrowdCheering();
// Red then white, one texel each, sharp: the barriers' painted caps.
const Tile& CapStripes();

enum class WindowStyle { Office, Brick, Tower, Stucco };
// One window cell over one shop front (see "SceneryFacade"); rgb shades the wall, alpha is glass.
const Tile& Windows(WindowStyle style);

// A soft round spot, white, fading out to the rim in colour and alpha.
const Texture& Glow();
// Black and white squares, `columns` across and two rows, sharp.
Texture Chequer(int columns);
// A short row of saturated sign colours, one texel each (pick one with its u).
const Texture& SignColours();
int SignColourCount();
// A soft glow round a lit sign in each sign colour, side by side in the palette's order (the sign
// colour i spans u from i / count to (i + 1) / count); clear at every column's rim.
const Texture& SignHalos();

// Sign faces stacked top to bottom, one per label, each `width` x `rowHeight`: the label centred in
// bold on its background (the backgrounds taken in turn) inside a border. Row i spans v from i / n to
// (i + 1) / n. Without fonts the faces stay plain. Painted once per set of arguments.
Texture Panels(const std::vector<std::string>& labels, const std::vector<glm::u8vec4>& backgrounds, glm::u8vec4 ink,
               int width, int rowHeight, glm::u8vec4 border);
// The finish billboard's picture: the game's name over speed stripes on a sunset gradient.
const Texture& BillboardArt();

}  // namespace td::SceneryTextures
