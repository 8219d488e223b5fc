#pragma once
// One entry of an options page the debug console shows: an editable value in a named category
// (a switch, or a number with its step and range) or a button.
#include <functional>
#include <string>

namespace td {

struct DebugOption {
  enum class Kind { Switch, Number, Button };
  std::string name;
  std::string category;  // empty for buttons
  Kind kind = Kind::Number;
  float step = 0, min = 0, max = 0;  // numbers only
  std::function<float()> get;        // a switch reads 0 or 1
  std::function<void(float)> set;
  std::function<void()> press;       // buttons only
};

}  // namespace td
