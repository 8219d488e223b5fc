/*
 * Holds the one shared set of links, created on first use.
 */
#include "game/modes/result/result_mode_links.h"

namespace td {

ResultModeLinks& ResultModeLinks::Get() {
  static ResultModeLinks links;
  return links;
}

}  // namespace td
