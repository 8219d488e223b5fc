/*
 * Checks the win or lose banner on the HUD and the choice and lifetime of the scenery around the
 * strip. The banner tests show the HUD, call SetWinner and read the image's sprite and colour. The
 * scenery tests put the wanted surroundings into RaceManager's current race data, load a small
 * race scene holding a SceneryLoader, and step frames until the scenery scene has come or gone.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/render_settings.h"
#include "engine/ui/ui_popup.h"
#include "game/data/strip_rules.h"
#include "game/race/hud/scenery_loader.h"
#include "tests/game/race/hud_fixture.h"

namespace td::test {
namespace {

using ResultBanner = HudFixture;

TEST_F(ResultBanner, TheBannerSaysWinOrLoseAndClosesAPopupThatIsUp) {
  BuildAndShowHud();
  UIPopup::RegisterTemplate("BannerTestPopup", [](UIPopup&) {});
  UIPopup* popup = UIPopup::GetPopup("BannerTestPopup");
  popup->Show(true);
  ResultView* result = hud.resultView.get();

  result->SetWinner(false);
  EXPECT_EQ(result->resultImage->sprite, result->loseSprite);
  // Announcing the result has closed the popup shown above.
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  result->SetWinner(true);
  EXPECT_EQ(result->resultImage->sprite, result->winSprite);
  EXPECT_EQ(result->resultImage->color.a, 1);
}

struct TutorialBanner : HudFixture {
  TutorialBanner() : HudFixture("TUTORIAL") {}
};

TEST_F(TutorialBanner, TheTutorialRaceShowsNoBanner) {
  BuildAndShowHud();
  hud.resultView->SetWinner(true);
  // Alpha 0 keeps the image invisible even though a winner was set.
  EXPECT_EQ(hud.resultView->resultImage->color, glm::vec4(1, 1, 1, 0));
}

TEST(Scenery, ARandomSceneryIsNightAboutHalfTheTime) {
  // A fixed seed, so the count below is the same on every run.
  Random::InitState(7);
  int nights = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) nights += SceneryLoader::ChooseNight(RaceData::EnviroType::Random);
  // Allows 1880 to 2120 nights in 4000 draws. The standard deviation of a fair coin's share is
  // about 0.008 here, so the margin is nearly four of them.
  EXPECT_NEAR(nights / double(draws), 0.5, 0.03);
  EXPECT_TRUE(SceneryLoader::ChooseNight(RaceData::EnviroType::CityNight));
  EXPECT_FALSE(SceneryLoader::ChooseNight(RaceData::EnviroType::CityDay));
}

// A race scene with a scenery loader, and the two scenery scenes as plain named scenes.
struct SceneryRace : HudFixture {
  SceneManager& scenes() { return game->engine().scenes; }
  SceneryRace() {
    for (const char* name : {strip::kDaySceneryName, strip::kNightSceneryName})
      if (!scenes().IsRegistered(name))
        scenes().Register(name, -1, [](Scene&) { GameObject::Create("Street"); });
    scenes().Register("SceneryTestRace", -1, [](Scene&) { GameObject::Create("Loader")->AddComponent<SceneryLoader>(); });
  }
  void Race(RaceData::EnviroType type) {
    auto data = std::make_shared<RaceData>();
    data->enviroType = type;
    // Set before the scene loads, because the loader takes its choice of day or night from here.
    RaceManager::currentRaceData = data;
    scenes().LoadScene("SceneryTestRace");
    game->StepFrames(3);
  }
};

TEST_F(SceneryRace, TheNightCityLoadsBesideTheRaceWithItsFogAndGoesWithIt) {
  Race(RaceData::EnviroType::CityNight);
  ASSERT_NE(scenes().GetSceneByName(strip::kNightSceneryName), nullptr);
  EXPECT_EQ(scenes().GetSceneByName(strip::kDaySceneryName), nullptr);
  Scene* race = scenes().GetSceneByName("SceneryTestRace");
  ASSERT_NE(race, nullptr);
  // The fog is written to the race scene's own settings, not to those of the scenery scene.
  EXPECT_EQ(RenderSettings::Of(*race).fogColor, glm::vec4(0x3C / 255.0f, 0x39 / 255.0f, 0x3F / 255.0f, 1));

  // Racing again by day reloads the race scene: the night city goes, the day city comes, and the
  // old loader's unload does not take the new city away.
  Race(RaceData::EnviroType::CityDay);
  EXPECT_EQ(scenes().GetSceneByName(strip::kNightSceneryName), nullptr);
  ASSERT_NE(scenes().GetSceneByName(strip::kDaySceneryName), nullptr);
  Scene* again = scenes().GetSceneByName("SceneryTestRace");
  EXPECT_EQ(RenderSettings::Of(*again).fogColor, glm::vec4(0xB0 / 255.0f, 0xA9 / 255.0f, 0x9B / 255.0f, 1));
  // A few more frames, so that a late unload by the old loader would show up here.
  game->StepFrames(3);
  EXPECT_NE(scenes().GetSceneByName(strip::kDaySceneryName), nullptr);

  // Leaving the race scene by itself (additive loads elsewhere) takes its scenery along.
  scenes().UnloadScene("SceneryTestRace");
  game->StepFrames(2);
  EXPECT_EQ(scenes().GetSceneByName(strip::kDaySceneryName), nullptr);
}

}  // namespace
}  // namespace td::test
