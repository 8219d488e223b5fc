#pragma once
// A look-review scene of the race HUD frozen in one moment of a race, without the cars: the HUD as
// the race flow and the driving model would leave it (`tarmacdash --hud-preview perfect
// --screenshot hud.png`). The moments are listed in kHudPreviewMoments.
#include <string>

namespace td {

class Scene;

extern const char* const kHudPreviewMoments;
void BuildHudPreviewScene(Scene& scene, const std::string& moment);

}  // namespace td
