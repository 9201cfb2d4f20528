#pragma once

namespace kestrum {

void BuildHomeScreen();

}  // namespace kestrum
