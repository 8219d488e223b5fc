#pragma once
// A journey's record for people (a summary, the table of rungs, cash and gems every half hour) and
// as one JSON object: {"driver", "seed", "until", "stoppedBecause", "hours": {"played", "waited"},
// "longestWaitMinutes": {"firstHour", "any"}, "races": {"total", "byMode": {type: {"races",
// "wins"}}}, "tutorial": {"raceTries", "raceSeconds", "popupsAnswered", "taps", "finished": [{"part",
// "hours"}], "unfinished", "done", "popups": [{"step", "seconds", "sound"}]}, "rungs": [{"rung", "opponent", "attempts", "wins", "winRate", "beaten", "hoursPlayed",
// "hoursWaited", "car", "carScore"}], "timeline": [{"hours", "cash", "gems", "races",
// "rungsBeaten"}], "purchases": [{"hours", "what", "price", "scoreAfter"}]}.
#include <string>

#include <nlohmann/json.hpp>

#include "game/app/commands/journey.h"

namespace td {

nlohmann::ordered_json JourneyJson(const JourneyRecord& record);
std::string FormatJourney(const JourneyRecord& record);

}  // namespace td
