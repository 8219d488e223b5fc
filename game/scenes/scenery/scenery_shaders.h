#pragma once
// The scenery's own surface shaders. The renderer's textures clamp and have no mip levels, so a
// texture cannot simply repeat down a 1.4 km strip; these shaders tile their map themselves and blend
// it to its average where it gets smaller than a few pixels, so the distance stays calm instead of
// shimmering. They light like the built-in "Lit" shader (sun, sky and ground ambient, tone curve,
// fog) so they sit beside it.
//
// "SceneryGround": tarmac, pavement, stands. uv in tiles of _BASE_COLOR_MAP; _TileMean is the map's
//   average, reached at _DetailFade texels a pixel; _Patches (0..1) mixes in a ten times larger pass
//   of a noisy map; _Floodlight adds light of its own. Optional painted lines across x (_Lines: spacing, first offset from x = 0, lines per
//   side, width; _LineColor) and tyre rubber in the lanes fading from the start line at z = 0
//   (_Rubber: lane spacing, half track, fade length, strength).
// "SceneryFacade": building walls with a window grid. uv = metres along the wall (plus the building's
//   number times _WindowGrid.w, which seeds its tint and lit windows) and metres above the ground.
//   _BASE_COLOR_MAP holds one window cell in its top half and one shop front in its bottom half
//   (rgb shades the wall, alpha marks glass); _WindowGrid = cell width, floor height, ground floor
//   height, building stride. _LitFraction of the windows glow with _WindowLitColor. _Haze >= 0
//   replaces distance fog by that share of fog colour (the skyline far beyond the fog).
// "SceneryGlow": additive light (lamp pools, halos): _BASE_COLOR times the map, fading out in fog.
#include "engine/render/shader.h"

namespace td::SceneryShaders {

ShaderPtr Ground();
ShaderPtr Facade();
ShaderPtr Glow();

}  // namespace td::SceneryShaders
