/*
 * Gives each sound name one shared clip and puts off reading its samples until Wave is called.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"

namespace kestrum {
namespace {

AppLocal<std::map<std::string, ClipPtr, std::less<>>> loaded;

std::filesystem::path FileOf(std::string_view name) {
  return Assets::File(fmt::format("sounds/{}.wav", name));
}

Waveform ReadWave(const std::filesystem::path& file) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  const bool parsed = SDL_LoadWAV(file.c_str(), &format, &bytes, &size) != nullptr;
  // Takes the buffer before the checks, so a file of the wrong format is freed on the early return
  // too.
  const std::shared_ptr<Uint8> storage(bytes, SDL_FreeWAV);
  if (!parsed || format.format != AUDIO_S16SYS || format.channels != 1) {
    Log::Error("{} is not a 16-bit mono WAV file; delete it and run scripts/build", file.string());
    return {};
  }
  // SDL gives the size in bytes, two to a sample: 88200 bytes are 44100 samples. The span points
  // into `storage`, which must travel with it.
  return {{reinterpret_cast<const int16_t*>(bytes), size / sizeof(int16_t)}, format.freq, storage};
}

}  // namespace

ClipPtr AudioClip::Load(std::string_view name) {
  if (const auto known = loaded->find(name); known != loaded->end()) return known->second;
  // A wrong name fails in the layout that holds it, not when the sound is first due.
  FileOf(name);
  return loaded->emplace(name, std::make_shared<AudioClip>(std::string(name))).first->second;
}

const Waveform& AudioClip::Wave() const {
  // The flag is set before the read, so a file that failed is neither read nor logged again; later
  // calls return the empty wave.
  if (!std::exchange(wasRead, true)) wave = ReadWave(FileOf(name));
  return wave;
}

}  // namespace kestrum
