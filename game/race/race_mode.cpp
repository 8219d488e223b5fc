/*
 * Keeps the registered modes in a function-local map, built on first use, and resolves a race type
 * to one of them or to a shared plain mode.
 */
#include "game/race/race_mode.h"

#include <map>

#include "game/race/race_manager.h"
#include "game/shell/loading_view.h"

namespace td {

namespace {
std::map<std::string, std::unique_ptr<RaceMode>>& Registered() {
  static std::map<std::string, std::unique_ptr<RaceMode>> modes;
  return modes;
}
}  // namespace

void RaceMode::ShowLoading(LoadingView& view, const std::string& raceType) const { view.SetView(raceType); }

void RaceModes::Register(const std::string& raceType, std::unique_ptr<RaceMode> mode) {
  // Registering a type again destroys its earlier mode, so references obtained from Of for that
  // type must not be kept across it.
  Registered()[raceType] = std::move(mode);
}

RaceMode& RaceModes::Current() { return Of(RaceManager::raceType); }

RaceMode& RaceModes::Of(const std::string& raceType) {
  static RaceMode plain;
  auto it = Registered().find(raceType);
  return it != Registered().end() && it->second ? *it->second : plain;
}

}  // namespace td
