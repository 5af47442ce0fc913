// The log console of test builds: it keeps the latest lines of the log, whichever thread wrote them, so that
// the developer scene can show them on the device itself.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/game_object.h"

namespace sixfold {

class DebugLogConsole : public Component {
 public:
  SIXFOLD_CONTROLLER(DebugLogConsole)
  static constexpr size_t kMaxLines = 300;

  void Awake() override;
  void OnDestroy() override;
  // The kept lines, oldest first, each with its level's mark.
  std::vector<std::string> Lines() const;
  void Clear();
  // The console of this run: none outside test builds.
  static DebugLogConsole* Find();

 private:
  mutable std::mutex m_lock;
  std::deque<std::string> m_lines;
  int m_observer = -1;
};

}  // namespace sixfold
