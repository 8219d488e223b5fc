#pragma once
// A class of cars (the garage's class filter).
#include <string>

namespace td {

class CarType {
 public:
  std::string name;  // the asset's name, shown on the filter
  std::string icon;  // name of the drawn icon on the filter button
};

}  // namespace td
