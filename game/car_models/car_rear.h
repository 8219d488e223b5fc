#pragma once
// The car's tail, which the chase camera films all race: a painted bumper (built into the body's
// paint, so it takes every paint and costs no draw of its own), a finned diffuser under it with the
// exhaust tips, two lamp clusters in smoked housings and the number plate. Everything stands on the
// tail's own slant, worked out from the body's outline at each height, so one layout fits a
// fastback, a hatch and a wagon alike. The trim (housings, diffuser, plate, lenses) is one mesh on a
// small colour palette and the lamps' red glow another: two draws for the lot.
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "game/car_models/body_mesh.h"
#include "game/data/car_model_description.h"

namespace td {

// The heights the tail is laid out by, from the ground up.
struct RearLayout {
  static constexpr float kLampHalfHeight = 0.075f;   // the lamp housings'
  static constexpr float kPlateHalfHeight = 0.07f;   // the plate's recess
  float diffuserBottom = 0, diffuserTop = 0;
  float bumperBottom = 0, bumperTop = 0;
  float lampY = 0;   // the lamp clusters' centre line
  float plateY = 0;  // the plate's centre
  bool plateOnBumper = false;  // no room between the bumper and the lamps
  bool lightBar = false;       // a red bar joins the two clusters (else a dark trim strip does)

  static RearLayout Of(const CarModelDescription& d, const BodyProfile& profile);
};

// Adds the bumper to the paint (sub-mesh 0) of a body mesh built from `profile`.
void AddRearBumper(const RearLayout& layout, const BodyProfile& profile, Mesh& body);
// The trim, the lamps and the exhausts as parts under `root`.
void BuildRear(const CarModelDescription& d, const BodyProfile& profile, const RearLayout& layout, GameObject* root);

}  // namespace td
