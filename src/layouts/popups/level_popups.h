#pragma once

namespace kestrum {

// The banner that announces a level. It is stored shown, and waits for PopupPrepageGame::Init.
inline constexpr auto kLevelIntro = "UI/PopupPrepageGame";

// The templates of what surrounds a level: that banner, and the win, rate, lose and back-home
// boxes.
void RegisterLevelPopups();

}  // namespace kestrum
