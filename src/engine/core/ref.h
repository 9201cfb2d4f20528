#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace kestrum {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  auto operator<=>(const ObjectId&) const = default;
};

// Anything that a Ref can point at. Objects are made, used and destroyed on the main thread.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Never given to another object, even after this one has gone.
  ObjectId Id() const { return objectId; }
  bool IsAlive() const { return Find(objectId) != nullptr; }

  static Object* Find(ObjectId id);

 protected:
  // Turns every Ref to this object false while its memory is still in use.
  void Retire();

 private:
  ObjectId objectId;
};

class DeadReference : public std::logic_error {
 public:
  explicit DeadReference(const std::type_info& pointerType);
};

// A reference that owns nothing and turns false when its target is destroyed. Using it after that
// throws DeadReference. T may be incomplete where the Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id(target ? target->Id() : ObjectId{}) {}
  Ref(T& target) : id(target.Id()) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(Ref<Derived> other) : id(other.Id()) {}

  // Null once the target has gone.
  T* Get() const { return static_cast<T*>(Object::Find(id)); }
  T& operator*() const {
    T* target = Get();
    if (!target) throw DeadReference(typeid(T*));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Object::Find(id) != nullptr; }

  ObjectId Id() const { return id; }
  bool operator==(const Ref&) const = default;
  bool operator==(const T* target) const { return Get() == target; }

 private:
  ObjectId id;
};

// What a callback is bound to: it is never called once its owner has gone.
using Owner = Ref<Object>;

}  // namespace kestrum
