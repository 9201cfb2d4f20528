/*
 * Feeds hand-made waveforms to a Mixer and compares the floats it returns with values worked out
 * by hand. Listen pulls the next samples, and that pull is what moves the sounds on, so the order
 * and length of the calls decide what is heard.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace kestrum {
namespace {

constexpr ObjectId kFirst{1, 1};
constexpr ObjectId kSecond{2, 1};
// Full scale is 32768, so this level is heard as 0.25.
constexpr int16_t kQuarter = 8192;

Waveform WaveOf(std::vector<int16_t> samples, int sampleRate = Mixer::kSampleRate) {
  // The waveform carries this pointer along, which keeps the samples alive after the return.
  const auto kept = std::make_shared<std::vector<int16_t>>(std::move(samples));
  return {*kept, sampleRate, kept};
}

Waveform Level(int16_t level, size_t length) { return WaveOf(std::vector(length, level)); }

std::vector<float> Listen(Mixer& mixer, size_t length) {
  std::vector<float> heard(length);
  mixer.Mix(heard);
  return heard;
}

TEST(Mixer, SumsSoundsAtTheirVolumesUntilEachEnds) {
  Mixer mixer;
  mixer.Start(kFirst, {}, Level(kQuarter, 2), false);
  mixer.Start(kSecond, {.volume = 0.5f}, Level(kQuarter, 3), false);
  EXPECT_EQ(Listen(mixer, 2), (std::vector{0.375f, 0.375f}));
  EXPECT_FALSE(mixer.HasSound(kFirst));
  EXPECT_TRUE(mixer.HasSound(kSecond));
  EXPECT_EQ(Listen(mixer, 2), (std::vector{0.125f, 0.0f}));
}

TEST(Mixer, PitchAndSampleRateSetTheSpeed) {
  const std::vector<int16_t> rise = {0, kQuarter, 2 * kQuarter, 3 * kQuarter};
  Mixer mixer;
  mixer.Start(kFirst, {.pitch = 2}, WaveOf(rise), false);
  // Pitch 2 reads samples 0 and 2 and is then past the end. Half the sample rate, below, reads at
  // 0, 0.5 and 1, and 0.5 gives the mean of 0 and 0.25.
  EXPECT_EQ(Listen(mixer, 3), (std::vector{0.0f, 0.5f, 0.0f}));
  mixer.Start(kFirst, {}, WaveOf(rise, Mixer::kSampleRate / 2), false);
  EXPECT_EQ(Listen(mixer, 3), (std::vector{0.0f, 0.125f, 0.25f}));
}

TEST(Mixer, NoChangeAndNoSeamMakesAStep) {
  Mixer mixer;
  const std::pair<std::function<void()>, float> changes[] = {
      {[&] { mixer.Start(kFirst, {.pitch = 0.7f}, Level(2 * kQuarter, 100), true); }, 0.5f},
      {[&] { mixer.Adjust(kFirst, {.volume = 0}); }, 0},
      {[&] { mixer.Adjust(kFirst, {.volume = 0.5f}); }, 0.25f},
      {[&] { mixer.Adjust(kFirst, {.paused = true}); }, 0},
      {[&] { mixer.Adjust(kFirst, {}); }, 0.5f},
      {[&] { mixer.Stop(kFirst); }, 0}};
  // Carried from one change to the next, so that the first sample after a change is compared with
  // the last one before it.
  float last = 0;
  for (const auto& [change, level] : changes) {
    change();
    for (const float sample : Listen(mixer, 1000)) {
      ASSERT_NEAR(sample, std::exchange(last, sample), 0.001f);
    }
    EXPECT_EQ(last, level);
  }
}

TEST(Mixer, AFloodOfSoundsNeitherClipsNorEndsTheMusic) {
  Mixer mixer;
  mixer.Start(kFirst, {}, Level(kQuarter, 100), true);
  // The loop is the oldest sound here, so a mixer that made room by dropping the oldest would lose
  // it.
  for (int i = 0; i < 100; ++i) mixer.Start(kSecond, {}, Level(INT16_MAX, 100), false);
  EXPECT_LE(std::ranges::max(Listen(mixer, 200)), 1.0f);
  EXPECT_TRUE(mixer.HasSound(kFirst));
}

}  // namespace
}  // namespace kestrum
