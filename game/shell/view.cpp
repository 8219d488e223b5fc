/*
 * Connects a framework view's notifications to virtual handlers for as long as the component
 * lives.
 */
#include "game/shell/view.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/log.h"

namespace td {

namespace {
std::string TypeName(const std::type_info& t) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free; if it fails, the raw type
  // name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(t.name());
}
}  // namespace

void View::Awake() {
  if (!frameworkView) frameworkView = Ref<UIView>(GetComponent<UIView>());
  UIView* v = frameworkView.get();
  if (!v) {
    // typeid(*this) yields the run-time type, so the log names the subclass. No handler is
    // connected after this return.
    Log::Error(TypeName(typeid(*this)) + ": no UI view on " + gameObject()->Path());
    return;
  }
  listeners += v->OnShowStarted.Subscribe([this] { OnShowStarted(); });
  listeners += v->OnShowFinished.Subscribe([this] { OnShowFinished(); });
  listeners += v->OnHideStarted.Subscribe([this] { OnHideStarted(); });
  listeners += v->OnHideFinished.Subscribe([this] { OnHideFinished(); });
}

void View::OnDestroy() { listeners.Clear(); }

// Does nothing when there is no framework view.
void View::Hide() {
  if (UIView* v = frameworkView.get()) v->Hide();
}

}  // namespace td
