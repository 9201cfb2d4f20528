/*
 * Runs one full-screen ad from its creation to its closing. Created sets the first look; Play
 * connects the buttons and starts a countdown that advances each frame. Its end swaps the shown
 * nodes and emits `watched`, while Close emits `closed`.
 */
#include "sdk/house_ads/full_screen_ad_view.h"

#include <cmath>

#include "engine/host/input.h"
#include "engine/time/time.h"

namespace kestrum {

void FullScreenAdView::Created() {
  open = this;
  GetNode().KeepAcrossScenes();
  Input::MuteKeysWhile(this);
  ShowTime(0);
  ShowPhase(false);
}

void FullScreenAdView::Play() {
  closeButton->onClick.Connect(this, &FullScreenAdView::Close);
  clickArea->onClick.Connect(this, [this] { clicked.Emit(); });
  StartRoutine(CountDown());
}

Routine FullScreenAdView::CountDown() {
  for (double elapsed = 0; elapsed + Time::kTolerance < duration; elapsed += Time::RealDelta()) {
    ShowTime(elapsed);
    co_await NextFrame();
  }
  ShowTime(duration);
  ShowPhase(true);
  watched.Emit();
}

void FullScreenAdView::ShowTime(double elapsed) {
  // With a duration of 2, an elapsed 0.5 shows 2 and 1.2 shows 1. The tolerance keeps a tiny
  // rounding error from showing one second too many.
  const double secondsLeft = std::ceil(duration - elapsed - Time::kTolerance);
  countdown->text = std::to_string(static_cast<int>(secondsLeft));
  if (progress) progress->fillAmount = static_cast<float>(elapsed / duration);
}

void FullScreenAdView::ShowPhase(bool isWatched) {
  whileWatching->SetActive(!isWatched);
  if (whenWatched) whenWatched->SetActive(isWatched);
  closeButton->GetNode().SetActive(isWatched || skippable);
}

void FullScreenAdView::Close() {
  // First, so that a listener can open the next ad.
  GetNode().DestroyNow();
  closed.Emit();
}

}  // namespace kestrum
