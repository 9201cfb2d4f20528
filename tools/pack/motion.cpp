/*
 * Reads the curves written in an element's attributes and turns them into keyframed timelines for
 * a skeleton. ParseCurve picks a reader by the first word, and each reader works in the picture's
 * own terms over the times 0 to 1. ReadMotion then stretches the times to the loop and converts
 * signs and distances. Bad text is thrown as invalid_argument, which ReadMotion turns into a
 * rejection that names the element and the attribute.
 */
#include "pack/motion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace kestrum {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr int kMaxRepeats = 64;
// With their slopes, these follow a sine to about a thousandth of its size.
constexpr int kKeysPerWave = 8;

struct CurveAttribute {
  const char* name;
  Channel channel;
  // The value at which the element looks as drawn; waves and keys start and end on it.
  float rest;
  // The picture's y runs down and its angles clockwise; a skeleton's do the opposite.
  float sign = 1;
  bool isDistance = false;
};

// Both data-scale rows must stand before data-scale-x and data-scale-y, because ReadMotion lets a
// later row replace an earlier one of the same channel.
constexpr CurveAttribute kCurveAttributes[] = {
    {"data-rotate", Channel::Rotation, 0, -1},    {"data-move-x", Channel::MoveX, 0, 1, true},
    {"data-move-y", Channel::MoveY, 0, -1, true}, {"data-scale", Channel::ScaleX, 1},
    {"data-scale", Channel::ScaleY, 1},           {"data-scale-x", Channel::ScaleX, 1},
    {"data-scale-y", Channel::ScaleY, 1},         {"data-alpha", Channel::Alpha, 1}};

// Over the times 0 to 1.
using Curve = std::vector<Keyframe>;
using Arguments = std::span<const std::string>;

int WholeNumber(std::string_view word, int min) {
  const float number = ParseNumber(word);
  if (number != std::round(number) || number < min || number > kMaxRepeats) {
    throw std::invalid_argument(
        fmt::format("{} must be a whole number from {} to {}", word, min, kMaxRepeats));
  }
  return static_cast<int>(number);
}

// Subtracting the sine of the phase makes the wave begin at rest whatever the phase. "wave 10 2
// 0.25" with rest 0 makes 17 keys: the first is 0, and the fifth, at time 0.25, is 10 * (-1 - 1) =
// -20.
Curve Wave(Arguments arguments, float rest) {
  if (arguments.empty() || arguments.size() > 3) {
    throw std::invalid_argument("write \"wave SIZE [TIMES [PHASE]]\"");
  }
  const float size = ParseNumber(arguments[0]);
  const int times = arguments.size() > 1 ? WholeNumber(arguments[1], 1) : 1;
  const float start = arguments.size() > 2 ? kTau * ParseNumber(arguments[2]) : 0;
  Curve curve;
  for (int i = 0, count = times * kKeysPerWave; i <= count; ++i) {
    // The remainder gives the last key the very angle of the first, so the loop closes without a
    // rounding gap.
    const float angle = start + kTau * (i % kKeysPerWave) / kKeysPerWave;
    curve.push_back({.time = static_cast<float>(i) / count,
                     .value = rest + size * (std::sin(angle) - std::sin(start)),
                     .slope = size * kTau * times * std::cos(angle)});
  }
  return curve;
}

Curve Keys(Arguments arguments, float rest) {
  Curve curve{{0, rest}};
  for (const std::string_view key : arguments) {
    const size_t colon = key.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("write each key as T:VALUE");
    const float time = ParseNumber(key.substr(0, colon));
    // At first the back of the curve is the fixed key at 0, so this keeps the times strictly
    // rising and leaves 1 free for the closing key.
    if (time <= curve.back().time || time >= 1) {
      throw std::invalid_argument(fmt::format("at {}, T must rise from above 0 to below 1", key));
    }
    curve.push_back({time, ParseNumber(key.substr(colon + 1))});
  }
  curve.push_back({1, rest});
  return curve;
}

// Whole turns make the end look like the start. "spin 2" runs from 0 to 720 degrees at a constant
// slope of 720.
Curve Spin(Arguments arguments) {
  if (arguments.size() != 1) throw std::invalid_argument("write \"spin TURNS\"");
  const float degrees = 360.0f * WholeNumber(arguments[0], -kMaxRepeats);
  return {{0, 0, degrees}, {1, degrees, degrees}};
}

Curve ParseCurve(std::string_view text, const CurveAttribute& attribute) {
  const auto words = Words(text);
  if (!words.empty()) {
    const Arguments arguments = std::span(words).subspan(1);
    if (words[0] == "wave") return Wave(arguments, attribute.rest);
    if (words[0] == "keys") return Keys(arguments, attribute.rest);
    if (words[0] == "spin" && attribute.channel == Channel::Rotation) return Spin(arguments);
  }
  throw std::invalid_argument("start it with \"wave\", \"keys\" or, in data-rotate, \"spin\"");
}

}  // namespace

std::vector<Timeline> ReadMotion(const SvgDocument& document, pugi::xml_node element, float loop,
                                 float unit) {
  std::vector<Timeline> timelines;
  for (const CurveAttribute& attribute : kCurveAttributes) {
    const pugi::xml_attribute text = element.attribute(attribute.name);
    if (!text) continue;
    Timeline timeline{.channel = attribute.channel};
    try {
      timeline.keys = ParseCurve(text.value(), attribute);
    } catch (const std::invalid_argument& error) {
      document.Reject(element, fmt::format("has a bad {}: {}", attribute.name, error.what()));
    }
    const float factor = attribute.sign * (attribute.isDistance ? unit : 1);
    for (Keyframe& key : timeline.keys) {
      // Stretching time by the loop divides slopes by it. For data-move-y with a unit of 2 and a
      // loop of 4 seconds, the factor is -2, so a value of 5 becomes -10 and a slope of 6 becomes
      // -3.
      key = {key.time * loop, key.value * factor, key.slope * factor / loop};
    }
    // data-scale-x and data-scale-y hold over data-scale.
    std::erase_if(timelines,
                  [&](const Timeline& other) { return other.channel == timeline.channel; });
    timelines.push_back(std::move(timeline));
  }
  return timelines;
}

bool HasMotion(pugi::xml_node element) {
  return std::ranges::any_of(kCurveAttributes, [&](const CurveAttribute& attribute) {
    return !element.attribute(attribute.name).empty();
  });
}

}  // namespace kestrum
