#include "engine/time/date_time.h"

#include "engine/host/host.h"

namespace kestrum {

DateTime Calendar::Now() { return ToLocal(Host::Current().DeviceTime()); }

DateTime Calendar::TrustedNow() { return ToLocal(Host::Current().TrustedTime()); }

DateTime Calendar::ToLocal(UtcTime time) {
  return DateTime(time.time_since_epoch() + Host::Current().UtcOffset(time));
}

UtcTime Calendar::ToUtc(DateTime time) {
  // The offset depends on the instant being sought; a first guess lands on the right side of any
  // change to or from summer time.
  const Host& host = Host::Current();
  const UtcTime asIfUtc(time.time_since_epoch());
  return asIfUtc - host.UtcOffset(asIfUtc - host.UtcOffset(asIfUtc));
}

}  // namespace kestrum
