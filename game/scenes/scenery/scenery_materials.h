#pragma once
// Every material of one scenery, made for its mood. Surfaces that glow at night (windows, lamps,
// signs, boards) get emissive or unlit variants there; the light pools and halos exist only at night.
#include <array>
#include <vector>

#include "engine/render/material.h"
#include "game/scenes/scenery/scenery_look.h"

namespace td {

struct SceneryMaterials {
  explicit SceneryMaterials(const SceneryLook& look);

  bool night;
  // Ground
  MaterialPtr asphalt, paving, streets, linePaint, chequer;
  // Strip furniture
  MaterialPtr concrete, barrierCap, barrierStripe, steel, darkSteel, crowd, canopy, boards, banners, startLights;
  // City
  std::array<MaterialPtr, 4> facades;  // office, brick, tower, stucco
  MaterialPtr roof, rooftop, signs, beacon, trunk, leaves, skyline;
  // Street lights
  MaterialPtr lampHead, lampPool, lampHalo;  // pool and halo: night only (else null)
  MaterialPtr signHalo;                      // the glow round lit signs: night only (else null)

  // Every material above in a fixed order (the night-only ones null by day), so that two sets of
  // the same mood can stand in for each other slot by slot.
  std::vector<MaterialPtr> All() const;
};

}  // namespace td
