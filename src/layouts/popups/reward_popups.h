#pragma once

namespace kestrum {

// The templates of the two reward popups and of the congratulation box.
void RegisterRewardPopups();

}  // namespace kestrum
