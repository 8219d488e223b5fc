/*
 * Turns content nodes into race settings by exact, case-sensitive match; a value outside the
 * accepted set ends in the node's Fail, so no default is substituted.
 */
#include "game/modes/race_data_content.h"

#include <string>

namespace td {

RaceData::EnviroType EnviroTypeOf(const ContentNode& node) {
  const std::string text = node.AsString();
  if (text == "CityDay") return RaceData::EnviroType::CityDay;
  if (text == "CityNight") return RaceData::EnviroType::CityNight;
  if (text == "Random") return RaceData::EnviroType::Random;
  // Fail has to throw here: control running past it would leave the function without a value to
  // return.
  node.Fail("must be \"CityDay\", \"CityNight\" or \"Random\", not \"" + text + "\"");
}

RaceData::EnviroSide EnviroSideOf(const ContentNode& node) {
  const std::string text = node.AsString();
  if (text == "Regular") return RaceData::EnviroSide::Regular;
  if (text == "Inverted") return RaceData::EnviroSide::Inverted;
  if (text == "Random") return RaceData::EnviroSide::Random;
  node.Fail("must be \"Regular\", \"Inverted\" or \"Random\", not \"" + text + "\"");
}

int RaceLengthOf(const ContentNode& node) {
  const int length = node.AsInt();
  // A length between the steps, such as 400, is refused rather than rounded.
  if (length != 250 && length != 500 && length != 1000) node.Fail("must be 250, 500 or 1000");
  return length;
}

}  // namespace td
