/*
 * Builds the settings, confirm and waiting popups. The settings box is driven by a table: each row
 * names its texts and sprites and the three fields of the box that its parts go into. The confirm
 * box leaves its title and message empty and hands the labels to its component. The waiting popup
 * has no frame and moves its canvas above the other boxes.
 */
#include "layouts/popups/service_popups.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "game/framework/path_prefabs.h"
#include "game/popups/confirm_box.h"
#include "game/popups/setting_box.h"
#include "game/popups/waiting_box.h"
#include "layouts/idle_motion.h"
#include "layouts/popups/popup_frame.h"

namespace kestrum {
namespace {

// The last three members are pointers to members of SettingBox. They let one function fill a
// different set of fields for each row, so a new switch needs a line in the table and its three
// fields.
struct SwitchRow {
  const char* caption;
  const char* icon;
  const char* knobName;
  Ref<Button> SettingBox::*button;
  Ref<Image> SettingBox::*track;
  Ref<Node> SettingBox::*knob;
};

constexpr SwitchRow kSwitchRows[] = {
    {"Music", "icon_music", "objMusic", &SettingBox::btnMusic, &SettingBox::imgMusic,
     &SettingBox::objMusic},
    {"Sound", "icon_sound", "objSound", &SettingBox::btnSound, &SettingBox::imgSound,
     &SettingBox::objSound},
    {"Vibration", "icon_vibration", "objVibra", &SettingBox::btnVibration,
     &SettingBox::imgVibration, &SettingBox::objVibra},
};
constexpr float kRowHeight = 156;
constexpr float kRowGap = 18;
// Applied to the track, and so to the knob as well, which is its child.
constexpr float kSwitchScale = 1.4f;

void AddSwitchRow(SettingBox& box, Node& body, const SwitchRow& row, float gapAbove) {
  // Serves as the caption and as part of the node names: "Music" gives "btnMusic" and "imgMusic".
  // The knob has its own entry, since "objVibra" doesn't follow that pattern.
  const std::string name = row.caption;
  Node& plate = AddImage(body, name, "panel_inset", TopBand(kRowHeight, gapAbove)).GetNode();
  Image& disc = AddImage(plate, "Disc", "circle", At(kLeft, {84, 0}, {108, 108}));
  disc.color = kTeal;
  AddImage(disc.GetNode(), "Icon", row.icon, Fill({20, 20, 20, 20})).preserveAspect = true;
  AddLabel(plate, "Caption", name, kLabelText.Sized(54), Fill({166, 20, 240, 20})).alignment =
      kLeft;

  // The button reaches beyond the switch, to be easy to hit.
  Node& area = AddBlocker(plate, "btn" + name).GetNode();
  // Narrows the touch area to 230 wide at the right of the row, at the row's full height.
  At(kRight, {-122, 0}, {230, kRowHeight}).ApplyTo(area);
  Image& track = AddImage(area, "img" + name, "switch_on", At(kCenter));
  track.GetNode().SetScale(kSwitchScale);
  // `row.button` is read first and says which field of the box to set.
  box.*row.button = area.Add<Button>();
  box.*row.track = track;
  box.*row.knob = AddImage(track.GetNode(), row.knobName, "switch_knob", At(kTopLeft)).GetNode();
}

void BuildSettingBox(Node& root) {
  const PopupFrame frame = BuildPopupFrame(root, {"Settings", {840, 890}, "btnClose"});
  auto& box = AddBox<SettingBox>(root, frame.mainPanel);
  box.btnClose = frame.closeButton;
  box.spriteOn = Assets::GetSprite("switch_on");
  box.spriteOff = Assets::GetSprite("switch_off");
  // The gaps come to 10, 184 and 358, so the last row ends 514 below the top of the body. The body
  // is 704 high and the home button takes the lowest 148, which leaves 42 between them; a fourth
  // row wouldn't fit at this size.
  for (float gapAbove = 10; const SwitchRow& row : kSwitchRows) {
    AddSwitchRow(box, frame.body, row, gapAbove);
    gapAbove += kRowHeight + kRowGap;
  }
  box.btnHome = AddIconButton(frame.body, "btnHome", "icon_home", "btn_green",
                              At(kBottom, {0, 74}, {340, 148}));
}

// Renames the caption of a text button and returns it. The button must still have a child called
// "Label", so this works once for each button.
Text& NameLabel(const Button& button, std::string name) {
  Node& label = *button.GetNode().Find("Label");
  label.SetName(std::move(name));
  return Require<Text>(label);
}

void BuildConfirmBox(Node& root) {
  const PopupFrame frame = BuildPopupFrame(root, {"", {880, 680}, "closeBtn", "titleText"});
  auto& box = AddBox<ConfirmBox>(root, frame.mainPanel);
  box.titleText = frame.title;
  box.closeBtn = frame.closeButton;
  // Closing is connected here, and so needs `closeBtn` to be set first. The yes and no buttons get
  // no handler in this function.
  box.closeBtn->onClick.Connect(&box, &BaseBox::Close);

  Node& plate = AddImage(frame.body, "Plate", "panel_inset", Fill({0, 10, 0, 176})).GetNode();
  box.messegerText = AddLabel(plate, "messegerText", "", kBodyText.Sized(46).Colored(kInk),
                              Fill({36, 32, 36, 32}));

  // In a grid, so that an only answer stands in the middle.
  Node& answers = AddNode(frame.body, "Answers", BottomBand(144));
  auto& row = answers.Add<GridLayout>();
  // Two answers and the gap take 716 of the body's 760.
  row.cellSize = {340, 144};
  row.spacing = {36, 0};
  row.alignment = kCenter;
  box.noBtn = AddTextButton(answers, "noBtn", "No", "btn_coral", {});
  box.textNo = NameLabel(*box.noBtn, "textNo");
  box.yesBtn = AddTextButton(answers, "yesBtn", "OK", "btn_green", {});
  box.textYes = NameLabel(*box.yesBtn, "textYes");
}

void BuildWaitingBox(Node& root) {
  Node& panel = BuildBarePopup(root, {700, 420});
  // Has to follow BuildBarePopup, which creates the canvas with the order that the boxes have.
  Require<Canvas>(root).sorting.order = kWaitingOrder;
  AddImage(panel, "Spinner", "spinner", At(kCenter, {0, 70}, {170, 170})).GetNode().Add<Spin>(-300);
  // Added directly and not through AddBox, so `isPopup` and `mainPanel` aren't set here.
  root.Add<WaitingBox>().msgText =
      AddLabel(panel, "msgText", "", kTitleText, At(kCenter, {0, -100}, {700, 100}));
}

}  // namespace

void RegisterServicePopups() {
  RegisterTemplate(PathPrefabs::SETTING_BOX, BuildSettingBox);
  RegisterTemplate(PathPrefabs::CONFIRM_POPUP, BuildConfirmBox);
  RegisterTemplate(PathPrefabs::WAITING_BOX, BuildWaitingBox);
}

}  // namespace kestrum
