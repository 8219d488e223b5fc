/*
 * Reports a repeated initialisation but neither sets the flag nor stops the caller.
 */
#include "game/data/so_manager_base.h"

#include "engine/core/log.h"

namespace td {

void SOManagerBase::Initialize() {
  if (isInitialized) Log::Error(name + " is already initialized!");
}

}  // namespace td
