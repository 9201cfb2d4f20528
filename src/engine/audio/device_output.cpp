#include <SDL.h>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/host/sdl_subsystem.h"

namespace kestrum {
namespace {

// 23 ms: prompt enough for a tap, and long enough for a busy machine.
constexpr Uint16 kBufferSamples = 1024;

// On a machine without a sound card ALSA would print a page of complaints to the terminal.
void QuietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  struct Quiet {
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
  };
  // Never unloaded, or it would forget the handler.
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(Handler)>(setHandler)(Quiet::Ignore);
  }
}

class DeviceOutput final : public AudioOutput {
 public:
  explicit DeviceOutput(Mixer& mixer) {
    if (!audio.IsRunning()) return;
    const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = Fill,
                               .userdata = &mixer};
    device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  }
  DeviceOutput(const DeviceOutput&) = delete;
  DeviceOutput& operator=(const DeviceOutput&) = delete;
  ~DeviceOutput() override {
    if (IsOpen()) SDL_CloseAudioDevice(device);
  }

  bool IsOpen() const { return device != 0; }
  void SetSuspended(bool suspended) override { SDL_PauseAudioDevice(device, suspended); }

 private:
  static void Fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
  }

  SdlSubsystem audio{SDL_INIT_AUDIO};
  SDL_AudioDeviceID device = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput(Mixer& mixer) {
  QuietenAlsa();
  auto output = std::make_unique<DeviceOutput>(mixer);
  if (!output->IsOpen()) {
    Log::Info("No sound device, so the game runs silently: {}", SDL_GetError());
    output.reset();
  }
  // SDL frees its error buffer by itself only on threads that it started.
  SDL_TLSCleanup();
  return output;
}

}  // namespace kestrum
