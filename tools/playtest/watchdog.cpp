/*
 * Times each frame on a second thread. FrameStarts sets a deadline and wakes Watch, which sleeps
 * until the frame ends, another starts or time runs out, then calls m_fired. One mutex guards the
 * shared state.
 */
#include "watchdog.h"

namespace sixfold {

FrameWatchdog::FrameWatchdog(std::chrono::milliseconds limit, Fired fired)
    : m_limit(limit), m_fired(std::move(fired)), m_thread([this] { Watch(); }) {}

FrameWatchdog::~FrameWatchdog() {
  {
    const std::lock_guard lock(m_lock);
    m_ending = true;
  }
  m_changed.notify_all();
  m_thread.join();
}

void FrameWatchdog::FrameStarts(const std::string& doing) {
  {
    const std::lock_guard lock(m_lock);
    m_inFrame = true;
    ++m_frame;
    m_deadline = std::chrono::steady_clock::now() + m_limit;
    m_doing = doing;
  }
  m_changed.notify_all();
}

void FrameWatchdog::FrameEnds() {
  // Needs no notify: Watch wakes by the deadline and finds m_inFrame false.
  const std::lock_guard lock(m_lock);
  m_inFrame = false;
}

void FrameWatchdog::Watch() {
  std::unique_lock lock(m_lock);
  uint64_t reported = 0;
  while (!m_ending) {
    if (!m_inFrame || m_frame == reported) {
      m_changed.wait(lock);
      continue;
    }
    const uint64_t frame = m_frame;
    if (m_changed.wait_until(lock, m_deadline, [&] { return m_ending || !m_inFrame || m_frame != frame; }))
      continue;
    reported = frame;
    // Copied because FrameStarts may overwrite m_doing once the lock is released for the callback.
    const std::string doing = m_doing;
    lock.unlock();
    m_fired(doing);
    lock.lock();
  }
}

}  // namespace sixfold
