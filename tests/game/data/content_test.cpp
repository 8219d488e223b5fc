// Loading the content folder: the shipped content, and errors that name file, JSON path and problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/core/log.h"
#include "game/app/game_app.h"
#include "game/data/car_catalogue.h"
#include "game/data/content_reader.h"
#include "tests/support/source_content.h"
#include "tests/support/temp_dir.h"

namespace td {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A copy of the shipped content with one file changed.
struct ContentCopy {
  test::TempDir dir;
  // Copies the whole tree, because a catalogue load reads many files that refer to each other. The
  // source folder is never written to.
  ContentCopy() { fs::copy(test::SourceContentDir(), dir.path(), fs::copy_options::recursive); }
  // Parses the file, lets the caller change the tree, and writes it back. Each stream is a
  // temporary that closes at the end of its statement, so reading is over before the file is
  // truncated. Object keys come out sorted, but arrays keep their order, which the indices in the
  // expected paths depend on.
  void Edit(const std::string& file, const std::function<void(Json&)>& change) {
    Json j;
    std::ifstream(dir.File(file)) >> j;
    change(j);
    std::ofstream(dir.File(file)) << j.dump(2);
  }
  // Replaces the file with raw text, for content that a parsed JSON tree could not hold.
  void Write(const std::string& file, const std::string& text) { std::ofstream(dir.File(file)) << text; }
};

TEST(Content, ShippedCatalogueLoadsWithWhatTheGameNeeds) {
  auto c = CarCatalogue::Load(test::SourceContentDir());
  for (const CarBaseStatType* s : {c->raceStats.power, c->raceStats.acceleration, c->raceStats.grip,
                                   c->raceStats.gear, c->raceStats.nitro})
    EXPECT_NE(s, nullptr);
  EXPECT_GE(c->upgradableParts.size(), 5u);
  EXPECT_LE(c->upgradableParts.size(), 7u);
  // A set of bool reaches size 2 only when both values occur, so this asks for at least one open
  // and one locked part.
  std::set<bool> openness;
  for (auto* p : c->upgradableParts) openness.insert(p->isUnlockedByDefault);
  EXPECT_EQ(openness.size(), 2u) << "some parts open by default and some not";

  std::set<const CarType*> classes;
  int playerCars = 0;
  // The list holds base pointers, and only entries that are player cars are counted and checked
  // for prices and an engine sound.
  for (const CarAsset* car : c->availableCars)
    if (auto* p = dynamic_cast<const PlayerCarAsset*>(car)) {
      ++playerCars;
      classes.insert(p->carType);
      EXPECT_GT(p->price, 0) << p->carName;
      EXPECT_GT(p->priceInGems, 0) << p->carName;
      EXPECT_GT(p->baseUpgradePrice, 0) << p->carName;
      EXPECT_TRUE(p->engineSoundTemplate.has_value()) << p->carName;
    }
  EXPECT_GE(playerCars, 10);
  EXPECT_GE(classes.size(), 3u);

  std::set<PaintType> kinds;
  for (auto& item : c->carPaintItems) kinds.insert(item->paintType);
  EXPECT_GE(c->availableCarPaints.size(), 12u);
  // Four distinct paint types must occur among the paint items.
  EXPECT_EQ(kinds.size(), 4u);
}

// Each case makes one change to otherwise valid content, so the reported error can come only from
// that change. For example, a first increment of -1000 on a base Power of 40 gives the -960 in the
// message. A width of 1e300 fits a double but not a float, so it parses and is then refused as out
// of range.
TEST(Content, ErrorsNameFilePathAndProblem) {
  struct Case {
    const char* file;
    std::function<void(Json&)> change;
    const char* message;
  };
  const Case cases[] = {
      {"cars/pip.json", [](Json& j) { j["upgradeTables"][0]["increments"] = {1, 2, 3}; },
       "cars/pip.json: $.upgradeTables[0].increments: has 3 increments, fewer than the maxUpgradeLevel 10 of "
       "part \"Engine\""},
      {"cars/pip.json", [](Json& j) { j["baseStats"][1]["stat"] = "Speed"; },
       "cars/pip.json: $.baseStats[1].stat: unknown stat \"Speed\""},
      {"cars/pip.json", [](Json& j) { j["baseStats"][1]["baseValue"] = "fast"; },
       "cars/pip.json: $.baseStats[1].baseValue: expected an integer, found a string"},
      {"cars/pip.json", [](Json& j) { j.erase("model"); }, "cars/pip.json: $: missing field \"model\""},
      {"cars/pip.json", [](Json& j) { j["model"]["wheelRadius"] = 0.5; },
       "cars/pip.json: $.model.frontAxle: the wheel arch there breaks through the top of the body"},
      {"cars/vesper.json", [](Json& j) { j["carName"] = "Pip"; },
       "cars/vesper.json: $.carName: duplicate name \"Pip\""},
      {"cars/vesper.json", [](Json& j) { j["initialCarPaint"] = "Plaid"; },
       "cars/vesper.json: $.initialCarPaint: unknown paint \"Plaid\""},
      {"parts/parts.json", [](Json& j) { j["parts"][0]["maxUpgradeLevl"] = 3; },
       "parts/parts.json: $.parts[0].maxUpgradeLevl: unknown field"},
      {"paints/paints.json", [](Json& j) { j["paints"][2]["paintType"] = "Glossy"; },
       "paints/paints.json: $.paints[2].paintType: unknown paint type"},
      {"cars/catalogue.json", [](Json& j) { j["cars"].push_back("missing.json"); },
       "cars/missing.json: $: file not found"},
      // Stats: every one present, at least 1, and within range at every level, so that no sum of
      // them can overflow.
      {"cars/pip.json", [](Json& j) { j["baseStats"] = Json::array(); },
       "cars/pip.json: $.baseStats: has no value for the stat \"Power\""},
      {"cars/pip.json", [](Json& j) { j["baseStats"][0]["baseValue"] = 0; },
       "cars/pip.json: $.baseStats[0].baseValue: must be between 1 and 1000000"},
      {"cars/pip.json", [](Json& j) { j["baseStats"][2]["baseValue"] = -40; },
       "cars/pip.json: $.baseStats[2].baseValue: must be between 1 and 1000000"},
      {"cars/pip.json", [](Json& j) { for (auto& i : j["upgradeTables"][0]["increments"]) i = 2147483647; },
       "cars/pip.json: $.upgradeTables: the stat \"Power\" rises to"},
      {"cars/pip.json", [](Json& j) { j["upgradeTables"][0]["increments"][0] = -1000; },
       "cars/pip.json: $.upgradeTables: the stat \"Power\" falls to -960 at some levels"},
      {"cars/pip.json", [](Json& j) { j["model"]["width"] = 1e300; },
       "cars/pip.json: $.model.width: number out of range"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one case's damage out of the next.
    ContentCopy copy;
    copy.Edit(c.file, c.change);
    try {
      CarCatalogue::Load(copy.dir.path());
      // Records the failure and goes on, so the remaining cases still run. Only ContentError is
      // caught; another exception type fails the test.
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const ContentError& e) {
      // Searches for a part of the text, since some expected messages, such as the one ending in
      // "rises to", stop before a computed number.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(Content, ANumberTooLargeForADoubleIsAContentErrorNotACrash) {
  ContentCopy copy;
  // Written as text because 1e400 is beyond the range of a double and could not be stored in a
  // Json value first.
  copy.Write("cars/brickhouse.json", "{\"carName\": \"Brickhouse\", \"price\": 1e400}");
  try {
    CarCatalogue::Load(copy.dir.path());
    FAIL();
  } catch (const ContentError& e) {
    // The path is the root, since the document fails while it is being parsed, before any field is
    // looked at.
    EXPECT_EQ(std::string(e.what()), "cars/brickhouse.json: $: holds a number too large to read");
  }
}

TEST(Content, SyntaxErrorGivesLineAndColumn) {
  try {
    ParseContent("{\n  \"stats\": [\n    {\"name\": \"Power\",}\n  ]\n}\n", "stats/stats.json");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file, "stats/stats.json");
    EXPECT_EQ(e.path, "$");
    EXPECT_EQ(e.problem, "not valid JSON at line 3, column 22");
  }
}

TEST(Content, BrokenContentStopsStartUpWithTheErrorLine) {
  ContentCopy copy;
  // A radius of 0.01 lies below the minimum of 0.1, which is the one problem in this copy.
  copy.Edit("cars/kestrel.json", [](Json& j) { j["model"]["wheelRadius"] = 0.01; });
  test::TempDir data;
  GameOptions options;
  options.headless = true;
  options.manualClock = true;
  // The game's own data goes to a separate temporary folder, apart from the content copy.
  options.dataDir = data.path();
  options.contentDir = copy.dir.path();
  LogCapture log;
  Log::SetQuiet(true);
  GameApp app(options);
  // Boot reports the content error by returning false and logging it; no exception reaches the
  // caller.
  EXPECT_FALSE(app.Boot());
  Log::SetQuiet(false);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Content error: cars/kestrel.json: $.model.wheelRadius: must be at least 0.100000"));
}

}  // namespace
}  // namespace td
