#pragma once

#include <string_view>

#include "engine/scene/template.h"

namespace kestrum {

// The first step of a popup's Setup: unless `instance` still lives, makes it from the template at
// `path`, as a root of the current scene. True when it did, which is the moment for Init.
//
//   if (MakeOnce(instance, PathPrefabs::HEART_BOX)) instance->Init();
//   instance->InitState();
//   return *instance;
template <class Popup>
bool MakeOnce(Ref<Popup>& instance, std::string_view path) {
  if (instance) return false;
  instance = Instantiate<Popup>(path);
  return true;
}

}  // namespace kestrum
