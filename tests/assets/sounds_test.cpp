/*
 * Measures the game's sounds sample by sample and holds them to limits for peak, loudness, quiet
 * edges and the music's loop. Both tests take their levels from Measure; SharpestBend serves the
 * seam of the music.
 */
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using Samples = std::span<const int16_t>;

// Relative to 16-bit full scale: 16384 gives about -6, and 0 gives minus infinity.
double Decibels(double amplitude) { return 20 * std::log10(amplitude / 32768); }

struct Levels {
  double peak;
  // Of the loudest tenth of a second.
  double loudness;
};

Levels Measure(const Waveform& wave) {
  const size_t window = wave.sampleRate / 10;
  const int16_t* samples = wave.samples.data();
  int peak = 0;
  double energy = 0;
  double mostEnergy = 0;
  for (size_t i = 0, count = wave.samples.size(); i < count; ++i) {
    // Slides the window along by adding the newest square and taking off the one that falls out.
    // At 44100 Hz the window is 4410 samples, so sample 4410 displaces sample 0.
    const int leaving = i < window ? 0 : samples[i - window];
    energy += samples[i] * samples[i] - leaving * leaving;
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max(peak, std::abs(samples[i]));
  }
  return {Decibels(peak), Decibels(std::sqrt(mostEnergy / static_cast<double>(window)))};
}

int SharpestBend(Samples samples) {
  int sharpest = 0;
  for (size_t i = 2; i < samples.size(); ++i) {
    // The second difference: 0, 10, 20 is straight and gives 0, while 0, 10, 0 gives 20.
    sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
  }
  return sharpest;
}

using SoundsTest = GameTest;

TEST_F(SoundsTest, EffectsAreEvenlyLoudAndBeginAndEndInSilence) {
  for (const auto& score : std::filesystem::directory_iterator(SourceFolder() / "assets/sounds")) {
    const std::string name = score.path().stem();
    if (name == "music") continue;
    SCOPED_TRACE(name);
    const Waveform& wave = AudioClip::Load(name)->Wave();
    ASSERT_FALSE(wave.samples.empty());
    const Levels levels = Measure(wave);
    EXPECT_LT(levels.peak, -3);
    EXPECT_NEAR(levels.loudness, -20.5, 3);
    EXPECT_NEAR(wave.samples.front(), 0, 8);
    EXPECT_NEAR(wave.samples.back(), 0, 8);
  }
}

TEST_F(SoundsTest, TheMusicIsLongLoudEnoughAndSeamless) {
  const Waveform& wave = AudioClip::Load("music")->Wave();
  ASSERT_GE(wave.samples.size(), 30u * wave.sampleRate);
  const Levels levels = Measure(wave);
  EXPECT_LT(levels.peak, -1);
  EXPECT_GT(levels.loudness, -12);

  // The wave bends no more sharply across the seam than just before it, and is not faded out.
  const Samples end = wave.samples.last(wave.sampleRate / 100);
  // Four samples give two bends, one centred on the last sample and one on the first.
  const int16_t seam[] = {end[end.size() - 2], end.back(), wave.samples[0], wave.samples[1]};
  EXPECT_LE(SharpestBend(seam), SharpestBend(end));
  EXPECT_GT(Decibels(std::ranges::max(end)), -25);
}

}  // namespace
}  // namespace kestrum
