/*
 * Plays tweens and sequences. Start puts a state in the playing list, the setters change it
 * through a Ref, and AdvanceAll steps each state that is not a part, which in turn steps its own
 * parts. Ended states are only retired at first; their memory is freed at the end of AdvanceAll,
 * so a callback may end tweens while the list is being walked.
 */
#include "engine/tweens/tween.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/time/time.h"

namespace kestrum {

struct TweenState final : Object {
  // Ending retires the object, so that every Tween that refers to it turns inert at once.
  void End() {
    Retire();
    for (const Ref<TweenState> part : parts) {
      if (part) part->End();
    }
  }

  void Advance(double step) {
    if (!target) End();
    // A step of zero, as when the time scale is 0, does not even begin a tween of zero length.
    if (!IsAlive() || step <= 0) return;
    elapsed += step;
    const double played = elapsed - delay;
    if (played + Time::kTolerance < 0) return;

    const bool complete = played + Time::kTolerance >= duration;
    // NOLINTNEXTLINE(modernize-loop-convert): a part's completion may append another.
    for (size_t i = 0; i < parts.size(); ++i) {
      // When the delay ends within this step, parts get only the time after it: with 0.1 s of a
      // 0.2 s step left, they advance 0.1 s. The tolerance on the last step keeps rounding from
      // leaving a part just short of its end when the sequence ends it.
      if (parts[i]) parts[i]->Advance(std::min(step, played) + (complete ? Time::kTolerance : 0));
    }
    if (apply) {
      // Zero duration is complete as soon as the delay is over, so the division never sees it. The
      // clamp covers a start slightly early, within the tolerance.
      const float progress = complete ? 1 : Clamp01(static_cast<float>(played / duration));
      apply(Eased(ease, progress), !std::exchange(begun, true));
    }
    // A part's completion or the setter may have killed this tween, and then its own completion
    // must not run.
    if (!complete || !IsAlive()) return;
    // Ends before the call, so the callback already sees this tween as inert.
    End();
    if (completionOwner && onComplete) Guarded("the completion of a tween", onComplete);
  }

  Owner target;
  std::function<void(float progress, bool first)> apply;
  Ease ease = Ease::OutQuad;
  double duration = 0;
  double delay = 0;
  double elapsed = 0;
  // Time before this frame is not the tween's.
  int64_t firstFrame = 0;
  bool unscaled = false;
  bool begun = false;
  Owner completionOwner;
  Action onComplete;

  std::vector<Ref<TweenState>> parts;
  // The start, on the sequence's clock, of the part appended last; Join places its part there too.
  double lastAppendedAt = 0;
  bool isPart = false;
};

namespace {

AppLocal<std::vector<std::unique_ptr<TweenState>>> playing;

}  // namespace

Tween Tween::Start(Owner target, float duration, std::function<void(float, bool)> apply) {
  TweenState& started = *playing->emplace_back(std::make_unique<TweenState>());
  started.target = target;
  started.duration = duration;
  started.apply = std::move(apply);
  // A tween made in frame 10 first moves in frame 11.
  started.firstFrame = Time::Frame() + 1;
  Tween tween;
  tween.state = started;
  return tween;
}

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state) state->delay = seconds;
  return *this;
}

Tween Tween::Unscaled() const {
  if (state) state->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(Owner owner, Action call) const {
  if (state) {
    state->completionOwner = owner;
    state->onComplete = std::move(call);
  }
  return *this;
}

Tween Tween::Append(Tween part) const {
  if (state) state->lastAppendedAt = state->duration;
  return Join(part);
}

Tween Tween::Join(Tween part) const {
  if (!state || !part.state) return *this;
  part.state->isPart = true;
  // Appending 1 s, then 0.5 s with a delay of 0.2, gives the second a delay of 1.2 and the
  // sequence a duration of 1.7. SetDelay on a part afterwards would replace this offset.
  part.state->delay += state->lastAppendedAt;
  state->duration = std::max(state->duration, part.state->delay + part.state->duration);
  state->parts.push_back(part.state);
  return *this;
}

bool Tween::IsPlaying() const { return state && state->target; }

void Tween::Kill() const {
  if (state) state->End();
}

void Tween::KillAll(Owner target) {
  for (const auto& tween : *playing) {
    if (tween->target == target) tween->End();
  }
}

void Tween::AdvanceAll() {
  auto& tweens = *playing;
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    // Parts are stepped by their sequence, so its choice of real or game time applies to them and
    // their own is not read.
    if (tween.isPart || Time::Frame() < tween.firstFrame) continue;
    try {
      tween.Advance(tween.unscaled ? Time::RealDelta() : Time::Delta());
    } catch (...) {
      Log::CurrentException("a tween");
      // Ended, or it could throw again in every frame.
      tween.End();
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

// Has nothing to apply, so it only counts time towards its completion.
Tween CallAfter(Owner owner, float seconds, Action call) {
  return Tween::Start(owner, seconds, nullptr).OnComplete(owner, std::move(call));
}

}  // namespace kestrum
