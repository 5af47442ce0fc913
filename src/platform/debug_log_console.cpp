/*
 * Collects log lines through an observer that lives from Awake to OnDestroy. A single lock guards
 * the lines, because writers on other threads and the reading scene share them.
 */
#include "platform/debug_log_console.h"

#include "base/log.h"
#include "engine/engine.h"

namespace sixfold {

namespace {

const char* Mark(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "I ";
    case LogLevel::Warning: return "W ";
    case LogLevel::Error: return "E ";
    case LogLevel::Exception: return "X ";
  }
  return "";
}

}  // namespace

void DebugLogConsole::Awake() {
  m_observer = AddLogObserver([this](LogLevel level, std::string_view text) {
    std::lock_guard lock(m_lock);
    m_lines.push_back(Mark(level) + std::string(text));
    while (m_lines.size() > kMaxLines) m_lines.pop_front();
  });
}

void DebugLogConsole::OnDestroy() {
  // The observer holds a pointer to this object, so it must go before the object does. The value
  // -1 means that none is registered.
  if (m_observer >= 0) RemoveLogObserver(m_observer);
  m_observer = -1;
}

std::vector<std::string> DebugLogConsole::Lines() const {
  std::lock_guard lock(m_lock);
  // Returns a copy made under the lock, so the caller can walk it while new lines arrive.
  return {m_lines.begin(), m_lines.end()};
}

void DebugLogConsole::Clear() {
  std::lock_guard lock(m_lock);
  m_lines.clear();
}

DebugLogConsole* DebugLogConsole::Find() {
  GameObject* object = Engine::Get().Find("_DebugLogConsole");
  return object ? object->GetComponent<DebugLogConsole>() : nullptr;
}

}  // namespace sixfold
