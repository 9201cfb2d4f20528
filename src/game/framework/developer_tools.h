#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace kestrum {

// Tries one of three controllers on an animator.
class TestFlam final : public Component {
 public:
  void Test_1() { animator->SetController(animatorControllerParameter_1); }
  void Test_2() { animator->SetController(animatorControllerParameter_2); }
  void Test_3() { animator->SetController(animatorControllerParameter_3); }

  Ref<Animator> animator;
  AnimatorControllerPtr animatorControllerParameter_1;
  AnimatorControllerPtr animatorControllerParameter_2;
  AnimatorControllerPtr animatorControllerParameter_3;
};

// --- These do nothing.

// Marks a node.
class SelfDefine final : public Component {};

class WinPopUp final : public Component {
 public:
  void Next() {}
};

// A log that is switched off.
class DebugManager {
 public:
  static void Log(std::string_view /*tag*/, std::string_view /*msg*/) {}
  static void Log(std::string_view /*msg*/) {}
  static void LogError(std::string_view /*msg*/) {}
  static void LogErrorFormat(std::string_view /*msg*/, const auto&... /*args*/) {}
};

}  // namespace kestrum
