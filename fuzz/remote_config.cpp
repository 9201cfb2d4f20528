// A remote configuration body, and the typed readings of each of its values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/online_config/config_text.h"
#include "sdk/cloud_config/http_cloud_config.h"

using namespace kestrum;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto values = HttpCloudConfig::ReadBody({reinterpret_cast<const char*>(data), size});
  if (!values) return 0;
  for (const auto& [key, value] : *values) {
    ParseConfigInt(value);
    ParseConfigFloat(value);
    ParseConfigBool(value);
  }
  return 0;
}
