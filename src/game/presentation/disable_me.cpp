/*
 * Starts a delayed call to Leave at each enabling; `isPool` is read only once the delay is over.
 */
#include "game/presentation/disable_me.h"

#include "game/framework/helper.h"
#include "game/framework/simple_pool.h"

namespace kestrum {

void DisableMe::Enabled() {
  StartRoutine(Helper::StartAction([this] { Leave(); }, time));
}

void DisableMe::Leave() {
  if (isPool) {
    SimplePool::Despawn(GetNode());
  } else {
    GetNode().SetActive(false);
  }
}

}  // namespace kestrum
