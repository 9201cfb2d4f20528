#pragma once

namespace kestrum {

// The paged home, as a box that covers whichever scene stands: shop, home and leaderboard over a
// row of tabs. It is made once in a scene.
void ShowHomePages();

}  // namespace kestrum
