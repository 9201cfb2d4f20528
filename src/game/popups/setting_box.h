#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/popups/base_box.h"

namespace kestrum {

struct StoredSwitch;

// The player's switches for vibration, music and sound. It keeps no copy of them.
class SettingBox final : public BaseBox {
 public:
  // `isOffButton` shows the home button. The other two arguments are not used.
  static SettingBox& Setup(bool isOffButton, bool isSaveBox = false,
                           const Action& actionOpenBoxSave = nullptr);

  // Only closes the box; the scene stays.
  void HandleBtnHome();
  // Hides the home button.
  void OffBtn();

  static inline Ref<SettingBox> instance;

  Ref<Button> btnClose;
  Ref<Button> btnVibration;
  Ref<Button> btnMusic;
  Ref<Button> btnSound;
  // The knobs, and what they slide on.
  Ref<Node> objMusic;
  Ref<Node> objVibra;
  Ref<Node> objSound;
  Ref<Image> imgMusic;
  Ref<Image> imgVibration;
  Ref<Image> imgSound;
  SpritePtr spriteOn;
  SpritePtr spriteOff;
  Ref<Button> btnHome;
  // A knob's anchored positions; z is ignored.
  Vec3 postOn{90, -36, 0};
  Vec3 postOff{35, -36, 0};

  // Not read.
  bool isGameplay = false;

 private:
  void Init();
  void InitState(bool param);
  void SetUpBtn() const;
  void DrawSwitch(bool on, Image& track, Node& knob) const;

  void OnClickBtnVibration();
  void OnClickBtnMusic();
  void OnClickBtnSound();
  void OnClickButtonClose() { Close(); }
  void Flip(const StoredSwitch& setting);
};

}  // namespace kestrum
