#include "engine/core/app_local.h"

#include <vector>

namespace kestrum {
namespace {

constinit std::vector<AppLocalBase*> inUse;

}  // namespace

void AppLocalBase::Enlist() { inUse.push_back(this); }

void AppLocalBase::ResetAll() {
  // A destructor may bring another value back to life, so the list can grow on the way.
  while (!inUse.empty()) {
    AppLocalBase* youngest = inUse.back();
    inUse.pop_back();
    youngest->Reset();
  }
}

}  // namespace kestrum
