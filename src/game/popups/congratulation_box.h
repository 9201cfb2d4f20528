#pragma once

#include "game/framework/path_prefabs.h"
#include "game/popups/base_box.h"
#include "game/popups/make_once.h"

namespace kestrum {

// A box without rules: all that it shows is its template's.
class CongratulationBox final : public BaseBox {
 public:
  // The arguments are not used.
  static CongratulationBox& Setup(bool /*isSaveBox*/ = false,
                                  const Action& /*actionOpenBoxSave*/ = nullptr) {
    MakeOnce(instance, PathPrefabs::REWARD_CONGRATULATION_BOX);
    return *instance;
  }

  void Init() {}
  void InitState() {}

 private:
  static inline Ref<CongratulationBox> instance;
};

}  // namespace kestrum
