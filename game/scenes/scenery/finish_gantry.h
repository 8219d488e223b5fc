#pragma once
// The finish for the race scene: a gantry over the strip with a lit "FINISH" banner and chequered
// flags, and the finish billboard beside it. The race moves its flags group to the finish of the
// race's length, so these go under that group rather than into the static scenery; they read the
// same by day and by night (the banner and the billboard are lit boxes).
#include "engine/core/game_object.h"

namespace td {

struct FinishPieces {
  // "FinishFlag", on the finish line in the middle of the strip: the race measures distances to it.
  GameObject* finishFlag = nullptr;
  // "Billboard", on the right of the strip (seen driving) just before the line, facing across the
  // strip; turned to local Euler (0, 90, 0) it faces back up the strip, towards the race's finish
  // camera beside the line.
  GameObject* finishBillboard = nullptr;
};

// Builds both under `flagsParent` (at the finish line, strip axes: the cars drive towards -z).
FinishPieces BuildFinishGantry(GameObject* flagsParent);

}  // namespace td
