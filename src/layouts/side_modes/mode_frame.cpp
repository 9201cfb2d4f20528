/*
 * Builds the frame around a side mode: camera, canvas, background, a top panel within the safe
 * area, and a play area fitted into what remains. The caller fills the returned area in the units
 * of its own ModeLook size and need not care how far it was scaled down.
 */
#include "layouts/side_modes/mode_frame.h"

#include <algorithm>

#include "engine/host/host.h"
#include "game/framework/game_controller.h"
#include "game/framework/scene_name.h"
#include "game/presentation/sound_components.h"
#include "layouts/popups/popup_frame.h"

namespace kestrum {
namespace {

constexpr float kTopPanelHeight = 290;
constexpr Vec2 kMargin{40, 12};

void AddTopPanel(Node& parent, const ModeLook& look) {
  Node& panel = AddNode(parent, "TopPanel", TopBand(kTopPanelHeight));
  AddRibbon(panel, look.title, kTop, {0, -114}, 640);
  Image& pill = AddImage(panel, "Instruction", "pill", At(kBottom, {0, 48}, {880, 80}));
  AddLabel(pill.GetNode(), "Label", look.instruction, kLabelText.Sized(42).Colored(kCream),
           Fill({36, 8, 36, 12}));

  // Its centre is 106 from the left and the top, and half its size is 66, so 40 units stay free on
  // both sides.
  Button& home = AddIconButton(panel, "btnHome", "icon_home", "btn_round_honey",
                               At(kTopLeft, {106, -106}, {132, 132}));
  AddClickSound(home);
  home.onClick.Connect(home, [] { GameController::Instance()->LoadScene(SceneName::HOME_SCENE); });
}

// The part of the canvas that is left for play, from its bottom left.
Rect FreeRoom(const Node& canvas) {
  const Host& host = Host::Current();
  // Turns the safe area's top from screen pixels into canvas units: with a canvas 1920 high, a
  // screen of 2400 and a safe top at 2280, it is 1824. The room then ends at 1824 - 290 - 12 =
  // 1522.
  const float safeTop = canvas.Size().y * host.SafeArea().max.y / host.ScreenSize().y;
  return {Vec2{0, kBannerHeight} + kMargin,
          Vec2{canvas.Size().x, safeTop - kTopPanelHeight} - kMargin};
}

}  // namespace

Node& BuildModeFrame(const ModeLook& look) {
  Node& canvas = AddCameraCanvas("Canvas", AddCamera());
  AddBackground(canvas, "bg_home");
  AddTopPanel(AddSafeArea(canvas), look);
  AddBoxController();

  const Rect room = FreeRoom(canvas);
  Node& area = AddNode(canvas, "PlayArea", At(kBottomLeft, room.Center(), look.size));
  // One factor for both axes keeps the proportions, and the 1 keeps a large screen from enlarging
  // the area. A size of 920 by 1120 in a room of 1000 by 1008 gives min(1, 1.09, 0.9) = 0.9.
  area.SetScale(std::min({1.0f, room.Width() / look.size.x, room.Height() / look.size.y}));
  return area;
}

void AddClickSound(Button& button, const std::string& clip) {
  button.GetNode().Add<PlaySoundOnClick>().sound = AudioClip::Load(clip);
}

}  // namespace kestrum
