#pragma once

#include "engine/core/math.h"

namespace kestrum {

// The colours of the sprites in assets/ui.
inline constexpr Color kInk = Rgb(0x4a3148);
inline constexpr Color kSoftInk = Rgb(0x7d6270);
inline constexpr Color kCream = Rgb(0xfff8ec);
inline constexpr Color kSand = Rgb(0xf3ddb5);
inline constexpr Color kCoral = Rgb(0xf2705b);
inline constexpr Color kHoney = Rgb(0xffc145);
inline constexpr Color kLeaf = Rgb(0x6cbf5a);
inline constexpr Color kTeal = Rgb(0x35aaa5);
inline constexpr Color kSky = Rgb(0x7cc8e8);
inline constexpr Color kPlum = Rgb(0x7a4f8f);
// What a popup lays over the scene.
inline constexpr Color kDim = Rgb(0x24152b, 0.72f);

struct TextStyle {
  float size;
  Color color;
  float outlineWidth = 0;
  bool wrap = false;

  constexpr TextStyle Sized(float other) const { return {other, color, outlineWidth, wrap}; }
  constexpr TextStyle Colored(Color other) const { return {size, other, outlineWidth, wrap}; }
};

// Light with an outline of ink: for ribbons, buttons, and anything over a picture.
inline constexpr TextStyle kTitleText{68, kWhite, 0.09f};
inline constexpr TextStyle kButtonText{54, kWhite, 0.09f};
// Dark: for panels and cards.
inline constexpr TextStyle kLabelText{48, kInk};
inline constexpr TextStyle kBodyText{44, kSoftInk, 0, true};

// Every scene keeps this much of the screen's bottom free for the banner.
inline constexpr float kBannerHeight = 150;

// Canvas units to a world unit. It makes the half unit within which a piece snaps a fingertip wide.
inline constexpr float kUnitsPerWorldUnit = 180;

}  // namespace kestrum
