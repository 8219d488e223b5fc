#include "game/scenes/startup_scene.h"

#include "engine/core/engine.h"
#include "game/app/game_app.h"

namespace td {

void BuildStartupScene(GameApp&, Scene&) { GameObject::Create("Startup"); }

}  // namespace td
