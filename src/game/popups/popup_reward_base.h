#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "game/popups/base_box.h"
#include "game/popups/gift_reward_show.h"
#include "game/popups/reward_element.h"

namespace kestrum {

// Shows what the player has received; granting it is the caller's business. However the popup comes
// to be hidden, even by the end of its scene, it runs its claim action once and destroys itself.
//
//   PopupRewardBase::Setup().Show({{GiftType::Coin, 100}}, Bind(this, [this] { Refresh(); }));
class PopupRewardBase : public BaseBox {
 public:
  // None of the arguments is used.
  static PopupRewardBase& Setup(bool isSmall = false, bool isSaveBox = false,
                                const Action& actionOpenBoxSave = nullptr);

  using BaseBox::Show;
  // While the popup is open, this adds to its cells and replaces its claim action.
  // `timeShowClaimNow` is not used.
  PopupRewardBase& Show(std::vector<GiftRewardShow> lines, Action onClaim = nullptr,
                        float timeShowClaimNow = 0);
  void Close() override;

  // The claim button's action.
  void Claim();
  void ClaimSuccess();

  // For the cells made from now on.
  void InitState(bool isSmall) { smallReward = isSmall; }

  // Each with a RewardElement on its root.
  TemplatePtr rewardPrefab;
  TemplatePtr smallRewardPrefab;
  Ref<Node> contentPool;
  Ref<Button> claimBtn;
  // Drawn one order above the popup's canvas.
  std::vector<Ref<Graphic>> parslayer;
  // Drawn two orders above it. Its node has the cells' GridLayout.
  Ref<Canvas> canvasRewardContent;
  // Runs once, when the popup is hidden.
  Action actionMoreClaim;
  ClipPtr rewardClip;

  // Not used.
  void Init() {}
  Routine ClaimWithDelay();
  Routine Closeee();
  std::vector<GiftRewardShow> _tempReward;
  bool isX2Reward = false;
  bool isAddValueItem = false;
  RoutineHandle showBtnClaimIE;

 protected:
  bool smallReward = false;

 private:
  void OfferClaim();
  void SortAboveCanvas() const;
  void AddCell(const GiftRewardShow& line);
  RewardElement& GetRewardElement();
  void ClearPool() const;
  void HandleClosed();

  static inline Ref<PopupRewardBase> instance;

  // The cells and lines of the latest showing.
  std::vector<Ref<RewardElement>> _poolReward;
  std::vector<GiftRewardShow> _reward;
  Action _actionClaim;
  bool isClickedClaim = false;
  bool isClosing = false;
  bool hasLeftStack = false;
};

// The same with a template of its own, for packs and the timed gift.
class RewardIAPBox final : public PopupRewardBase {
 public:
  // `isSmall` suits more than one line.
  static RewardIAPBox& Setup2(bool isSmall = false);

  // Not wired.
  Ref<Button> bgButton;

 private:
  static inline Ref<RewardIAPBox> _instance;
};

}  // namespace kestrum
