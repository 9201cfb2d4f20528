#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kestrum {

// `Exception` always means a bug; the game writes ordinary lines at `Error` too.
enum class LogLevel { Info, Warning, Error, Exception };

std::string_view ToString(LogLevel level);

// Safe to call from any thread.
class Log {
 public:
  using Observer = std::function<void(LogLevel, const std::string&)>;

  // Lines go to `file`, which is kept small by rotation. A file that can't be written is skipped.
  static void Open(const std::filesystem::path& file, bool alsoToTerminal, Observer observer);
  static void Close();

  static void Write(LogLevel level, const std::string& text);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // Call inside a catch block; `where` says what was running.
  static void CurrentException(std::string_view where);
};

// Runs `call`. A failure that escapes it is logged, and the frame goes on.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (...) {
    Log::CurrentException(where);
  }
}

}  // namespace kestrum
