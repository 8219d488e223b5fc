/*
 * Checks the parser for remote parameters on its own, with no game or server running. A table of
 * documents goes through it one by one, each compared by whether it was accepted, which scale came
 * out and whether a warning was logged. A second test writes parameters out as a document and
 * parses that again, since the cache depends on the two agreeing.
 */
#include "game/services/remote_parameters.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace td {
namespace {

struct DocumentCase {
  const char* document;
  bool accepted;
  // Not looked at for a rejected document, where the table holds 0.
  float scale;     // when accepted
  bool warns;
};

// A broken outer shape rejects the whole document, while a bad value inside a sound one only costs
// that value: a wrong type falls back to 1.0 and a number out of range is clamped, so both -3 and
// 0 become the minimum. Unknown keys and a missing value pass without a warning.
TEST(RemoteParameters, EveryDocumentFromOutsideIsCheckedOrClamped) {
  const DocumentCase cases[] = {
      {R"({"response":{"globalOpponentsAcceleration":1.25}})", true, 1.25f, false},
      {R"({"response":{"globalOpponentsAcceleration":1.25,"newKnob":3},"extra":true})", true, 1.25f, false},
      {R"({"response":{}})", true, 1.0f, false},
      {R"({"response":{"globalOpponentsAcceleration":"fast"}})", true, 1.0f, true},
      {R"({"response":{"globalOpponentsAcceleration":null}})", true, 1.0f, true},
      {R"({"response":{"globalOpponentsAcceleration":1e400}})", false, 0, true},  // overflows: not JSON
      {R"({"response":{"globalOpponentsAcceleration":-3}})", true, kMinOpponentsAcceleration, true},
      {R"({"response":{"globalOpponentsAcceleration":0}})", true, kMinOpponentsAcceleration, true},
      {R"({"response":{"globalOpponentsAcceleration":1e30}})", true, kMaxOpponentsAcceleration, true},
      {R"({"response":5})", false, 0, true},
      {R"({"other":{}})", false, 0, true},
      {R"([1,2])", false, 0, true},
      {"not json at all", false, 0, true},
      {R"({"response":{"globalOpponentsAcceleration":1.2})", false, 0, true},
      {"", false, 0, true},
  };
  for (const DocumentCase& c : cases) {
    SCOPED_TRACE(c.document);
    LogCapture log;
    const auto parsed = ParseRemoteParameters(c.document);
    // Must stop the test on a mismatch, because the scale below is read through the optional,
    // which is undefined when it is empty.
    ASSERT_EQ(parsed.has_value(), c.accepted);
    if (c.accepted) {
      EXPECT_FLOAT_EQ(parsed->globalOpponentsAcceleration, c.scale);
    }
    // Checked both ways: accepted documents with nothing wrong must also stay silent.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Remote parameters") > 0, c.warns);
  }
}

TEST(RemoteParameters, TheCachedDocumentReadsBackTheSame) {
  RemoteParameters p;
  // Away from the default of 1.0, so a value lost on the way out or back would show.
  p.globalOpponentsAcceleration = 1.3f;
  const auto back = ParseRemoteParameters(ToDocument(p));
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ(back->globalOpponentsAcceleration, 1.3f);
}

}  // namespace
}  // namespace td
