/*
 * Passes each line to an spdlog logger and to an observer. One mutex guards both, so the sinks can
 * be of the unlocked `_st` kind. Before Open and after Close, Write drops its line.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace kestrum {
namespace {

constexpr size_t kMaxFileSize = 1 << 20;
constexpr size_t kOlderFilesKept = 1;

std::mutex mutex;
std::unique_ptr<spdlog::logger> logger;
Log::Observer currentObserver;

}  // namespace

std::string_view ToString(LogLevel level) {
  // In the order of LogLevel, whose value is the index.
  constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
  return kNames[static_cast<int>(level)];
}

void Log::Open(const std::filesystem::path& file, bool alsoToTerminal, Observer observer) {
  namespace sinks = spdlog::sinks;
  const std::scoped_lock lock(mutex);
  currentObserver = std::move(observer);
  logger = std::make_unique<spdlog::logger>("kestrum");
  if (alsoToTerminal) logger->sinks().push_back(std::make_shared<sinks::stderr_sink_st>());
  try {
    logger->sinks().push_back(
        std::make_shared<sinks::rotating_file_sink_st>(file, kMaxFileSize, kOlderFilesKept));
  } catch (const spdlog::spdlog_ex& error) {
    // Write would lock the mutex again, so this goes straight to the logger. Only the terminal, if
    // asked for, can show it.
    logger->info("[warning] {}", error.what());
  }
  logger->set_pattern("%Y-%m-%d %T.%e %v");
  // Write logs at spdlog's info level whatever the LogLevel, so this flushes after each line.
  logger->flush_on(spdlog::level::info);
  // A full disk must not flood the terminal with one complaint a line.
  logger->set_error_handler([](const std::string&) {});
}

void Log::Close() {
  const std::scoped_lock lock(mutex);
  logger.reset();
  currentObserver = nullptr;
}

void Log::Write(LogLevel level, const std::string& text) {
  const std::scoped_lock lock(mutex);
  if (logger) logger->info("[{}] {}", ToString(level), text);
  // The lock is still held, so an observer must not write to the log itself.
  if (currentObserver) currentObserver(level, text);
}

void Log::CurrentException(std::string_view where) {
  try {
    // Throwing the current exception again recovers its type. With none in flight this would end
    // the program.
    throw;
  } catch (const std::exception& error) {
    Write(LogLevel::Exception, fmt::format("In {}: {}", where, error.what()));
  } catch (...) {
    Write(LogLevel::Exception, fmt::format("In {}: an unknown failure", where));
  }
}

}  // namespace kestrum
