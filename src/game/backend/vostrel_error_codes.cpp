/*
 * Packs where and why a connection failed, with the network state, into one short text.
 */
#include "game/backend/vostrel_error_codes.h"

#include <fmt/format.h>

#include "game/backend/g_socket.h"
#include "game/backend/ping_panel.h"

namespace kestrum {

std::string VostrelErrorCodes::GetErrorCode(FunctionCode function, CantConnectCode cause) {
  // For example, function 61 with cause NoInternet, offline and a ping of 0, gives " 61&0&0&0".
  return fmt::format(" {}&{}&{:d}&{}", static_cast<int>(function), static_cast<int>(cause),
                     GSocket::IntenetAvaiable(), PingPanel::PingMs());
}

}  // namespace kestrum
