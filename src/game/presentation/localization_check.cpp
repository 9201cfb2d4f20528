/*
 * Walks the loaded table and logs each text whose placeholders or colour tags look broken,
 * together with its key. A text with a whole placeholder is tested by formatting it with sample
 * numbers, and the others are searched for halves and uneven braces. The checks report separately,
 * so one text can be logged up to three times.
 */
#include <fmt/args.h>

#include <algorithm>
#include <regex>

#include "game/presentation/localization.h"

namespace kestrum {
namespace {

constexpr int kMostPlaceholders = 4;

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool IsUnbalanced(const std::string& text, char open, char close) {
  return std::ranges::count(text, open) != std::ranges::count(text, close);
}

bool HasBrokenPlaceholder(const std::string& text) {
  bool hasHalf = false;
  // Counting down makes the first whole placeholder found the highest one. A text with {2} gets
  // the arguments 1, 2 and 3, which also serve {0} and {1}.
  for (int highest = kMostPlaceholders - 1; highest >= 0; --highest) {
    const std::string number = std::to_string(highest);
    if (Holds(text, '{' + number + '}')) {
      fmt::dynamic_format_arg_store<fmt::format_context> arguments;
      for (int argument = 1; argument <= highest + 1; ++argument) arguments.push_back(argument);
      std::ignore = fmt::vformat(text, arguments);
      return false;
    }
    hasHalf = hasHalf || Holds(text, '{' + number) || Holds(text, number + '}');
  }
  return hasHalf || IsUnbalanced(text, '{', '}');
}

}  // namespace

void Localization::Testlanguage() {
  const std::regex colourTags(R"(<\s*color=[^>]*>(.*?)<\s*/\s*color>)");
  for (const auto& [key, texts] : Dictionary()) {
    for (const std::string& text : texts) {
      const auto report = [&text, &name = key] {
        Log::Error("Localize Error {}    {}", text, name);
      };
      if (HasBrokenPlaceholder(text)) report();
      if (!Holds(text, "color") && !Holds(text, "</")) continue;
      if (IsUnbalanced(text, '<', '>')) report();
      if (!std::regex_search(text, colourTags)) report();
    }
  }
}

}  // namespace kestrum
