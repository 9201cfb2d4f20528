#include "engine/streams/stream.h"

namespace kestrum {

Stream<Pulse> RealInterval(double seconds) {
  return Stream<Pulse>::Create([seconds](Observer<Pulse> out) {
    out.EveryFrame([=, due = Time::Real() + seconds]() mutable {
      if (Time::Real() + Time::kTolerance < due) return;
      due += seconds;
      // The ticks that a stall swallowed are not made up for.
      if (due <= Time::Real()) due = Time::Real() + seconds;
      out.Next({});
    });
  });
}

}  // namespace kestrum
