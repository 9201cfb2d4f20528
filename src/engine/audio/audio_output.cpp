/*
 * Owns the mixer and whatever moves it on: a silent output at first, then the sound device once a
 * background thread has opened it.
 */
#include "engine/audio/audio_output.h"

#include "engine/core/app_local.h"
#include "engine/core/main_thread.h"
#include "engine/host/application.h"

namespace kestrum {
namespace {

class AudioSystem {
 public:
  AudioSystem() {
    // On virtual time the silent output stays for good, and no device is opened.
    if (Host::Current().IsVirtual()) return;
    Application& app = Application::Current();
    RunInBackground(
        app, kLocalPatience, [this](const std::stop_token&) { return OpenDeviceOutput(mixer); },
        [this](std::unique_ptr<AudioOutput> device) { Adopt(std::move(device)); });
    app.pauseChanged.Connect(app, [this](bool paused) { output->SetSuspended(paused); });
  }

  Mixer& UpToDateMixer() {
    output->CatchUp();
    return mixer;
  }

 private:
  void Adopt(std::unique_ptr<AudioOutput> device) {
    // Without a device the silent output carries on.
    if (!device) return;
    output = std::move(device);
    // The device arrives suspended, and the pause may have changed while it was being opened.
    output->SetSuspended(Host::Current().IsPaused());
  }

  // Declared before `output`, which refers to it, so that it is destroyed after it.
  Mixer mixer;
  std::unique_ptr<AudioOutput> output = std::make_unique<SilentOutput>(mixer);
};

}  // namespace

Mixer& CurrentMixer() { return AppState<AudioSystem>().UpToDateMixer(); }

}  // namespace kestrum
