// The tutorial's content is checked at load: a broken part list stops the boot with the file and
// the JSON path, like every other content file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/app/content_loading.h"
#include "game/data/content_reader.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/support/source_content.h"
#include "tests/support/temp_dir.h"

namespace td::test {
namespace {

// Runs against the real source content, so an edit to the authored tutorial can fail here without
// any change in code.
TEST(TutorialContent, TheAuthoredTutorialLoadsWithTheRaceLessonFirst) {
  ASSERT_TRUE(LoadContent(SourceContentDir()));
  const auto manager = TutorialManager::Load(SourceContentDir());
  // Fatal, because front() on an empty list is undefined.
  ASSERT_FALSE(manager->tutorialParts.empty());
  EXPECT_EQ(manager->tutorialParts.front()->name, TutorialManager::kGameplayPart);
  ASSERT_NE(manager->tutorialCar, nullptr);
  // The parts the rest of the game asks about by name are all there.
  for (const char* name : {"3_QuickRace", "4_Career_A", "5_Upgrades", "7_BetRace", "8_Tournament"})
    EXPECT_NE(manager->FindPart(name), nullptr) << name;
}

TEST(TutorialContent, ABrokenTutorialNamesTheFileAndThePath) {
  ASSERT_TRUE(LoadContent(SourceContentDir()));
  // Stops right after the steps key, so each case supplies the array and closes what is open:
  // "[]}]}" ends the steps, the part, the list and the root object.
  const std::string race = R"({"name": "1_BasicSteeringPart", "eventName": "race", "steps": )";
  const std::string step = R"({"name": "Welcome"})";
  // Each row pairs the tail of a tutorial.json with the start of the message it must produce.
  const std::string cases[][2] = {
      {R"("tutorialParts": []})", "$.tutorialParts: the tutorial must hold at least one part"},
      {R"("tutorialParts": [{"name": "2_Menu", "eventName": "m", "steps": [{"name": "s"}]}]})",
       "$.tutorialParts[0].name: the first part is the race tutorial, \"1_BasicSteeringPart\""},
      {R"("tutorialParts": [)" + race + "[]}]}", "$.tutorialParts[0].steps: a part must hold at least one step"},
      {R"("tutorialParts": [)" + race + R"([{"name": "a", "customNextStep": "nowhere"}]}]})",
       "$.tutorialParts[0].steps[0].customNextStep: the part has no step named \"nowhere\""},
      {R"("tutorialParts": [)" + race + R"([{"name": "a", "character": "NOBODY"}]}]})",
       "$.tutorialParts[0].steps[0].character: no character is named \"NOBODY\""},
      {R"("tutorialParts": [)" + race + R"([{"name": "a", "popupKey": "Tutorial_9"}]}]})",
       "$.tutorialParts[0].steps[0].popupKey: \"Tutorial_9\" is not one of"},
      {R"("tutorialParts": [)" + race + "[" + step + R"(]}, {"name": "2", "eventName": "m", "requiredFinishedPart": "9", "steps": [)" +
           step + "]}]}",
       "$.tutorialParts[1].requiredFinishedPart: no earlier part is named \"9\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    TempDir content;
    std::filesystem::create_directories(content.File("tutorial"));
    // The shared opening ends in a comma, so the case continues the same root object. The
    // temporary stream closes at the end of this statement, which puts the text on disk before
    // Load reads it.
    std::ofstream(content.File("tutorial/tutorial.json")) << R"({"name": "TutorialManager", "tutorialCar": "Pip", )" << c[0];
    try {
      TutorialManager::Load(content.path());
      // Without this a case that loads without throwing would pass unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      // The reported file is relative to the content root, so the temporary directory does not
      // appear in it.
      EXPECT_EQ(e.file, "tutorial/tutorial.json");
      const std::string said = e.path + ": " + e.problem;
      // rfind from position 0 can match only at the start, which makes this a prefix test. The
      // popupKey row relies on it: its expected text stops at "is not one of", before the list of
      // keys.
      EXPECT_EQ(said.rfind(c[1], 0), 0u) << said;
    }
  }
}

}  // namespace
}  // namespace td::test
