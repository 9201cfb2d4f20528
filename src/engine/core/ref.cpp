#include "engine/core/ref.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/type_name.h"

namespace kestrum {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
  uint32_t nextFree = 0;
};

// The table outlives every Application, so that a Ref left over from one is simply dead in the
// next. Slot 0 stays empty: it is what a null Ref points at, and it ends the free list.
constinit std::vector<Slot> slots;
constinit uint32_t firstFree = 0;

}  // namespace

Object::Object() {
  if (slots.empty()) slots.emplace_back();
  if (firstFree == 0) {
    firstFree = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  Slot& slot = slots[firstFree];
  slot.object = this;
  objectId = {firstFree, slot.generation};
  firstFree = slot.nextFree;
}

Object::~Object() { Retire(); }

Object* Object::Find(ObjectId id) {
  if (id.index == 0) return nullptr;
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

void Object::Retire() {
  if (!IsAlive()) return;
  slots[objectId.index] = {nullptr, objectId.generation + 1, firstFree};
  firstFree = objectId.index;
}

DeadReference::DeadReference(const std::type_info& pointerType)
    : std::logic_error(fmt::format("this {} is unset or destroyed; test the Ref before using it",
                                   TypeName(pointerType))) {}

}  // namespace kestrum
