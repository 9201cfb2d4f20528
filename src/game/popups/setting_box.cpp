/*
 * Runs the box that switches vibration, music and sound on and off. A click goes through Flip,
 * which writes the opposite of the stored value, and SetUpBtn then redraws all three switches from
 * the profile, so the picture follows what is stored. The box is made once and reused, while its
 * home button and switches are set up anew at each Setup.
 */
#include "game/popups/setting_box.h"

#include "game/framework/game_controller.h"
#include "game/framework/path_prefabs.h"
#include "game/popups/make_once.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/use_profile.h"

namespace kestrum {

SettingBox& SettingBox::Setup(bool isOffButton, bool /*isSaveBox*/,
                              const Action& /*actionOpenBoxSave*/) {
  // The handlers are connected only for a new box; a second connection could flip a switch twice
  // in one click and so leave it unchanged.
  if (MakeOnce(instance, PathPrefabs::SETTING_BOX)) instance->Init();
  instance->InitState(isOffButton);
  return *instance;
}

void SettingBox::Init() {
  btnClose->onClick.Connect(this, &SettingBox::OnClickButtonClose);
  btnVibration->onClick.Connect(this, &SettingBox::OnClickBtnVibration);
  btnMusic->onClick.Connect(this, &SettingBox::OnClickBtnMusic);
  btnSound->onClick.Connect(this, &SettingBox::OnClickBtnSound);
  btnHome->onClick.Connect(this, &SettingBox::HandleBtnHome);
}

void SettingBox::InitState(bool param) {
  isGameplay = param;
  btnHome->GetNode().SetActive(param);
  SetUpBtn();
}

void SettingBox::SetUpBtn() const {
  DrawSwitch(UseProfile::OnVibration(), *imgVibration, *objVibra);
  DrawSwitch(UseProfile::OnMusic(), *imgMusic, *objMusic);
  DrawSwitch(UseProfile::OnSound(), *imgSound, *objSound);
}

void SettingBox::DrawSwitch(bool on, Image& track, Node& knob) const {
  track.sprite = on ? spriteOn : spriteOff;
  knob.SetAnchoredPosition(on ? postOn : postOff);
}

void SettingBox::OnClickBtnVibration() { Flip(UseProfile::kOnVibration); }
void SettingBox::OnClickBtnMusic() { Flip(UseProfile::kOnMusic); }
void SettingBox::OnClickBtnSound() { Flip(UseProfile::kOnSound); }

void SettingBox::Flip(const StoredSwitch& setting) {
  GameController::Instance()->musicManager->PlayClickSound();
  setting.Write(!setting.Read());
  SetUpBtn();
}

void SettingBox::HandleBtnHome() { ClickAndClose(); }

void SettingBox::OffBtn() { btnHome->GetNode().SetActive(false); }

}  // namespace kestrum
