// A few threads beside the main one for work that touches no state of the game, such as drawing a picture
// into pixels of its own: the main thread hands the jobs over as it meets them and waits for them all at the
// moment it needs their results.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sixfold {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  // Finishes the jobs handed over, then stops the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Run(std::function<void()> job);
  // Returns once every job handed over has ended.
  void WaitAll();

  // The drawing's pool: a thread for each core beside the main thread's, from one to four, made at its first
  // use.
  static WorkerPool& Drawing();

 private:
  void Work();
  std::mutex m_mutex;
  std::condition_variable m_wake, m_idle;
  std::deque<std::function<void()>> m_jobs;
  int m_busy = 0;
  bool m_stopping = false;
  std::vector<std::thread> m_threads;
};

}  // namespace sixfold
