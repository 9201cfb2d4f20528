/*
 * Shows a list of rewards and runs the claim action when the popup is claimed or closed. Show
 * stores the lines, puts the box up, sorts its layers, fills the cells and arms the claim button,
 * in that order. Claiming closes and closing claims, so the two paths lead into each other, and
 * the flags isClickedClaim and hasLeftStack let each take effect once. Close destroys the popup's
 * node, so the next Setup makes a new popup.
 */
#include "game/popups/popup_reward_base.h"

#include <utility>

#include "game/framework/game_controller.h"
#include "game/framework/path_prefabs.h"
#include "game/popups/make_once.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/data_contain.h"

namespace kestrum {
namespace {

constexpr int kOrderBeforeStacking = 10000;
constexpr size_t kMostLinesInOwnGrid = 9;
constexpr Vec2 kCrowdedCellSize{240, 240};
constexpr Vec2 kCrowdedSpacing{20, 80};
constexpr float kIconScale = 1.5f;
constexpr float kCharacterScale = 4;
constexpr float kClaimDelay = 0.8f;
constexpr float kCloseDelay = 0.5f;

}  // namespace

PopupRewardBase& PopupRewardBase::Setup(bool /*isSmall*/, bool /*isSaveBox*/,
                                        const Action& /*actionOpenBoxSave*/) {
  MakeOnce(instance, PathPrefabs::POPUP_REWARD_BASE);
  instance->popupCanvas->sorting.order = kOrderBeforeStacking;
  return *instance;
}

RewardIAPBox& RewardIAPBox::Setup2(bool isSmall) {
  MakeOnce(_instance, PathPrefabs::REWARD_IAP_BOX);
  _instance->InitState(isSmall);
  return *_instance;
}

PopupRewardBase& PopupRewardBase::Show(std::vector<GiftRewardShow> lines, Action onClaim,
                                       float /*timeShowClaimNow*/) {
  Log::Error("============= AAA ============== ");
  _tempReward = _reward = std::move(lines);
  _actionClaim = std::move(onClaim);
  DoAppear();
  BaseBox::Show();
  // Reads the canvas's order as it stands, so whatever changes that order has to come before this.
  SortAboveCanvas();

  // Nine lines keep the grid as the template has it; the tenth switches to the crowded cell size
  // and spacing.
  if (_reward.size() > kMostLinesInOwnGrid) {
    auto& grid = Require<GridLayout>(canvasRewardContent->GetNode());
    grid.cellSize = kCrowdedCellSize;
    grid.spacing = kCrowdedSpacing;
  }
  _poolReward.clear();
  for (const GiftRewardShow& line : _reward) AddCell(line);

  OfferClaim();
  GameController::Instance()->musicManager->PlayOneShot(rewardClip, SourceAudio::Effect);
  return *this;
}

// Puts the particles one step above the popup's canvas and the rewards one above those: a canvas
// at 20 gives 21 and 22.
void PopupRewardBase::SortAboveCanvas() const {
  const int order = popupCanvas->sorting.order;
  for (const Ref<Graphic> particles : parslayer) {
    particles->sorting = Sorting{SortingLayer::Popup, order + 1};
  }
  canvasRewardContent->sorting = {SortingLayer::Popup, order + 2};
}

void PopupRewardBase::AddCell(const GiftRewardShow& line) {
  const GiftDatabase& gifts = GameController::Instance()->dataContain->giftDatabase;
  RewardElement& cell = GetRewardElement();
  cell.Init(line.icon ? line.icon : gifts.GetIconItem(line.type), line.amount,
            line.rewardAnim ? line.rewardAnim : gifts.GetAnimItem(line.type), true);
  cell.iconImg->GetNode().SetScale(GiftDatabase::IsCharacter(line.type) ? kCharacterScale
                                                                        : kIconScale);
}

// Reuses a hidden cell only if it was made for the same size; otherwise a new one is made under
// contentPool and joins the pool.
RewardElement& PopupRewardBase::GetRewardElement() {
  for (const Ref<RewardElement> cell : _poolReward) {
    if (cell->GetNode().ActiveSelf() || cell->smallRewardElement != smallReward) continue;
    cell->GetNode().SetActive(true);
    return *cell;
  }
  const TemplatePtr& prefab = smallReward ? smallRewardPrefab : rewardPrefab;
  return *_poolReward.emplace_back(Instantiate<RewardElement>(prefab, &*contentPool));
}

void PopupRewardBase::ClearPool() const {
  for (const Ref<RewardElement> cell : _poolReward) cell->GetNode().SetActive(false);
}

void PopupRewardBase::OfferClaim() {
  // Reset at each Show: with isClickedClaim left set, the claim button would do nothing.
  isClickedClaim = isClosing = isX2Reward = false;
  OnCloseBox = [this] { HandleClosed(); };
  // Without this, a second Show on the same popup would connect Claim twice.
  claimBtn->onClick.Clear();
  claimBtn->onClick.Connect(this, &PopupRewardBase::Claim);
  claimBtn->interactable = true;
  claimBtn->GetNode().SetActive(true);
  claimBtn->GetNode().SetScale(1);
}

void PopupRewardBase::Claim() {
  // ClaimSuccess has a guard of its own. This one also keeps the click sound from playing again
  // when HandleClosed follows a claim.
  if (isClickedClaim) return;
  ClaimSuccess();
  GameController::Instance()->musicManager->PlayClickSound();
}

void PopupRewardBase::ClaimSuccess() {
  // Set before Close, since closing can lead through HandleClosed back to Claim, which then
  // returns at once instead of claiming again.
  if (std::exchange(isClickedClaim, true)) return;
  claimBtn->interactable = false;
  ClearPool();
  Close();
  if (const Action onClaim = std::exchange(_actionClaim, nullptr)) onClaim();
}

void PopupRewardBase::Close() {
  // Hiding claims, and claiming closes: a second pop would take the entry of the box beneath.
  if (!std::exchange(hasLeftStack, true)) BaseBox::Close();
  // At once, so that a claim action that shows another reward is given a new popup.
  GetNode().DestroyNow();
}

void PopupRewardBase::HandleClosed() {
  // Tells a waiting Closeee that the popup is already on its way out.
  isClosing = true;
  Claim();
  // Emptied before it runs, so a second report of the closing would not call it again.
  if (const Action onMore = std::exchange(actionMoreClaim, nullptr)) onMore();
}

// Claims on its own after 0.8 seconds. It goes straight to ClaimSuccess, so no click sound is
// played for a claim that nobody pressed.
Routine PopupRewardBase::ClaimWithDelay() {
  co_await Seconds(kClaimDelay);
  ClaimSuccess();
}

Routine PopupRewardBase::Closeee() {
  co_await Seconds(kCloseDelay);
  // Tested after the wait, not before, because the popup may have begun to close during that half
  // second.
  if (!isClosing) Close();
}

}  // namespace kestrum
