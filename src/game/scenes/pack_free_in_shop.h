#pragma once

#include <string>

#include "game/scenes/pack_in_shop.h"

namespace kestrum {

// A gift that can be claimed once a day.
class PackFreeInShop final : public PackInShop {
 public:
  void Init() override;
  void HandleBuy();
  // Offers the gift again.
  void HandleOn();

  // Stored, and shared by all the free cards of one gift.
  bool WasClaim() const;
  void SetWasClaim(bool value) const;

  // Shown while the gift can be claimed.
  Ref<Node> panelText;

 private:
  // Another card of the same gift may have been claimed meanwhile.
  void Enabled() override { ShowState(); }
  void ShowState() const { panelText->SetActive(!WasClaim()); }
  std::string ClaimKey() const;
};

}  // namespace kestrum
