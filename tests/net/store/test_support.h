// Helpers of the model tests: a fresh guarded store, a temporary data folder and a log that can be read.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "net/store/guarded_store.h"

namespace sixfold::testing {

// An in-memory settings store with a guarded store over it, current while the scope lives.
class StoreScope {
 public:
  explicit StoreScope(std::string deviceId = "device-1")
      : m_settings(SettingsStore::InMemory()), m_guarded(*m_settings, std::move(deviceId)) {
    GuardedStore::SetCurrent(&m_guarded);
  }
  ~StoreScope() { GuardedStore::SetCurrent(nullptr); }
  SettingsStore& Settings() { return *m_settings; }
  GuardedStore& Guarded() { return m_guarded; }

 private:
  std::unique_ptr<SettingsStore> m_settings;
  GuardedStore m_guarded;
};

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    m_path = fs::temp_directory_path() /
             ("sixfold-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(m_path);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  const fs::path& Path() const { return m_path; }
  void Write(const std::string& relative, const std::string& text) const {
    fs::create_directories((m_path / relative).parent_path());
    ASSERT_TRUE(WriteFileAtomic(m_path / relative, text));
  }

 private:
  fs::path m_path;
};

// Collects the log lines while it lives; a logged exception still fails the test.
class LogCapture {
 public:
  LogCapture() {
    SetLogListener([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Exception && !ExceptionsExpected()) ADD_FAILURE() << "logged: " << text;
      m_lines.emplace_back(text);
    });
  }
  ~LogCapture() {
    SetLogListener([](LogLevel level, std::string_view text) {
      if (level == LogLevel::Exception && !ExceptionsExpected()) ADD_FAILURE() << "logged: " << text;
    });
  }
  bool Contains(std::string_view part) const {
    for (const std::string& line : m_lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  std::vector<std::string> m_lines;
};

}  // namespace sixfold::testing
