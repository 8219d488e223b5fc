/*
 * Keeps the player's finished runs in a vector, oldest first, and mirrors them to a JSON file. The
 * constructor loads the file once, passing each entry through FromJson; after that the memory copy
 * leads, and Add numbers a new run, trims the vector and has Write replace the file. runTexts
 * caches the JSON text of runs index by index, so an erase in one must be matched in the other.
 * The queries hand out pointers into the vector, which a later Add can invalidate.
 */
#include "game/modes/runs/race_log.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"

namespace td {

namespace {

constexpr const char* kFileName = "race_log.json";

// "save/prefs.json" gives "save"; a bare "prefs.json" has no slash and gives ".", so the result
// can still be opened as a directory.
std::string DirectoryOf(const std::string& file) {
  const size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? "." : file.substr(0, slash);
}

// An empty value is written as null rather than left out; ReadOptional turns the null back into an
// empty value.
nlohmann::json Optional(const std::optional<float>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// A finite number, or nothing (null, or anything else).
std::optional<float> ReadOptional(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double v = value.get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  return static_cast<float>(v);
}

// The ghost in whole numbers: milliseconds, hundred-thousandths of the way, hundredths of a mph.
nlohmann::json GhostToJson(const GhostRun& ghost) {
  // The three arrays are columns of one table: index i in each belongs to sample i. A sample at
  // 2.5 s, 0.5 of the way and 61.25 mph becomes 2500, 50000 and 6125. The reaction and finish
  // times are stored unrounded.
  nlohmann::json ms = nlohmann::json::array(), way = nlohmann::json::array(), mph = nlohmann::json::array();
  for (const TraceSample& s : ghost.samples) {
    ms.push_back(std::lround(s.time * 1000.0f));
    way.push_back(std::lround(s.distance * 100000.0f));
    mph.push_back(std::lround(s.speed * 100.0f));
  }
  return {{"reaction", ghost.reaction}, {"finish", ghost.finishTime}, {"ms", ms}, {"way", way}, {"mph", mph}};
}

// Fills ghost as it goes, so on false it may hold some of the samples and the caller must throw it
// away, as FromJson does with the whole run.
bool GhostFromJson(const nlohmann::json& j, GhostRun& ghost) {
  if (!j.is_object()) return false;
  // A missing key comes back as null, which fails the array test below. The references keep the
  // returned temporaries alive to the end of the function.
  const nlohmann::json& ms = j.value("ms", nlohmann::json());
  const nlohmann::json& way = j.value("way", nlohmann::json());
  const nlohmann::json& mph = j.value("mph", nlohmann::json());
  if (!ms.is_array() || !way.is_array() || !mph.is_array() || ms.size() != way.size() || ms.size() != mph.size())
    return false;
  const std::optional<float> reaction = ReadOptional(j.value("reaction", nlohmann::json()));
  const std::optional<float> finish = ReadOptional(j.value("finish", nlohmann::json()));
  if (!reaction || !finish) return false;
  ghost.reaction = *reaction;
  ghost.finishTime = *finish;
  for (size_t i = 0; i < ms.size(); ++i) {
    if (!ms[i].is_number_integer() || !way[i].is_number_integer() || !mph[i].is_number_integer()) return false;
    // A car that stands may read a hair under 0 mph; it stands all the same.
    const TraceSample s{static_cast<float>(ms[i].get<long long>()) / 1000.0f,
                        static_cast<float>(way[i].get<long long>()) / 100000.0f,
                        std::max(0.0f, static_cast<float>(mph[i].get<long long>()) / 100.0f), 0};
    // The replay looks samples up by their clock: it must only ever go forwards.
    if (!ghost.samples.empty() && s.time <= ghost.samples.back().time) return false;
    // The distance is a fraction of the way, so 1.5 leaves room for samples taken past the line.
    // Speeds below 0 were already raised to 0 above and need no lower bound.
    if (s.distance < -0.1f || s.distance > 1.5f || s.speed > 1000) return false;
    ghost.samples.push_back(s);
  }
  return ghost.samples.size() <= 4096;
}

}  // namespace

RaceLog::RaceLog(std::string path, FileOps& fileOps) : filePath(std::move(path)), files(&fileOps) {
  if (!filePath.empty()) Load();
}

RaceLog& RaceLog::Current() {
  static std::unique_ptr<RaceLog> log;
  const std::string& store = PreferenceStore::Current().path();
  const std::string wanted = store.empty() ? "" : DirectoryOf(store) + "/" + kFileName;
  // A changed data directory replaces the log object, so a reference or run pointer obtained
  // earlier must not be held across a change. With no store path the wanted path is empty and the
  // log lives in memory only.
  if (!log || log->path() != wanted) log = std::make_unique<RaceLog>(wanted);
  return *log;
}

// ---- Reading ----

void RaceLog::Load() {
  const int fd = files->Open(filePath, O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) {
    // A missing file is the ordinary first start and leaves the log empty without a warning. Any
    // other open error means that something is there, so it is moved out of the way.
    if (errno != ENOENT) SetAside(std::string("it cannot be read (") + std::strerror(errno) + ")");
    return;
  }
  std::string text;
  char buffer[1 << 16];
  bool tooBig = false, failed = false;
  while (true) {
    const ssize_t n = files->Read(fd, buffer, sizeof buffer);
    // An interrupted read has delivered nothing and is simply tried again; 0 means the end of the
    // file.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
    // Checked after each chunk, so the text never grows more than one 64 KiB buffer beyond the
    // limit, whatever the size of the file.
    if (static_cast<long>(text.size()) > kMaxFileBytes) {
      tooBig = true;
      break;
    }
  }
  files->Close(fd);
  if (failed) return SetAside("it cannot be read");
  if (tooBig) return SetAside("it is larger than " + std::to_string(kMaxFileBytes / (1 << 20)) + " MiB");
  // With exceptions turned off, broken JSON yields a discarded value. The tests then run in order:
  // contains must come before the lookup, because indexing a const object by a missing key is
  // undefined.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("runs") || !doc["runs"].is_array())
    return SetAside("it is not a race log");
  int dropped = 0;
  for (const nlohmann::json& value : doc["runs"]) {
    if (std::optional<LoggedRun> run = FromJson(value)) {
      // Keeps nextId above every id read, whatever their order: ids 4, 9 and 7 leave it at 10.
      nextId = std::max(nextId, run->id + 1);
      runs.push_back(std::move(*run));
    } else {
      ++dropped;
    }
  }
  if (dropped > 0) Log::Warning("RaceLog: " + std::to_string(dropped) + " unusable run(s) in " + filePath + " dropped");
  // The front holds the oldest runs, so of 103 the first 3 go. This cut goes by age alone, without
  // the regard for best runs that Add has.
  if (static_cast<int>(runs.size()) > kMaxRuns) runs.erase(runs.begin(), runs.end() - kMaxRuns);
}

void RaceLog::SetAside(const std::string& why) {
  std::string aside;
  // Takes the first free number, so copies set aside earlier are kept.
  for (int n = 1; n < 1000; ++n) {
    aside = filePath + ".corrupt-" + std::to_string(n);
    if (!files->Exists(aside)) break;
  }
  if (files->Rename(filePath, aside) == 0)
    Log::Warning("RaceLog: " + filePath + " set aside as " + aside + ": " + why + "; the log starts afresh");
  else
    Log::Warning("RaceLog: " + filePath + " is not used: " + why + ", and it cannot be moved aside (" +
                 std::strerror(errno) + "); the log starts afresh");
  runs.clear();
}

std::optional<LoggedRun> RaceLog::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  LoggedRun run;
  const auto text = [&j](const char* key, std::string& out) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  // Mode and car must be present as strings, and the car may not be empty, since Best and Last
  // look runs up by it. The results of the next three reads are ignored: a missing text just stays
  // empty.
  if (!text("mode", run.mode) || !text("car", run.car) || run.car.empty()) return std::nullopt;
  text("levels", run.levels);
  text("scenery", run.scenery);
  text("rival", run.rival);
  const auto id = j.find("id");
  const auto length = j.find("length");
  if (id == j.end() || !id->is_number_integer() || length == j.end() || !length->is_number_integer())
    return std::nullopt;
  run.id = id->get<int>();
  run.raceLength = length->get<int>();
  if (run.raceLength != 250 && run.raceLength != 500 && run.raceLength != 1000) return std::nullopt;
  run.won = j.value("won", false);
  if (const auto slip = j.find("slip"); slip != j.end() && slip->is_object()) {
    run.reaction = ReadOptional(slip->value("reaction", nlohmann::json()));
    run.elapsedTime = ReadOptional(slip->value("et", nlohmann::json()));
    run.trapSpeed = ReadOptional(slip->value("trap", nlohmann::json()));
    // Unreadable marks are kept as empty entries, so the later ones do not move up into the wrong
    // place on the slip.
    if (const auto marks = slip->find("marks"); marks != slip->end() && marks->is_array())
      for (const nlohmann::json& mark : *marks) run.marks.push_back(ReadOptional(mark));
  }
  run.rivalElapsedTime = ReadOptional(j.value("rivalEt", nlohmann::json()));
  // A missing or null ghost is fine and only keeps the run from being Clean. A ghost that is
  // present but malformed rejects the whole run.
  if (const auto ghost = j.find("ghost"); ghost != j.end() && !ghost->is_null() && !GhostFromJson(*ghost, run.ghost))
    return std::nullopt;
  return run;
}

nlohmann::json RaceLog::ToJson(const LoggedRun& run) {
  nlohmann::json marks = nlohmann::json::array();
  for (const std::optional<float>& mark : run.marks) marks.push_back(Optional(mark));
  nlohmann::json j = {{"id", run.id},
                      {"mode", run.mode},
                      {"car", run.car},
                      {"levels", run.levels},
                      {"length", run.raceLength},
                      {"scenery", run.scenery},
                      {"rival", run.rival},
                      {"won", run.won},
                      {"slip",
                       {{"reaction", Optional(run.reaction)},
                        {"marks", marks},
                        {"et", Optional(run.elapsedTime)},
                        {"trap", Optional(run.trapSpeed)}}},
                      {"rivalEt", Optional(run.rivalElapsedTime)}};
  j["ghost"] = run.ghost.Empty() ? nlohmann::json(nullptr) : GhostToJson(run.ghost);
  return j;
}

// ---- Queries ----

namespace {
// From the light to the line, reaction included: what a race against the run's ghost is decided on,
// so a run that beats the ghost is the better one even when its elapsed time alone is not.
float LightToLine(const LoggedRun& run) { return run.reaction.value_or(0) + *run.elapsedTime; }
}  // namespace

const LoggedRun* RaceLog::Best(const std::string& car, int raceLength) const {
  const LoggedRun* best = nullptr;
  for (const LoggedRun& run : runs)
    if (run.Clean() && run.car == car && run.raceLength == raceLength &&
        (!best || LightToLine(run) < LightToLine(*best)))
      best = &run;
  return best;
}

// Compares addresses, so run must be an element of runs itself; a copy never counts as best.
bool RaceLog::IsBest(const LoggedRun& run) const { return Best(run.car, run.raceLength) == &run; }

std::vector<const LoggedRun*> RaceLog::Bests() const {
  // The map's key order gives the sorting by car, then length. emplace ignores a key it already
  // holds, so each pair appears once.
  std::map<std::pair<std::string, int>, const LoggedRun*> best;
  for (const LoggedRun& run : runs)
    if (run.Clean()) best.emplace(std::make_pair(run.car, run.raceLength), Best(run.car, run.raceLength));
  std::vector<const LoggedRun*> out;
  for (const auto& [key, run] : best) out.push_back(run);
  return out;
}

std::vector<const LoggedRun*> RaceLog::Last(const std::string& car, const std::string& levels, int raceLength,
                                            int count) const {
  std::vector<const LoggedRun*> out;
  // Walks from the back, where Add puts new runs. A count of 0 or less gives an empty list.
  for (auto it = runs.rbegin(); it != runs.rend() && static_cast<int>(out.size()) < count; ++it)
    if (it->Clean() && it->car == car && it->levels == levels && it->raceLength == raceLength) out.push_back(&*it);
  return out;
}

// ---- Writing ----

const LoggedRun& RaceLog::Add(LoggedRun run) {
  run.id = nextId++;
  runs.push_back(std::move(run));
  // Erasing shifts the elements and would spoil a reference taken now, so the run is found again
  // by its id after the trimming.
  const int keptId = runs.back().id;
  while (static_cast<int>(runs.size()) > kMaxRuns) {
    // The search starts at the oldest run. The new run is a candidate too, and goes itself when
    // all the others are bests.
    auto out = std::find_if(runs.begin(), runs.end(), [this](const LoggedRun& r) { return !IsBest(r); });
    const auto at = out == runs.end() ? runs.begin() : out;
    // runTexts may be shorter than runs: the new run has no text yet, and after a load there are
    // none at all. Dropping run 7 of 101 must also drop text 7 of 100; otherwise every later run
    // would be written with its neighbour's text.
    if (at - runs.begin() < static_cast<long>(runTexts.size())) runTexts.erase(runTexts.begin() + (at - runs.begin()));
    runs.erase(at);
  }
  Write();
  const auto kept = std::find_if(runs.begin(), runs.end(), [keptId](const LoggedRun& r) { return r.id == keptId; });
  return kept != runs.end() ? *kept : runs.back();
}

void RaceLog::Write() {
  if (filePath.empty()) return;
  // A run never changes once kept, so its text is made once; the document is the one dumping the
  // whole log would give, without rebuilding a hundred ghosts' worth of JSON after every race.
  runTexts.resize(runs.size());
  std::string text = "{\"runs\":[";
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runTexts[i].empty()) runTexts[i] = ToJson(runs[i]).dump();
    if (i > 0) text += ',';
    text += runTexts[i];
  }
  text += "]}";
  const std::string temporary = filePath + ".tmp";
  const auto fail = [&](const char* step) {
    Log::Error("RaceLog: cannot write " + filePath + " (" + step + ": " + std::strerror(errno) +
               "); the runs stay in memory");
  };
  // The temporary file sits beside the log, so the rename stays within one file system, where it
  // replaces the old log in a single step.
  const int fd = files->Open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail("open");
  size_t done = 0;
  // A write may take only part of the text; the loop goes on from done until all of it is out.
  while (done < text.size()) {
    const ssize_t n = files->Write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      files->Close(fd);
      files->Unlink(temporary);
      return fail("write");
    }
    done += static_cast<size_t>(n);
  }
  // The contents must reach the disk before the rename, or a crash could leave the log's name on
  // an incomplete file.
  if (files->Fsync(fd) != 0) {
    files->Close(fd);
    files->Unlink(temporary);
    return fail("sync");
  }
  files->Close(fd);
  if (files->Rename(temporary, filePath) != 0) {
    files->Unlink(temporary);
    return fail("rename");
  }
  // Syncing the directory makes the rename itself last. The new log is already in place by now, so
  // a failure here is not reported.
  const int dir = files->Open(DirectoryOf(filePath), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dir >= 0) {
    files->Fsync(dir);
    files->Close(dir);
  }
}

}  // namespace td
