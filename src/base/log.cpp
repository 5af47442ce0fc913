/*
 * Sends each log line, under one lock, first to standard error, then to the single listener, then
 * to the added observers. The quiet level holds back only the standard error copy, so the listener
 * and observers hear every line. A separate counter tells whether exceptions are expected; Log
 * itself does not consult it.
 */
#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "base/fresh_state.h"

namespace sixfold {
namespace {
// Recursive because Log calls the listener and observers while holding it, and they may log or
// remove an observer on the same thread.
std::recursive_mutex g_mutex;
LogListener g_listener;
std::vector<std::pair<int, LogListener>> g_observers;
int g_next_observer = 1;
LogLevel g_quiet_below = LogLevel::Info;
// A count rather than a flag, so that with nested ExpectExceptions the expectation lasts until the
// last one ends; atomic because it is used without g_mutex.
std::atomic<int> g_expected{0};

// The listener stays: it is the program's own. What others added, and the quiet level, go.
[[maybe_unused]] const bool kFresh = [] {
  OnFreshState(FreshOrder::Values, [] {
    std::lock_guard lock(g_mutex);
    g_observers.clear();
    g_quiet_below = LogLevel::Info;
  });
  return true;
}();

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
  const auto observers = g_observers;  // an observer may remove itself
  for (const auto& [id, observer] : observers) observer(level, text);
}

int AddLogObserver(LogListener observer) {
  std::lock_guard lock(g_mutex);
  g_observers.emplace_back(g_next_observer, std::move(observer));
  return g_next_observer++;
}

void RemoveLogObserver(int id) {
  std::lock_guard lock(g_mutex);
  std::erase_if(g_observers, [id](const auto& o) { return o.first == id; });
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
