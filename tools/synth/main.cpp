/*
 * Turns a score into a WAV file, with exit code 2 for a wrong argument count and 1 for an
 * exception.
 */
#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "synth/render.h"

int main(int argc, char** argv) {
  using namespace kestrum::synth;
  if (argc != 3) {
    fmt::print(stderr, "usage: kestrum-synth IN.score OUT.wav\n");
    return 2;
  }
  try {
    std::ifstream score(argv[1]);
    if (!score) throw std::runtime_error("can't read it; check the path");
    const std::string wav = EncodeWav(Render(ReadScore(score)));
    // Opened only once the sound is ready, so a bad score leaves an earlier output as it was.
    std::ofstream output(argv[2], std::ios::binary);
    if (!(output << wav).flush()) {
      throw std::runtime_error(fmt::format("can't write {}; check its folder", argv[2]));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
}
