#pragma once
// The race log: every finished race of the player (not the tutorial), kept in the data directory
// beside the saved progress, in "race_log.json". Each run keeps the mode, the car with its upgrade
// levels, the length, the scenery, the rival, the player's time slip and, when the car reached the
// line, the run's ghost. "My runs", the ghost races, the bracket dial-ins and the result screen read
// it.
//
// Bounded: at most kMaxRuns runs. A new run beyond that pushes out the oldest run that is not the
// best of its car and length (the oldest of all when every run is one). A run's ghost holds at most
// the race recorder's 1,024 samples in whole numbers, so a full log stays well under 3 MB; a file
// above kMaxFileBytes is not read.
//
// Written whole after every run, atomically: the text goes to "race_log.json.tmp", which is synced
// and renamed over the log, and the directory is synced, so a crash leaves the old log or the new
// one. A file that cannot be read, is too big, or is not a log is set aside as
// "race_log.json.corrupt-N" with a warning line and the log starts empty; a run that makes no sense
// is dropped with a warning. A log that cannot be written says so in an error line and lives on in
// memory. None of it touches the preference store, so it never stands in the way of a save.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/file_ops.h"
#include "game/race/ghost_run.h"

namespace td {

struct LoggedRun {
  int id = 0;               // in the order the runs were driven
  std::string mode;         // the race type ("QUICK RACE", "GHOST RACE", ...)
  std::string car;          // the car's key
  std::string levels;       // its upgrade levels as "Engine=3,Turbo=2" (parts above level 0)
  int raceLength = 250;
  std::string scenery;      // "day" or "night"
  std::string rival;
  bool won = false;
  // The player's column of the time slip; empty where the car never got there.
  std::optional<float> reaction;
  std::vector<std::optional<float>> marks;
  std::optional<float> elapsedTime;
  std::optional<float> trapSpeed;
  std::optional<float> rivalElapsedTime;
  GhostRun ghost;  // empty when the run did not end on the line

  // A run that crossed the line and can be raced as a ghost.
  bool Clean() const { return elapsedTime.has_value() && !ghost.Empty(); }
};

class RaceLog {
 public:
  static constexpr int kMaxRuns = 100;
  static constexpr long kMaxFileBytes = 4L << 20;

  // The log kept at `path`, read at once; an empty path keeps it in memory only.
  explicit RaceLog(std::string path, FileOps& files = FileOps::Posix());
  // The log of the game's data directory (the preference store's); opened again when that changes.
  static RaceLog& Current();

  const std::vector<LoggedRun>& Runs() const { return runs; }
  // The quickest clean run of that car at that length, from the light to the line (reaction
  // included, as a ghost race is decided); nullptr when there is none.
  const LoggedRun* Best(const std::string& car, int raceLength) const;
  // The best run of every car and length driven, by car then length.
  std::vector<const LoggedRun*> Bests() const;
  // The newest clean runs (at most `count`) of that car with those upgrade levels at that length,
  // newest first.
  std::vector<const LoggedRun*> Last(const std::string& car, const std::string& levels, int raceLength,
                                     int count) const;
  // Keeps a new run (its id is given here) and writes the log; returns the run as kept.
  const LoggedRun& Add(LoggedRun run);

  const std::string& path() const { return filePath; }

  static nlohmann::json ToJson(const LoggedRun& run);
  // Nothing when the value is not a run the game can use.
  static std::optional<LoggedRun> FromJson(const nlohmann::json& value);

 private:
  void Load();
  void SetAside(const std::string& why);
  void Write();
  bool IsBest(const LoggedRun& run) const;

  std::string filePath;
  FileOps* files;
  std::vector<LoggedRun> runs;
  std::vector<std::string> runTexts;  // the JSON text of runs[i] as last written ("" not yet made)
  int nextId = 1;
};

}  // namespace td
