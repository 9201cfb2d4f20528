/*
 * Names sound clips as compile-time constants; nothing here loads or plays one. Each constant is a
 * pointer to characters, so == between two of them compares addresses, and a comparison of text
 * needs a std::string_view or similar.
 */
#pragma once

namespace kestrum {

// Reserved clip names. The game reaches its sounds through references instead.
struct AudioName {
  static constexpr auto bgMainHome = "Music_BG_MainHome";
  static constexpr auto bgGamePlay = "Music_BG_GamePlay";
  // The text keeps the Music ending here, while jumpMusic, for one, holds just "jump". Take the
  // text from the constant instead of deriving it from the member's name.
  static constexpr auto winMusic = "winMusic";
  static constexpr auto spawnerPlayerMusic = "spawnerPlayer";
  static constexpr auto jumpMusic = "jump";
  static constexpr auto jumpEndMusic = "jumpEnd";
  static constexpr auto swapMusic = "swap";
  static constexpr auto pushRockMusic = "pushRock";
  static constexpr auto dieMusic = "die";
  static constexpr auto reviveMusic = "revive";
  static constexpr auto flyMusic = "fly";
  static constexpr auto collectCoinMusic = "collectCoin";
  static constexpr auto collectKeyMusic = "collectKey";
  static constexpr auto collectItemSound = "collectItem";
  static constexpr auto jumpOnWaterMusic = "jumpOnWater";
  static constexpr auto collisionDoorMusic = "collisionDoor";
  static constexpr auto doorOpenMusic = "doorOpen";
  static constexpr auto doorCloseMusic = "doorClose";
  static constexpr auto springMusic = "spring";
  static constexpr auto touchSwitchMusic = "touchSwitch";
  static constexpr auto bridgeMoveMusic = "bridgeMove";
  static constexpr auto bridgeMoveEndMusic = "bridgeMoveEnd";
  // The text of this member and the next three differs from the name in more than an ending, so a
  // search for a clip such as "rock1" leads to iceDropFall only through its value.
  static constexpr auto iceDropFall = "rock1";
  static constexpr auto iceDropExplosion = "bigrock";
  static constexpr auto activeDiamond = "crystalactive";
  static constexpr auto releaseDiamond = "crystalrelease";
  static constexpr auto buttonClick = "buttonClick";
};

}  // namespace kestrum
