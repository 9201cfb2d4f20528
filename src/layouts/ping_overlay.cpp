/*
 * Makes one ping strip from a template, on an overlay canvas in the top sorting layer.
 */
#include "layouts/ping_overlay.h"

#include "engine/scene/template.h"
#include "game/backend/ping_panel.h"
#include "layouts/widgets.h"

namespace kestrum {
namespace {

void BuildPanel(Node& root) {
  MakeOverlayCanvas(root, {SortingLayer::Top, 0});
  root.Add<CanvasGroup>().blocksRaycasts = false;

  Node& strip = AddImage(root, "Strip", "pill", At(kTop, {0, -20}, {400, 36})).GetNode();
  AddImage(strip, "Icon", "icon_signal", At(kLeft, {32, 0}, {28, 28}));
  // The icon covers 18 to 46, so the text starts 6 after it. This wording stands until another is
  // set.
  Text& info =
      AddLabel(strip, "infoText", "Measuring…", {25, kCream}, Fill({.left = 52, .right = 16}));

  root.Add<PingPanel>().infoText = info;
}

}  // namespace

void BuildPingOverlay() { Instantiate(MakeTemplate("PingPanel", BuildPanel)); }

}  // namespace kestrum
