/*
 * Declares small records through the field macros, then writes them as JSON text and reads them
 * back. Writing follows the order given in the macro; reading looks fields up by name and starts
 * from the values the record already holds. A field that is missing or unusable is mended and
 * noted, while text that is not a JSON object is refused as a whole. The defaulted comparisons let
 * one check cover all the fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/date_time.h"
#include "engine/storage/json_record.h"

namespace td {
namespace {

struct PaintItem {
  int id = 1;
  std::string name = "red";
  bool operator==(const PaintItem&) const = default;
};
TD_JSON_RECORD(PaintItem, id, name)

enum class Tier { Street, Pro };

struct Garage {
  bool unlocked = true;
  int level = 3;
  float ratio = 0.1f;
  std::string owner = "Sam";
  std::vector<int> carIds{4, 2};
  PaintItem favourite;
  std::vector<PaintItem> paints;
  int64_t unlockDateTimeBinary = 0;
  Tier tier = Tier::Pro;
  std::vector<std::string> notes;
  bool operator==(const Garage&) const = default;
};
// Not the order of the struct: the order written is the order declared here.
TD_JSON_RECORD(Garage, level, unlocked, ratio, owner, carIds, favourite, paints, unlockDateTimeBinary, tier,
               notes)

struct Race {
  int raceLength = 250;
};
TD_JSON_RECORD(Race, raceLength)
struct BetRace : Race {
  int maxBet = 1000;
};
// The base's fields are written before the derived ones, so raceLength precedes maxBet.
TD_JSON_DERIVED_RECORD(BetRace, Race, maxBet)

struct Nothing {};
TD_JSON_RECORD(Nothing)

TEST(JsonRecord, WritesFieldsInDeclaredOrderWithTheirJsonTypes) {
  // The float is written as 0.1, not as the longer digits it has when widened to double, and the
  // enumeration as its number.
  EXPECT_EQ(ToJsonText(Garage{}),
            R"({"level":3,"unlocked":true,"ratio":0.1,"owner":"Sam","carIds":[4,2],)"
            R"("favourite":{"id":1,"name":"red"},"paints":[],"unlockDateTimeBinary":0,"tier":1,"notes":[]})");
  EXPECT_EQ(ToJsonText(BetRace{}), R"({"raceLength":250,"maxBet":1000})");
  EXPECT_EQ(ToJsonText(Nothing{}), "{}");
}

TEST(JsonRecord, RoundTripsEveryKindOfField) {
  Garage g;
  g.unlocked = false;
  g.level = -7;
  g.ratio = 2.75f;
  g.owner = "Zoë \"Z\"";
  // The default is {4, 2}, so an empty list in the text must replace the list, not leave it as it
  // was.
  g.carIds = {};
  g.favourite = {9, "blue"};
  g.paints = {{2, "matte"}, {3, "pearl"}};
  // The local kind holds UTC ticks, so the number expected below is the same in any time zone.
  g.unlockDateTimeBinary = DateTimeToBinary(WallTime(std::chrono::seconds(1780315200)));
  g.tier = Tier::Street;
  g.notes = {"a", ""};
  const std::string text = ToJsonText(g);
  // The bet-race form of a local date-time: a negative JSON number.
  EXPECT_NE(text.find("\"unlockDateTimeBinary\":-8584212916854775808"), std::string::npos) << text;
  Garage back;
  ASSERT_TRUE(FromJsonText(text, back));
  EXPECT_EQ(back, g);

  // nlohmann's own conversions go through the same fields.
  const nlohmann::ordered_json j = g;
  EXPECT_EQ(j.get<Garage>(), g);
}

TEST(JsonRecord, ReadsLenientlyKeepingDefaultsClampingNumbersAndNotingEveryRepair) {
  Garage missingAll;
  Garage someSet;
  someSet.level = 12;
  someSet.paints = {{5, "red"}};  // the missing name keeps its default
  Garage listReplaced;
  listReplaced.carIds = {7, 8};   // the string and the fraction are dropped
  Garage clamped;
  clamped.level = 2147483647;
  Garage clampedLow;
  // Written as a subtraction because 2147483648 does not fit an int.
  clampedLow.level = -2147483647 - 1;
  struct Expected {
    const char* name;
    const char* text;
    Garage expected;
    int notes;  // one per field mended, missing ones included
  };
  // Garage has ten fields, so "{}" gives ten notes. The second case sets two, leaving eight
  // missing plus the name inside paints[0]: nine. The last has nine missing and two dropped
  // elements: eleven. 4294967296 is 2^32, which a plain 32-bit cast would turn into 0 instead of
  // the limit.
  const Expected cases[] = {
      {"empty object", "{}", missingAll, 10},
      {"some fields, unknown ones ignored", R"({"level":12,"extra":true,"paints":[{"id":5}]})", someSet, 9},
      {"wrong types keep defaults",
       R"({"unlocked":1,"level":"12","owner":5,"ratio":"x","favourite":[],"notes":{},"tier":"Pro"})", missingAll,
       10},
      {"a whole number beyond the field is clamped to it", R"({"level":1e10})", clamped, 10},
      {"an integer beyond the field is clamped to it", R"({"level":4294967296})", clamped, 10},
      {"and below it", R"({"level":-1e300})", clampedLow, 10},
      {"an enumeration value out of its type keeps the default", R"({"tier":99999999999})", missingAll, 10},
      {"list elements of the wrong type are dropped", R"({"carIds":[7,"x",2.5,8]})", listReplaced, 11},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.name);
    Garage g;
    RecordRepairs repairs;
    // Repairs do not make the read fail, even when no field was usable.
    EXPECT_TRUE(FromJsonText(c.text, g, repairs));
    EXPECT_EQ(g, c.expected);
    EXPECT_EQ(repairs.Notes().size(), static_cast<size_t>(c.notes));
  }
  RecordRepairs repairs;
  Garage g;
  FromJsonText(R"({"level":1e10,"carIds":[1,"x"]})", g, repairs);
  // The message shows 1e10 with a fraction part because JSON text with an exponent is parsed as a
  // floating-point number.
  EXPECT_EQ(repairs.Notes()[0], "level: 10000000000.0 is out of range, read as 2147483647") << repairs.Notes()[0];
  EXPECT_NE(std::find(repairs.Notes().begin(), repairs.Notes().end(),
                      "carIds[1]: expected a whole number, found a string, kept the default"),
            repairs.Notes().end());
  BetRace bet;
  // The keys come in the opposite order to the one written, and the base's field is still found.
  ASSERT_TRUE(FromJsonText(R"({"maxBet":5000,"raceLength":1000})", bet));
  EXPECT_EQ(bet.raceLength, 1000);
  EXPECT_EQ(bet.maxBet, 5000);
}

TEST(JsonRecord, TextThatIsNotAnObjectLeavesTheRecordAlone) {
  for (const char* text : {"", "null", "[1,2]", "{\"level\":", "garbage"}) {
    SCOPED_TRACE(text);
    Garage g;
    // Neither the default 3 nor a value from the texts, so both a reset and a partial read would
    // show.
    g.level = 42;
    EXPECT_FALSE(FromJsonText(text, g));
    EXPECT_EQ(g.level, 42);
  }
}

}  // namespace
}  // namespace td
