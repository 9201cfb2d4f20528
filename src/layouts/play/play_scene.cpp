/*
 * Registers the play scene and builds it in two halves. The first is the visible tree under one
 * camera canvas: background, board area, tray, HUD and a front layer for what is dragged. The
 * second is a GamePlayController node whose children hold the game's logic. The visible parts are
 * made first, because the logic is wired to them by reference; the level itself is not built here,
 * only the node that will hold it.
 */
#include "layouts/play/play_scene.h"

#include "engine/scene/scenes.h"
#include "game/framework/scene_name.h"
#include "game/presentation/scale_in_out.h"
#include "game/puzzle/bar_percent.h"
#include "game/puzzle/booster_hint.h"
#include "game/puzzle/game_play_controller.h"
#include "game/puzzle/game_scene.h"
#include "game/puzzle/goals.h"
#include "game/puzzle/h_scroll_controller.h"
#include "game/puzzle/player_contain.h"
#include "game/puzzle/tut_game_play.h"
#include "layouts/play/hud.h"
#include "layouts/play/level.h"
#include "layouts/play/tray.h"
#include "layouts/popups/popup_frame.h"

namespace kestrum {
namespace {

constexpr const char* kTintShader = "Puzzle/Tint";
constexpr const char* kDissolveShader = "Puzzle/Dissolve";
constexpr Color kFlashColor = Rgb(0xb8a060);

// The tray stands 6 above the banner's strip, and the board's margin ends 8 above the tray, so a
// change in the banner's height moves both.
constexpr float kTrayBottom = kBannerHeight + 6;
constexpr float kTrayTop = kTrayBottom + kTrayHeight;
constexpr Insets kBoardMargins{16, kHudHeight, 16, kTrayTop + 8};
constexpr Vec2 kNextSize{620, 200};

void RegisterFillShaders() {
  Properties resting{{PropertyNamed("_StrongTintColor"), kFlashColor},
                     {PropertyNamed(Goals::kTintProperty), 0.0f}};
  Shader::Register({kTintShader, "tint.frag", resting});
  // The tint shader is already registered with the first two values, so this third one goes to the
  // dissolve shader alone.
  resting[PropertyNamed(Goals::kDissolveProperty)] = 1.0f;
  Shader::Register({kDissolveShader, "dissolve.frag", resting});
}

Button& AddNextButton(Node& parent) {
  // Centred on the tray's middle line, since the button appears in the tray's place.
  const Place place = At(kBottom, {0, kTrayBottom + kTrayHeight / 2}, kNextSize);
  Button& button = AddButton(parent, "nextBtn", "btn_green", place);
  // The label and icon sit on a node of their own, so that the breathing motion scales them and
  // leaves the button's image still.
  Node& face = AddNode(button.GetNode(), "Face", At(kCenter, {0, 12}));
  AddLabel(face, "Label", "Next", kButtonText.Sized(96), At(kCenter, {-56, 0}, {280, 130}));
  AddImage(face, "Icon", "icon_next", At(kCenter, {130, -2}, {104, 104}));
  auto& breath = face.Add<ScaleInOut>();
  breath.scaleIn = Vec3(1.08f);
  breath.speed = 0.6f;
  button.GetNode().SetActive(false);
  return button;
}

// A root of its own and not part of the canvas, so the notice brings its own popup frame.
Node& AddLoadFailedNotice() {
  Node& root = Node::Create("loadFailedNotice");
  Node& body = BuildPopupFrame(root, {"Oops!", {820, 760}}).body;
  AddImage(body, "Mascot", "mascot_sad", At(kTop, {0, -200}, {400, 400}));
  AddLabel(body, "Message", "This level could not be loaded.\nLet's pick another one!", kBodyText,
           BottomBand(150));
  return root;
}

PlayerContain& AddPlayerContain(Node& hub, Node& postLevel, HScrollController& tray,
                                BoosterHint& hint) {
  auto& contain = hub.AddChild("playerContain").Add<PlayerContain>();
  contain.postLevel = postLevel;
  contain.hScrollController = tray;
  contain.pieces = MakePieceTemplate();
  // One node serves as both: the tray's parentElement, whose parent is the viewport set below.
  contain.postScroll = contain.content = tray.parentElement;
  // Shader::Find needs the shaders registered by then, which RegisterPlayScene does before it
  // registers the scene. The two materials are made anew with each scene.
  contain._shaderChange = std::make_shared<Material>("Dissolve", Shader::Find(kDissolveShader));
  contain._colorChange = std::make_shared<Material>("Tint", Shader::Find(kTintShader));
  contain.boosterHint = hint;
  contain.scrollView = tray.scroll;
  contain.viewPort = tray.parentElement->Parent();
  contain.loadFailedNotice = AddLoadFailedNotice();
  return contain;
}

// The tutorial gets the home button because its first step works on it; the list holds that single
// step.
TutGamePlay& AddTutorial(Node& hub, Button& home) {
  auto& tutorial = hub.AddChild("tutorial_Level_1").Add<TutGamePlay>();
  auto& step = tutorial.GetNode().AddChild("Step_1").Add<TutGamePlay_Step_1>();
  step.nameTut = "GamePlay_Step_1";
  step.btnHome = home;
  tutorial.tutorials = {step};
  return tutorial;
}

void BuildPlayScene() {
  Camera& camera = AddCamera();
  Node& canvas = AddCameraCanvas("Canvas", camera);
  AddBackground(canvas, "bg_play");

  // The board is in here too, so that it gives way when a notch pushes the HUD down.
  Node& safeArea = AddSafeArea(canvas);
  Node& postLevel = AddNode(safeArea, "postLevel", Fill(kBoardMargins));
  Node& controls = AddNode(safeArea, "canvasGroupMain");
  HScrollController& tray = AddTray(controls, kTrayBottom);
  const Hud hud = AddHud(controls);
  tray.camera = camera;
  Node& front = AddNode(canvas, "Front");
  // HUD texts are sorted at 1, above their sprites, so this canvas takes 2. Without it a dragged
  // piece would pass under the texts.
  front.Add<Canvas>().sorting.order = kHudTextOrder + 1;
  tray.parentDrag = AddNode(front, "parentDrag");
  hud.boosterHint.postCanvas = AddNode(front, "postCanvas");

  AddBoxController();
  Node& hub = Node::Create("GamePlayController");
  auto& scene = hub.AddChild("gameScene").Add<GameScene>();
  scene.tvLevel = hud.tvLevel;
  scene.settinBtn = hud.settinBtn;
  scene.homeBtn = hud.homeBtn;
  scene.barPercent = hud.barPercent;
  // Added to the safe area after the controls, so it lies over the tray and outside their
  // CanvasGroup.
  scene.nextBtn = AddNextButton(safeArea);
  scene.canvas = canvas;
  // One group over the HUD and the tray, so both can be faded or blocked together while the board
  // stays as it is.
  scene.canvasGroupMain = controls.Add<CanvasGroup>();
  // The last child of the canvas, so that it covers the rest when switched on; it starts switched
  // off.
  scene.blockRaycast = AddBlocker(canvas, "blockRaycast").GetNode();
  scene.blockRaycast->SetActive(false);

  PlayerContain& contain = AddPlayerContain(hub, postLevel, tray, hud.boosterHint);
  TutGamePlay& tutorial = AddTutorial(hub, hud.homeBtn);
  auto& controller = hub.Add<GamePlayController>();
  // The controller refers to nodes of this scene, so it must not outlive them.
  controller.m_DontDestroyOnLoad = false;
  controller.playerContain = contain;
  controller.gameScene = scene;
  controller.tutorial_Level_1 = tutorial;
}

}  // namespace

// Run this before the scene is loaded: the shaders and the level kind have to be known by the time
// the scene asks for them.
void RegisterPlayScene() {
  RegisterFillShaders();
  RegisterLevelKind();
  Scenes::Register(SceneName::GAME_PLAY, BuildPlayScene);
}

}  // namespace kestrum
