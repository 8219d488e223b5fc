/*
 * Raises Requested with the tab's index, or logs the request and drops it when nobody listens.
 */
#include "game/data/store_opener.h"

#include <string>

#include "engine/core/log.h"

namespace td {

void StoreOpener::Open(StoreTab tab) {
  const int index = static_cast<int>(tab);
  if (Requested.ListenerCount() == 0) {
    Log::Info("The store was asked for (tab " + std::to_string(index) + ") where there is none");
    return;
  }
  Requested.Invoke(index);
}

}  // namespace td
