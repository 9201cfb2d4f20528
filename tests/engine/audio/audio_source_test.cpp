/*
 * Plays two clips through an AudioSource and checks how long it reports playing, and what reached
 * the mixer and the transcript. The fixture creates the source and loads the clips in a running
 * application; Step then moves time, and ExpectEndAfter brackets the moment of the end. A test
 * that restarts the application has to create the source anew.
 */
#include "engine/audio/audio_source.h"

#include <fstream>

#include "engine/audio/audio_output.h"
#include "engine/time/time.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

class AudioSourceTest : public GameTest {
 protected:
  static double Length(const ClipPtr& clip) {
    return static_cast<double>(clip->Wave().samples.size()) / clip->Wave().sampleRate;
  }

  // Allows 0.05 s either way: a sound of 2 s is looked at after 1.95 s and after 2.05 s.
  void ExpectEndAfter(double seconds) {
    Step(seconds - 0.05);
    EXPECT_TRUE(source->IsPlaying());
    Step(0.1);
    EXPECT_FALSE(source->IsPlaying());
  }

  Ref<AudioSource> source = Node::Create("Source").Add<AudioSource>();
  ClipPtr longClip = AudioClip::Load("win");
  ClipPtr shortClip = AudioClip::Load("click");
};

TEST_F(AudioSourceTest, ASoundLastsItsLengthAtItsPitchOnRealTimeNotCountingPauses) {
  Time::SetScale(0);
  source->clip = longClip;
  source->SetPitch(2);
  source->Play();
  Step(0.5);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  Step(5);
  source->UnPause();
  // A clip of 3 s lasts 1.5 s at pitch 2; 0.5 s went by before the pause, so 1 s is left.
  ExpectEndAfter(Length(longClip) / 2 - 0.5);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayCuts) {
  source->PlayOneShot(longClip);
  source->PlayOneShot(shortClip);
  // The longer sound sets the end, so the second one-shot neither cut the first nor waited for it.
  ExpectEndAfter(Length(longClip));

  source->PlayOneShot(longClip);
  source->clip = shortClip;
  source->Play();
  ExpectEndAfter(Length(shortClip));
  EXPECT_THAT(transcript.sounds, testing::ElementsAre("win", "click", "win", "click"));
}

TEST_F(AudioSourceTest, ALoopEndsWithItsNode) {
  source->clip = shortClip;
  source->loop = true;
  source->Play();
  Step(1);
  EXPECT_TRUE(source->IsPlaying());
  source->GetNode().DestroyNow();
  // Asked by id, since the source is gone with its node.
  EXPECT_FALSE(CurrentMixer().HasSound(source.Id()));
}

TEST_F(AudioSourceTest, StopCancelsADelayedStart) {
  source->clip = shortClip;
  source->PlayDelayed(0.5f);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  Step(1);
  EXPECT_EQ(TimesPlayed("click"), 0);
}

TEST_F(AudioSourceTest, AMissingClipThrowsAndADamagedOneIsSilent) {
  const TempFolder assets;
  std::filesystem::create_directory(assets.Path() / "sounds");
  std::ofstream(assets.Path() / "sounds/torn.wav") << "RIFF";
  line.app.assetFolder = assets.Path();
  Restart();
  EXPECT_THROW(AudioClip::Load("absent"), std::runtime_error);

  source = Node::Create("Source").Add<AudioSource>();
  source->PlayOneShot(AudioClip::Load("torn"));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("torn.wav")));
}

}  // namespace
}  // namespace kestrum
