#pragma once

namespace kestrum {

// The templates of the settings, confirm and waiting boxes.
void RegisterServicePopups();

}  // namespace kestrum
