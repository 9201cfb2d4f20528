#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/toggle.h"
#include "game/framework/game_controller.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/presentation/sound_components.h"
#include "game/profile/use_profile.h"
#include "layouts/hub.h"
#include "layouts/widgets.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::ElementsAre;

class MusicManagerTest : public GameTest {
 protected:
  void StartHub() {
    Scenes::Register("Hub", [this] { sounds = BuildHub().musicManager; });
    Scenes::Load("Hub");
    Step();
  }

  Ref<MusicManagerGameBase> sounds;
  ClipPtr snap = AudioClip::Load("snap");
};

TEST_F(MusicManagerTest, TheMusicAlwaysRunsAndTheSwitchesSetTheVolumes) {
  UseProfile::SetOnMusic(false);
  StartHub();
  EXPECT_EQ(TimesPlayed("music"), 1);
  EXPECT_TRUE(sounds->IsMusicPlaying());
  EXPECT_EQ(sounds->musicSource->Volume(), 0);
  EXPECT_EQ(sounds->effectSource->Volume(), 1);

  UseProfile::SetOnMusic(true);
  UseProfile::SetOnSound(false);
  EXPECT_EQ(sounds->musicSource->Volume(), 0.15f);
  EXPECT_EQ(sounds->effectSource->Volume(), 0);
}

TEST_F(MusicManagerTest, EachSoundNeedsItsSwitches) {
  const struct {
    bool music;
    bool sound;
    std::vector<std::string> heard;
  } cases[] = {{true, true, {"click", "win", "snap", "ting", "fly"}},
               {false, true, {"click", "snap", "fly"}},
               {true, false, {"ting"}}};
  StartHub();
  for (const auto& [music, sound, heard] : cases) {
    UseProfile::SetOnMusic(music);
    UseProfile::SetOnSound(sound);
    Step(0.5);
    Forget();
    sounds->PlayClickSound();
    sounds->PlayWinSound();
    sounds->PlayOneShot(snap, SourceAudio::Effect);
    sounds->PlayOneShot(snap, SourceAudio::UI);
    sounds->PlayOneShot(AudioClip::Load("ting"), SourceAudio::Music);
    sounds->PlayOneShot(NameMusic::Fly);
    sounds->PlayOneShot(NameMusic::None);
    sounds->PlaySingle(nullptr, SourceAudio::Effect);
    EXPECT_EQ(transcript.sounds, heard);
  }
}

TEST_F(MusicManagerTest, NewMusicStartsAfterTheDelayAndOnlyOnce) {
  StartHub();
  sounds->PlayMusic(snap);
  Step(0.45);
  EXPECT_EQ(TimesPlayed("snap"), 0);
  Step(0.05);
  EXPECT_EQ(TimesPlayed("snap"), 1);
  EXPECT_EQ(sounds->musicSource->Volume(), 1);
  UseProfile::SetOnMusic(true);
  EXPECT_EQ(sounds->musicSource->Volume(), 0.15f);

  sounds->StopMusic();
  sounds->PlayMusic(AudioClip::Load("snap"));
  EXPECT_FALSE(sounds->IsMusicPlaying());
}

TEST_F(MusicManagerTest, ANamedClipCoolsDownOnGameTime) {
  StartHub();
  sounds->clips.at(NameMusic::Beep).spaceDelayTime = 0.5f;
  sounds->PlayOneShot(NameMusic::Beep);
  Time::SetScale(0);
  Step(1);
  sounds->PlayOneShot(NameMusic::Beep);
  EXPECT_EQ(TimesPlayed("beep"), 1);
  Time::SetScale(1);
  Step(0.55);
  sounds->PlayOneShot(NameMusic::Beep);
  EXPECT_EQ(TimesPlayed("beep"), 2);

  sounds->clips.at(NameMusic::Friction).spaceDelayTime = 0;
  sounds->PlayOneShot(NameMusic::Friction);
  sounds->PlayOneShot(NameMusic::Friction);
  EXPECT_EQ(TimesPlayed("friction"), 2);
}

TEST_F(MusicManagerTest, ComponentsSoundOnEnableClickAndToggle) {
  StartHub();
  Forget();
  Node& panel = Instantiate(MakeTemplate("Panel", [this](Node& root) {
    MakeOverlayCanvas(root);
    root.Add<PlayOnAwake>().audioClip = AudioClip::Load("reward");
    Node& button = AddButton(root, "Button", "btn_green", At(kTop, {0, -200})).GetNode();
    button.Add<PlaySoundOnClick>().sound = snap;
    Image& box = AddImage(root, "Toggle", "switch_off", At(kCenter));
    box.raycastTarget = true;
    box.GetNode().Add<Toggle>().checkmark = AddNode(box.GetNode(), "Tick");
    box.GetNode().Add<PlaySoundOnClick>().sound = AudioClip::Load("beep");
  }));
  Step();
  Tap("Button");
  EXPECT_FALSE(IsShown("Tick"));
  Tap("Toggle");
  EXPECT_TRUE(IsShown("Tick"));
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_THAT(transcript.sounds, ElementsAre("reward", "snap", "beep", "reward"));
}

}  // namespace
}  // namespace kestrum
