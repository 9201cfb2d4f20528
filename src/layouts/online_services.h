#pragma once

namespace kestrum {

// The attribution manager's template, and the default avatar and flag.
void RegisterOnlineServices();

}  // namespace kestrum
