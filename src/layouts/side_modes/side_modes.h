#pragma once

namespace kestrum {

// Scenes that only the developer menu opens.
inline constexpr auto kTileBarScene = "TileBar";
inline constexpr auto kTapThreeScene = "TapThree";
inline constexpr auto kComboScene = "ComboMeter";

void BuildTileBar();
void BuildTapThree();
void BuildComboMeter();

void RegisterSideModes();

}  // namespace kestrum
