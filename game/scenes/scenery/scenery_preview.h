#pragma once
// A look-review scene for the sceneries: it does what the race scene does with one (sets the fog
// colour and the sky, gives the camera the fog colour as its background, loads the scenery beside
// itself, puts the finish gantry at the quarter mile) and shows it through the race's cameras, with
// two stand-in cars on the grid. `tarmacdash --scenery day|night [--scenery-view ...]` opens it.
#include <string>

#include "engine/core/scene.h"

namespace td {

constexpr const char* kSceneryPreviewName = "SceneryPreview";

// Where the preview looks from.
enum class SceneryView {
  Start,   // the follow camera behind the player's car on the line
  Race,    // the follow camera a third of a mile down the strip, the car ahead of the opponent
  Finish,  // the finish camera beside the quarter-mile finish, looking back at the cars coming in
};

// "start", "race", "finish"; false for any other text.
bool ParseSceneryView(const std::string& text, SceneryView& view);

void BuildSceneryPreview(Scene& scene, bool night, SceneryView view);

}  // namespace td
