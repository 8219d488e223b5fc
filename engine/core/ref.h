#pragma once
// Ref<T>: a reference to a scene object that becomes empty when the object is destroyed.
// Scene objects are owned by their scene; everybody else holds a Ref (a weak handle), never a raw
// pointer kept across frames.
#include <memory>

namespace td {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : ptr(p), raw(p.get()) {}
  // From a live object that is owned by a shared_ptr (every GameObject and Component is).
  Ref(T* object) {
    if (object) {
      ptr = std::static_pointer_cast<T>(object->shared_from_this());
      raw = object;
    }
  }
  template <class U>
  Ref(const Ref<U>& other) : ptr(other.weak()), raw(other.get()) {}

  // The pointer is kept beside the weak handle: checking that the object still lives is a plain
  // read, where locking the handle would take and drop a reference on every use.
  T* get() const { return ptr.expired() ? nullptr : raw; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() {
    ptr.reset();
    raw = nullptr;
  }
  const std::weak_ptr<T>& weak() const { return ptr; }

 private:
  std::weak_ptr<T> ptr;
  T* raw = nullptr;
};

}  // namespace td
