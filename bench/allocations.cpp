/*
 * Replaces malloc for the whole program, so that each thread's calls are counted before glibc
 * serves them.
 */
#include "allocations.h"

#include <cstddef>

namespace {

thread_local int64_t count = 0;

}  // namespace

extern "C" void* __libc_malloc(size_t size);

extern "C" void* malloc(size_t size) {
  ++count;
  return __libc_malloc(size);
}

int64_t kestrum::AllocationCount() { return count; }
