/*
 * Builds the loading scene and gives a StartLoading component the label and bar that show its
 * progress. The label begins empty, and the component is returned without being started here.
 */
#include "layouts/scenes/loading_screen.h"

#include "game/scenes/start_loading.h"
#include "layouts/idle_motion.h"
#include "layouts/popups/popup_frame.h"

namespace kestrum {

StartLoading& BuildLoadingScreen() {
  Node& canvas = AddCameraCanvas("Canvas", AddCamera());
  AddBackground(canvas, "bg_home");
  AddImage(canvas, "Logo", "logo", At({0.5f, 0.78f}));
  AddImage(canvas, "Mascot", "mascot", At(kCenter, {0, -70})).GetNode().Add<Bob>(10, 1.6f);

  // The block is lifted by the banner's height from its anchor at 14% of the canvas, which keeps
  // that strip free below it.
  Node& status = AddNode(canvas, "Status", At({0.5f, 0.14f}, {0, kBannerHeight}, {460, 150}));
  // Set from the left, so that the word stands still while the dots come and go.
  Text& text = AddLabel(status, "txtLoading", "", kButtonText, Fill({.left = 84, .bottom = 70}));
  text.alignment = kLeft;
  Node& bar = AddImage(status, "Bar", "bar_back", At(kBottom, {0, 26})).GetNode();
  Image& fill = AddImage(bar, "progressBar", "bar_fill", At(kCenter));
  fill.filled = true;

  AddBoxController();
  auto& loading = Node::Create("startLoading").Add<StartLoading>();
  loading.txtLoading = text;
  loading.progressBar = fill;
  return loading;
}

}  // namespace kestrum
