// The two race sceneries, loaded beside a running scene the way the race loads them: what they hold,
// where the strip lies against the race's numbers, what they light, and what they leave out of view.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/live_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/scenes/scenery/finish_gantry.h"
#include "game/scenes/scenery/scenery_culler.h"
#include "game/scenes/scenery/scenery_scenes.h"
#include "game/scenes/scenery/strip_layout.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

using namespace strip_layout;

struct Mood {
  const char* scene;
  bool night;
  glm::vec4 fog;  // the fog colour the scenery brings, "B0A99B" or "3C393F"
};
const Mood kDay{kDaySceneryName, false, {0xB0 / 255.0f, 0xA9 / 255.0f, 0x9B / 255.0f, 1}};
const Mood kNight{kNightSceneryName, true, {0x3C / 255.0f, 0x39 / 255.0f, 0x3F / 255.0f, 1}};

class SceneryTest : public ::testing::Test {
 protected:
  // Loads the scenery beside the running start-up scene, which stays the active one (as the race
  // scene does), and lets its objects come alive.
  Scene& Load(const Mood& mood) {
    Scene* s = game.engine().scenes.LoadSceneImmediate(mood.scene, LoadSceneMode::Additive);
    EXPECT_NE(s, nullptr);
    game.StepFrames(1);
    return *s;
  }
  GameObject* Root(const Scene& s, const Mood& mood) { return s.Find(mood.night ? "NightScenery" : "DayScenery"); }

  // Every object under `g` with this name.
  static void Collect(GameObject* g, const std::string& name, std::vector<GameObject*>& out) {
    if (g->name == name) out.push_back(g);
    for (const auto& child : g->children()) Collect(child.get(), name, out);
  }
  static std::vector<GameObject*> All(GameObject* root, const std::string& name) {
    std::vector<GameObject*> out;
    Collect(root, name, out);
    return out;
  }

  GameHarness game;
};

TEST_F(SceneryTest, BothSceneriesLoadBesideTheRaceSceneWithTheirPiecesAndLight) {
  for (const Mood& mood : {kDay, kNight}) {
    SCOPED_TRACE(mood.scene);
    LogCapture log;
    Scene& scenery = Load(mood);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    GameObject* root = Root(scenery, mood);
    ASSERT_NE(root, nullptr);
    for (const char* piece : {"DragStrip/Asphalt", "DragStrip/Pavement", "DragStrip/Streets", "DragStrip/StartLine",
                              "DragStrip/StartGantry/StartLights", "DragStrip/FinishLine 250", "DragStrip/FinishLine 500",
                              "DragStrip/FinishLine 1000", "Skyline"})
      EXPECT_NE(root->Find(piece), nullptr) << piece;
    EXPECT_FALSE(All(root, "OfficeFacade").empty());
    EXPECT_FALSE(All(root, "LampHead").empty());

    // Street lights glow and throw pools of light only at night.
    const std::vector<GameObject*> heads = All(root, "LampHead");
    const Material& head = *heads.front()->GetComponent<MeshRenderer>()->sharedMaterial();
    const glm::vec4 glow = head.GetColor("_EMISSION_COLOR") * head.GetFloat("_EmissionIntensity");
    if (mood.night) {
      EXPECT_GT(glow.r + glow.g + glow.b, 2.0f);
      EXPECT_FALSE(All(root, "LampPool").empty());
      EXPECT_FALSE(All(root, "LampHalo").empty());
    } else {
      EXPECT_EQ(glow.r + glow.g + glow.b, 0.0f);
      EXPECT_TRUE(All(root, "LampPool").empty());
    }

    // The race scene is lit by the scenery: fog on, the scenery's sun or moon shining.
    const RenderSettings& drawn = RenderSettings::Active();
    EXPECT_NE(game.engine().scenes.GetActiveScene(), &scenery);
    EXPECT_TRUE(drawn.fog);
    EXPECT_GT(drawn.fogEndDistance, 300.0f);
    ASSERT_NE(drawn.sun.get(), nullptr);
    EXPECT_EQ(drawn.sun->gameObject()->scene(), &scenery);
    // Loaded on its own it would show its own fog colour and sky.
    const RenderSettings& own = RenderSettings::Of(scenery);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(own.fogColor[i], mood.fog[i], 1e-3f);
    EXPECT_NE(own.skybox, nullptr);

    game.engine().scenes.UnloadScene(mood.scene);
    game.StepFrames(1);
  }
}

// The strip must hold a mile race from the grid to beyond the line, at the height the race puts its
// cars, wide enough for all three lanes; every finish line lies where the race measures its finish.
TEST_F(SceneryTest, StripCarriesTheMileAtTheRaceHeightWithAFinishLineAtEveryLength) {
  Scene& scenery = Load(kDay);
  GameObject* strip = Root(scenery, kDay)->Find("DragStrip");
  const Bounds tarmac = strip->Find("Asphalt")->GetComponent<MeshFilter>()->mesh->bounds();
  EXPECT_GE(tarmac.max.z, kStartZ + 10) << "the cars' tails and a burnout box behind the line";
  EXPECT_LE(tarmac.min.z, kStartZ - kFinishPerRaceUnit * 1000 - 100) << "a run-off after the mile";
  const float outerCarEdge = kLaneWidth + 1.0f;
  EXPECT_LE(tarmac.min.x, -outerCarEdge);
  EXPECT_GE(tarmac.max.x, outerCarEdge);
  EXPECT_FLOAT_EQ(tarmac.min.y, -1.781f);
  EXPECT_FLOAT_EQ(tarmac.max.y, -1.781f);

  for (int length : {250, 500, 1000}) {
    SCOPED_TRACE(length);
    GameObject* line = strip->Find("FinishLine " + std::to_string(length));
    ASSERT_NE(line, nullptr);
    const Bounds b = line->GetComponent<MeshFilter>()->mesh->bounds();
    EXPECT_NEAR(b.center().z, -1.13f * static_cast<float>(length), 0.01f);
    EXPECT_GT(b.min.y, -1.781f) << "painted on top of the tarmac";
    EXPECT_LE(b.min.x, -outerCarEdge);
    EXPECT_GE(b.max.x, outerCarEdge);
  }
}

// What the culler shows the race camera: the stretches ahead within the fog, not the ones far down
// the strip nor those behind it; turned round, the camera sees behind it again. Headless nothing
// draws and the frame leaves the stretches alone, so the test culls for a 16:9 window itself.
TEST_F(SceneryTest, OnlyStretchesTheCameraCanSeeAreDrawn) {
  Scene& scenery = Load(kNight);
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 36;
  camera->farClipPlane = 1500;
  SceneryCuller* culler = Root(scenery, kNight)->GetComponent<SceneryCuller>();
  ASSERT_NE(culler, nullptr);

  auto shown = [&](float z) {
    for (const SceneryCuller::Stretch& s : culler->all())
      if (z <= s.bounds.max.z && z >= s.bounds.min.z && s.object->activeSelf()) return true;
    return false;
  };
  auto drawCalls = [] {
    int n = 0;
    for (MeshRenderer* r : LiveList<MeshRenderer>::All()) n += r->GetComponent<MeshFilter>()->mesh->subMeshCount();
    return n;
  };
  struct Case {
    const char* name;
    float cameraZ;
    float yaw;  // 180: looking down the strip
    float seen, unseen;
  };
  const float mile = FinishZ(1000);
  for (const Case& c : {Case{"on the grid, looking down the strip", 7, 180, -200, -900},
                        Case{"on the grid, looking down the strip, behind it", 7, 180, -200, 200},
                        Case{"on the grid, looking back", 7, 0, 200, -200},
                        Case{"at the mile, looking down the strip", mile + 7, 180, mile - 100, 0},
                        Case{"at the mile, looking back up it", mile - 12, 35, mile + 100, mile - 200}}) {
    SCOPED_TRACE(c.name);
    cameraObject->transform.localPosition = {0, kSurfaceY + 2, c.cameraZ};
    cameraObject->transform.SetLocalEulerAngles({8, c.yaw, 0});
    game.StepFrames(1);
    culler->Cull(*camera, 16.0f / 9.0f);
    EXPECT_TRUE(shown(c.seen));
    EXPECT_FALSE(shown(c.unseen));
    // Merged by material and stretch, the whole city stays a few batches wherever the camera is.
    EXPECT_LT(drawCalls(), 250);
  }
}

// Posts on both walls flick past the chase camera the whole way down the strip, but stay out of the
// clearing the finish camera films from.
TEST_F(SceneryTest, NearPostsLineBothWallsAllTheWayButLeaveTheFinishCameraClear) {
  Scene& scenery = Load(kDay);
  std::map<float, std::vector<float>> posts;  // by side: the z of every post-top vertex
  for (MeshFilter* f : Root(scenery, kDay)->GetComponentsInChildren<MeshFilter>(true))
    for (const Vertex& v : f->mesh->vertices) {
      const glm::vec3 p = f->transform().localToWorldMatrix() * glm::vec4(v.position, 1);
      if (std::abs(std::abs(p.x) - kBarrierX) < 0.1f && p.y > kSurfaceY + 2) posts[p.x > 0 ? 1 : -1].push_back(p.z);
    }
  for (float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side > 0 ? "left wall" : "right wall");
    const std::vector<float>& zs = posts[side];
    ASSERT_FALSE(zs.empty());
    for (float z : zs) EXPECT_FALSE(InFinishClearing(side * kBarrierX, z)) << "a post in the finish clearing at " << z;
    for (float z = kStartZ; z > FinishZ(1000) - 20; z -= 1) {
      if (InFinishClearing(side * kBarrierX, z + 8) || InFinishClearing(side * kBarrierX, z - 8)) continue;
      const bool near = std::any_of(zs.begin(), zs.end(), [z](float p) { return std::abs(p - z) < 7; });
      ASSERT_TRUE(near) << "no post near z = " << z;
    }
  }
}

// The race moves the flags group to its finish and measures to the flag; when the finish camera
// starts, it turns the billboard to face that camera, beside the line and looking back up the strip.
TEST_F(SceneryTest, FinishGantryPutsTheFlagOnTheLineAndTurnsTheBillboardToTheFinishCamera) {
  GameObject* flags = GameObject::Create("Flags");
  flags->transform.localPosition = {0, 0, FinishZ(500)};
  const FinishPieces pieces = BuildFinishGantry(flags);
  game.StepFrames(1);
  ASSERT_NE(pieces.finishFlag, nullptr);
  ASSERT_NE(pieces.finishBillboard, nullptr);
  const glm::vec3 flag = pieces.finishFlag->transform.position();
  EXPECT_NEAR(flag.x, 0, 1e-4f);
  EXPECT_NEAR(flag.y, kSurfaceY, 1e-4f);
  EXPECT_NEAR(flag.z, FinishZ(500), 1e-3f);

  GameObject* billboard = pieces.finishBillboard;
  EXPECT_LT(billboard->transform.position().x, -(kBarrierX + 1)) << "beside the strip, off the lanes";
  billboard->transform.SetLocalEulerAngles({0, 90, 0});
  const glm::vec3 finishCamera = flags->transform.TransformPoint({-14.5f, kSurfaceY + 1.6f, -12});
  const Mesh& art = *billboard->Find("Art")->GetComponent<MeshFilter>()->mesh;
  const glm::mat4 toWorld = billboard->Find("Art")->transform.localToWorldMatrix();
  float best = -1;
  for (const Vertex& v : art.vertices) {
    const glm::vec3 p = glm::vec3(toWorld * glm::vec4(v.position, 1));
    const glm::vec3 n = glm::normalize(glm::mat3(toWorld) * v.normal);
    best = std::max(best, glm::dot(n, glm::normalize(finishCamera - p)));
  }
  EXPECT_GT(best, 0.8f) << "a picture face turned towards the finish camera";
}

}  // namespace
}  // namespace td::test
