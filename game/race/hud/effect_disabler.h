#pragma once
// Switches a heavy effect off on weak phones: on Android devices with at most 4000 MB of memory its
// object (and the effect under it) is deactivated when it starts.
#include "engine/core/game_object.h"

namespace td {

struct DeviceProfile {
  bool isAndroid = false;
  int systemMemoryMB = 0;
  // The device the game runs on.
  static DeviceProfile Current();
};

class EffectDisabler : public Component {
 public:
  // The device it judges; the running one unless a test sets another.
  DeviceProfile device = DeviceProfile::Current();

  void Start() override;
  static bool IsWeakDevice(const DeviceProfile& device);
};

}  // namespace td
