// Tasks: C++20 coroutines owned by a component. The first step runs at once; a task waits for a frame, the
// end of the frame, game seconds, real seconds, a condition or another task, and ends when stopped or when
// its owner is deactivated or destroyed. Take coroutine parameters by value; never make a capturing lambda a
// coroutine. A loop in a task waits on every way round it, or ends: one that can go round without waiting
// (skipping every entry of a list, say) holds the frame for good.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace sixfold {

class Component;

// What a suspended task waits for.
struct TaskWait {
  enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition, Child };
  Kind kind = Kind::NextFrame;
  double until = 0;                 // seconds on the chosen clock
  std::function<bool()> condition;  // Condition: resumes once it answers true
  uint64_t child = 0;               // Child: the awaited task
};

class Task {
 public:
  struct promise_type {
    TaskWait wait;
    std::exception_ptr error;
    uint64_t id = 0;
    uint64_t parent = 0;  // a task that awaits this one, resumed when it ends
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : m_handle(h) {}
  Task(Task&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
  Task& operator=(Task&& o) noexcept;
  ~Task();
  Handle Release() { return std::exchange(m_handle, {}); }

 private:
  Handle m_handle;
};

// A handle to a running task: stopping it, or asking whether it still runs, is safe after it has ended.
class TaskRef {
 public:
  TaskRef() = default;
  explicit TaskRef(uint64_t id) : m_id(id) {}
  bool Running() const;
  void Stop();
  uint64_t Id() const { return m_id; }
  explicit operator bool() const { return Running(); }

 private:
  uint64_t m_id = 0;
};

// Awaitables.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept { h.promise().wait = {TaskWait::Kind::NextFrame}; }
  void await_resume() const noexcept {}
};
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept { h.promise().wait = {TaskWait::Kind::EndOfFrame}; }
  void await_resume() const noexcept {}
};
// Game seconds: scaled time, paused with the game.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};
// Real seconds: the unscaled clock.
struct WaitRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Task::Handle h) {
    h.promise().wait = {TaskWait::Kind::Condition, 0, std::move(condition)};
  }
  void await_resume() const noexcept {}
};
// Runs another task under the same owner and resumes when it ends.
struct WaitTask {
  Task task;
  uint64_t child = 0;
  bool await_ready();
  void await_suspend(Task::Handle h) noexcept;
  void await_resume() const noexcept {}
};
inline WaitTask operator co_await(Task&& task) { return WaitTask{std::move(task)}; }

// The scheduler; driven by the engine's frame loop.
namespace tasks {
uint64_t Start(Component* owner, Task task);
void StopOwnedBy(const Component* owner);
void ResumeFrame();       // after the components' frame step
void ResumeEndOfFrame();  // at the end of the frame
size_t RunningCount();
}  // namespace tasks

}  // namespace sixfold
