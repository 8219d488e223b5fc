#pragma once
// Observable value assets: hold one value, shared by every component that references the asset,
// and notify listeners on every set (also when the new value equals the old one).
#include <string>
#include <utility>

#include "engine/core/event.h"

namespace td {

template <class T>
class Variable {
 public:
  Variable() = default;
  explicit Variable(T initial) : value(std::move(initial)) {}
  virtual ~Variable() = default;

  const T& Value() const { return value; }
  void SetValue(T v) {
    value = std::move(v);
    OnValueChanged.Invoke(value);
  }

  std::string name;
  Event<const T&> OnValueChanged;

 protected:
  T value{};
};

using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using BoolVariable = Variable<bool>;

}  // namespace td
