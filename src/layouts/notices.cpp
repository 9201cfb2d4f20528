/*
 * Sets up the pop-up notices: a controller, an overlay canvas to hold them, and a template that
 * carries both an icon with an amount and a text on a plate.
 */
#include "layouts/notices.h"

#include "engine/ui/foreground.h"
#include "game/presentation/money_effect_controller.h"
#include "layouts/popups/popup_frame.h"

namespace kestrum {
namespace {

void BuildEffect(Node& root) {
  // Switched off before the parts are added, so a new notice stays hidden until it is activated.
  root.SetActive(false);
  root.Add<Foreground>().sorting = {SortingLayer::Popup, kNoticeOrder};
  auto& effect = root.Add<MoneyEffect>();
  Node& child = AddNode(root, "childObj", At(kCenter, {}, {560, 110}));
  effect.childObj = child;
  effect.canvasGroup = AddNode(child, "canvasGroup").Add<CanvasGroup>();
  Node& parts = effect.canvasGroup->GetNode();

  effect.iconItem = AddImage(parts, "iconItem", "gift_coin", At(kCenter, {}, {110, 110}));
  effect.iconItem->preserveAspect = true;
  // The icon is centred in a width of 560 and covers 225 to 335, so the amount starts 10 to its
  // right.
  effect.addValueTxt = AddLabel(parts, "addValueTxt", "", kTitleText, Fill({.left = 345}));
  effect.addValueTxt->alignment = kLeft;

  // On a plate, since a notice may cross anything, other text included.
  Image& plate = AddImage(parts, "textPlate", "round_rect", At(kCenter, {}, {400, 92}));
  plate.color = {Vec3(kInk), 0.94f};
  effect.textPlate = plate.GetNode();
  effect.textContent = AddLabel(plate.GetNode(), "textContent", "", kLabelText.Colored(kWhite),
                                Fill({36, 8, 36, 8}));
}

}  // namespace

MoneyEffectController& BuildNotices(Node& node) {
  auto& controller = node.Add<MoneyEffectController>();
  controller.parentPool = MakeOverlayCanvas(node.AddChild("parentPool")).GetNode();
  controller.moneyEffectPrefab = MakeTemplate("MoneyEffect", BuildEffect);
  return controller;
}

}  // namespace kestrum
