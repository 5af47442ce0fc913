// Watches the frames of a run from a thread of its own: a frame that runs longer than its limit (a task that
// loops without waiting, a call that never returns) is reported with what the run was doing, instead of
// holding the run forever.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace sixfold {

class FrameWatchdog {
 public:
  // Called on the watchdog's thread with what the run was doing, while the frame still runs.
  using Fired = std::function<void(const std::string& doing)>;
  FrameWatchdog(std::chrono::milliseconds limit, Fired fired);
  ~FrameWatchdog();
  FrameWatchdog(const FrameWatchdog&) = delete;
  FrameWatchdog& operator=(const FrameWatchdog&) = delete;

  void FrameStarts(const std::string& doing);
  void FrameEnds();

 private:
  void Watch();
  const std::chrono::milliseconds m_limit;
  const Fired m_fired;
  std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_inFrame = false;
  bool m_ending = false;
  uint64_t m_frame = 0;  // counts the frames, so that a frame is reported once
  std::chrono::steady_clock::time_point m_deadline;
  std::string m_doing;
  std::thread m_thread;
};

}  // namespace sixfold
