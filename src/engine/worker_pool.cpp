/*
 * Runs queued jobs on a fixed set of threads. One mutex guards the queue, the busy count and the
 * stop flag. m_wake tells the threads of a new job or of the stop, and m_idle tells WaitAll that
 * nothing is queued or running.
 */
#include "engine/worker_pool.h"

#include <algorithm>

namespace sixfold {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < std::max(1, threads); ++i) m_threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  for (std::thread& thread : m_threads) thread.join();
}

void WorkerPool::Run(std::function<void()> job) {
  {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
  }
  m_wake.notify_one();
}

void WorkerPool::WaitAll() {
  std::unique_lock lock(m_mutex);
  m_idle.wait(lock, [this] { return m_jobs.empty() && m_busy == 0; });
}

void WorkerPool::Work() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
    if (m_jobs.empty()) return;  // stopping, with every job done
    std::function<void()> job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // Counted under the same lock as the pop, so WaitAll cannot find an empty queue and a zero
    // count while this job has yet to run.
    ++m_busy;
    lock.unlock();
    job();
    job = nullptr;  // what it held goes before the main thread hears that it ended
    lock.lock();
    if (--m_busy == 0 && m_jobs.empty()) m_idle.notify_all();
  }
}

WorkerPool& WorkerPool::Drawing() {
  // Two cores give 1 thread and eight give 4; an unknown count is reported as 0, which becomes -1
  // and is raised to 1.
  static WorkerPool pool(std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 4));
  return pool;
}

}  // namespace sixfold
