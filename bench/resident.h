/*
 * Turns the page count that Linux reports into megabytes of 2^20 bytes.
 */
#pragma once

#include <unistd.h>

#include <fstream>

namespace kestrum {

// Of this process.
inline double ResidentMegabytes() {
  double pages = 0;
  // The first number, the total size, is overwritten by the second, the resident pages.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace kestrum
