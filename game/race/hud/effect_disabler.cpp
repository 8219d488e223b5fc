/*
 * Reads the platform and physical memory, then on Start deactivates the component's own object if
 * they mark the device as weak.
 */
#include "game/race/hud/effect_disabler.h"

#include <unistd.h>

namespace td {

DeviceProfile DeviceProfile::Current() {
  DeviceProfile d;
#if defined(__ANDROID__)
  d.isAndroid = true;
#endif
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // Stays 0 when sysconf fails, which on Android counts as weak.
  if (pages > 0 && pageSize > 0) d.systemMemoryMB = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  return d;
}

bool EffectDisabler::IsWeakDevice(const DeviceProfile& d) { return d.isAndroid && d.systemMemoryMB <= 4000; }

void EffectDisabler::Start() {
  if (IsWeakDevice(device)) gameObject()->SetActive(false);
}

}  // namespace td
