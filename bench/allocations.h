#pragma once

#include <cstdint>

namespace kestrum {

// How often this thread has called malloc, which `new` does too.
int64_t AllocationCount();

}  // namespace kestrum
