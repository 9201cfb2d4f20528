/*
 * Closes the owned descriptor on destruction, unless its number is negative.
 */
#include "engine/net/descriptor.h"

#include <unistd.h>

namespace kestrum {

Descriptor::~Descriptor() {
  if (number >= 0) close(number);
}

}  // namespace kestrum
