/*
 * Checks small helpers with tables of inputs and expected results: time formatting, wrapping list
 * navigation, random choice, and the JSON form of nested string lists. Each table case adds its
 * input to the failure message, so a failing row can be told from the others. The random test
 * fixes the seed first, which makes its counts repeatable.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/shell/list_extensions.h"
#include "game/shell/string_list_wrapper.h"
#include "game/shell/utils.h"

namespace td {
namespace {

TEST(Utils, TimeStringMinutesAndSeconds) {
  // Hours are dropped, not carried into the minutes: 3725 s is 1 h 2 min 5 s and reads "02:05". A
  // negative time reads as zero.
  const std::pair<int, const char*> cases[] = {
      {9, "00:09"},    {75, "01:15"},   {600, "10:00"}, {3600, "00:00"},
      {3725, "02:05"}, {3599, "59:59"}, {0, "00:00"},   {-1, "00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::GetTimeString_MM_SS(seconds), text) << seconds;
}

TEST(Utils, ThousandthsRoundToTheNearestAndKeepTheSign) {
  const std::pair<float, const char*> cases[] = {
      {12.4166f, "12.417"}, {0.0f, "0.000"}, {0.0004f, "0.000"}, {-0.25f, "-0.250"}, {0.9996f, "1.000"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::GetTimeString_Thousandths(seconds), text) << seconds;
}

TEST(ListExtensions, CarouselWrapsAtBothEnds) {
  const std::vector<int> five{10, 11, 12, 13, 14};
  struct Case {
    bool right;
    int index;
    int expected;
  };
  const Case cases[] = {{true, 4, 0}, {false, 0, 4}, {true, 1, 2}, {false, 3, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(ListExtensions::GetIndexOnCarousel(five, c.right, c.index), c.expected)
        << (c.right ? "right from " : "left from ") << c.index;
  const std::vector<int> one{7};
  EXPECT_EQ(ListExtensions::GetIndexOnCarousel(one, true, 0), 0);
  EXPECT_EQ(ListExtensions::GetIndexOnCarousel(one, false, 0), 0);
  // An empty list has no valid index, so the answer is -1 and callers must check before indexing.
  EXPECT_EQ(ListExtensions::GetIndexOnCarousel(std::vector<int>{}, true, 0), -1);
}

TEST(ListExtensions, RandomElementCoversTheWholeListEvenly) {
  Random::InitState(7);
  const std::vector<std::string> drivers{"a", "b", "c"};
  std::map<std::string, int> seen;
  for (int i = 0; i < 3000; ++i) ++seen[ListExtensions::GetRandom(drivers)];
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [driver, count] : seen) {
    // 3000 draws over three entries average 1000 each; the bounds allow 150 either way.
    EXPECT_GT(count, 850) << driver;
    EXPECT_LT(count, 1150) << driver;
  }
  // An empty list of int gives 0 instead of failing.
  EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{}), 0);
}

struct PhaseResults {
  std::vector<StringListWrapper> currentTournamentResults;
};
TD_JSON_RECORD(PhaseResults, currentTournamentResults)

TEST(StringListWrapper, SavesAListOfStringListsAsRecords) {
  PhaseResults results;
  // Two wrappers: one with two strings, one empty, which must still be written as a record with an
  // empty list.
  results.currentTournamentResults = {{{"RACEWON", "RACELOST"}}, {}};
  const std::string text = ToJsonText(results);
  EXPECT_EQ(text, R"({"currentTournamentResults":[{"wrappedList":["RACEWON","RACELOST"]},{"wrappedList":[]}]})");
  PhaseResults back;
  ASSERT_TRUE(FromJsonText(text, back));
  EXPECT_EQ(back.currentTournamentResults, results.currentTournamentResults);
}

}  // namespace
}  // namespace td
