#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace sixfold {
namespace {
std::mutex g_mutex;
LogListener g_listener;
LogLevel g_quiet_below = LogLevel::Info;
std::atomic<int> g_expected{0};

const char* Tag(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}
}  // namespace

void Log(LogLevel level, std::string_view text) {
  std::lock_guard lock(g_mutex);
  if (level >= g_quiet_below) std::fprintf(stderr, "[%s] %.*s\n", Tag(level), int(text.size()), text.data());
  if (g_listener) g_listener(level, text);
}

void SetLogListener(LogListener listener) {
  std::lock_guard lock(g_mutex);
  g_listener = std::move(listener);
}

void SetLogQuietBelow(LogLevel level) {
  std::lock_guard lock(g_mutex);
  g_quiet_below = level;
}

ExpectExceptions::ExpectExceptions() { ++g_expected; }
ExpectExceptions::~ExpectExceptions() { --g_expected; }
bool ExceptionsExpected() { return g_expected.load() > 0; }

}  // namespace sixfold
