/*
 * Draws a small mixed scene for a few frames on an OpenGL ES context and fails on any log line
 * above info level, which is how shader errors show up. Materials, sky, fog, shadow, particles,
 * trail and overlay shapes share one scene so that one run reaches many shaders. The log capture
 * starts before the engine exists and is read after it is gone, so messages from setup to teardown
 * count.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/fake_shadow.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/display.h"

namespace td::test {
namespace {

// Phones have OpenGL ES 3.0, whose shading language is stricter than desktop GL's. Every shader and
// variant must compile there: draw one of each kind on an ES context and expect no shader errors.
TEST(GlesShaders, EveryPassCompilesAndDrawsOnOpenGlEs) {
  auto window = Window::Create({.width = 64, .height = 64, .hidden = true, .vsync = false, .gles = true});
  if (!window) TD_NO_DISPLAY();
  // Asking for ES may still yield a desktop context, where passing would prove nothing about ES.
  // The check needs a context, so it comes after the window.
  if (epoxy_is_desktop_gl()) GTEST_SKIP() << "this GL offers no ES context";
  LogCapture log;
  {
    // The inner block destroys the engine and its renderer while the window and its GL context
    // still exist, and before the log is read.
    Engine engine(std::make_unique<ManualClock>());
    Renderer* renderer = engine.AddSystem(std::make_unique<Renderer>(true));
    renderer->SetScreenSize({64, 64});
    Scene* scene = engine.scenes.CreateScene("Test");
    RenderSettings& rs = RenderSettings::Of(*scene);
    rs.fog = true;
    rs.skybox = Material::Create("Sky");

    GameObject* cam = GameObject::Create("Camera");
    cam->AddComponent<Camera>();
    cam->transform.localPosition = {0, 1, -6};
    GameObject::Create("Sun")->AddComponent<Light>();

    // One white pixel will do: the test needs a texture bound, not a picture.
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = bitmap->height = 1;
    bitmap->pixels = {255, 255, 255, 255};
    struct Look {
      const char* shader;
      float metallic, smoothness, coat;
      bool maps;
    };
    float x = -3;
    // Plain, mapped and clear-coated lit boxes and a mapped unlit one stand side by side, at x -3,
    // -1, 1 and 3.
    for (Look look : {Look{"Lit", 0, 0.2f, 0, false}, Look{"Lit", 1, 0.8f, 0, true}, Look{"Lit", 0.5f, 0.8f, 1, false},
                      Look{"Unlit", 0, 0, 0, true}}) {
      auto m = Material::Create(look.shader);
      m->SetFloat("_Metallic", look.metallic);
      m->SetFloat("_Smoothness", look.smoothness);
      m->SetFloat("_ClearCoat", look.coat);
      if (look.maps) {
        m->SetTexture("_BASE_COLOR_MAP", bitmap);
        m->SetTexture("_NORMAL_MAP", bitmap);
      }
      GameObject* g = GameObject::Create("Box");
      g->AddComponent<MeshFilter>(MeshBuilder::Box({1, 1, 1}));
      g->AddComponent<MeshRenderer>(m);
      g->transform.localPosition = {x, 0.5f, 0};
      x += 2;
    }
    GameObject* fx = GameObject::Create("Fx");
    fx->AddComponent<FakeShadow>();
    // Emitting by hand gives the first frame puffs to draw, whatever the emission rate.
    fx->AddComponent<ParticleSystem>()->Emit(5);
    fx->AddComponent<TrailRenderer>();

    DrawList overlay;
    overlay.windowSize = {64, 64};
    for (auto type : {DrawCommand::Type::Rect, DrawCommand::Type::Circle, DrawCommand::Type::Arc, DrawCommand::Type::Image}) {
      DrawCommand c;
      c.type = type;
      c.size = {20, 20};
      c.bitmap = bitmap;
      c.startAngle = 0;
      c.endAngle = 90;
      if (type == DrawCommand::Type::Image) c.fillMethod = DrawCommand::Fill::Radial360;
      overlay.commands.push_back(c);
    }
    // The object moves 1 m a frame so that the trail has a length to draw, and the overlay is
    // submitted before each step.
    for (int i = 0; i < 3; ++i) {
      engine.manualClock()->Advance(0.05);
      fx->transform.localPosition.x += 1;
      renderer->SubmitOverlay(overlay);
      engine.Step();
    }
    // A log without errors means little if nothing was drawn, so this asks for more calls than the
    // four boxes and four overlay shapes would make at one each.
    EXPECT_GT(renderer->stats().drawCalls, 8);
  }
  // Shader errors are warnings and errors; an info line (such as the software-rasteriser note) is not one.
  for (const LogLine& l : log.Lines())
    if (l.level != LogLevel::Info) ADD_FAILURE() << l.text;
}

}  // namespace
}  // namespace td::test
