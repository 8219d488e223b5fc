#pragma once
// The icons of the upgradable parts, by the part's icon name ("part_engine", "part_turbo",
// "part_gearbox", "part_tyres", "part_chassis", "part_nitro"), drawn from vector shapes like the
// game's other icons. An unknown name gets the gear.
#include <memory>
#include <string>

#include "engine/ui/icon.h"

namespace td {

std::shared_ptr<const VectorIcon> PartIcon(const std::string& iconName);

}  // namespace td
