/*
 * Keeps started coroutines in one table by id and resumes each when its wait is over. A task is
 * registered and runs its first step at once, whether started or awaited; later the two resume
 * passes pick the tasks whose wait is met, while a parent waiting on a child is resumed by the
 * child's end. A step may start or stop other tasks, itself included, so ids are looked up afresh
 * and a frame on the call stack is not destroyed by Stop.
 */
#include "engine/task.h"

#include <algorithm>
#include <map>
#include <vector>

#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace sixfold {
namespace {

struct Entry {
  Task::Handle handle;
  Weak<Component> owner;
};

std::map<uint64_t, Entry> g_tasks;  // in start order
// Ids only grow, which gives the table its start order, and begin at 1 because 0 stands for no
// task.
uint64_t g_next_id = 1;
uint64_t g_running = 0;
// Every task whose step is on the call stack now: a task may start another, which may stop the first.
std::vector<uint64_t> g_running_stack;
std::vector<uint64_t> g_stop_after_step;

void Finish(uint64_t id);

bool Ready(const TaskWait& wait, bool endOfFrame) {
  switch (wait.kind) {
    case TaskWait::Kind::NextFrame: return !endOfFrame;
    case TaskWait::Kind::EndOfFrame: return endOfFrame;
    case TaskWait::Kind::GameSeconds: return !endOfFrame && Time::time >= wait.until;
    case TaskWait::Kind::RealSeconds: return !endOfFrame && Time::realtime >= wait.until;
    case TaskWait::Kind::Condition: return !endOfFrame && wait.condition();
    case TaskWait::Kind::Child: return !endOfFrame && !g_tasks.count(wait.child);
  }
  return false;
}

// Runs one step of a task; a task that ends (or fails) is removed and its waiting parent resumed.
void Step(uint64_t id) {
  auto it = g_tasks.find(id);
  if (it == g_tasks.end()) return;
  // Copied out because the step may change the table. The frame outlives the step: Stop defers for
  // ids on the running stack, and the final suspend keeps a finished frame for done().
  Task::Handle h = it->second.handle;
  const uint64_t outer = std::exchange(g_running, id);
  g_running_stack.push_back(id);
  try {
    h.resume();
  } catch (...) {
    h.promise().error = std::current_exception();
  }
  g_running_stack.pop_back();
  g_running = outer;
  bool stop = false;
  std::erase_if(g_stop_after_step, [&](uint64_t s) { return s == id ? (stop = true) : false; });
  if (h.done() || stop) Finish(id);
}

void Finish(uint64_t id) {
  auto it = g_tasks.find(id);
  if (it == g_tasks.end()) return;
  Task::Handle h = it->second.handle;
  const uint64_t parent = h.promise().parent;
  if (const auto error = h.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      LogException("a task failed: {}", e.what());
    } catch (...) {
      LogException("a task failed");
    }
  }
  g_tasks.erase(it);
  h.destroy();
  if (parent && g_tasks.count(parent)) {
    auto& wait = g_tasks[parent].handle.promise().wait;
    // A child that ends inside its first step finds the parent's wait not yet naming it, so
    // nothing is resumed here; WaitTask::await_ready reports that case and the parent runs on.
    if (wait.kind == TaskWait::Kind::Child && wait.child == id) Step(parent);
  }
}

void Stop(uint64_t id) {
  auto it = g_tasks.find(id);
  if (it == g_tasks.end()) return;
  const TaskWait& wait = it->second.handle.promise().wait;
  if (wait.kind == TaskWait::Kind::Child) Stop(wait.child);
  // A task in the middle of a step is stopped when the step ends: its frame is still in use.
  if (std::find(g_running_stack.begin(), g_running_stack.end(), id) != g_running_stack.end()) {
    g_stop_after_step.push_back(id);
    return;
  }
  it = g_tasks.find(id);
  if (it == g_tasks.end()) return;
  it->second.handle.promise().parent = 0;  // a stopped task resumes nobody
  Task::Handle h = it->second.handle;
  g_tasks.erase(it);
  h.destroy();
}

void ResumeWhere(bool endOfFrame) {
  // Gathered before any step runs, since steps change the table; a task that waits for another
  // frame during this pass is therefore not resumed twice in it.
  std::vector<uint64_t> ready;
  for (auto& [id, entry] : g_tasks) {
    if (entry.handle.promise().wait.kind == TaskWait::Kind::Child) continue;  // resumed by its child
    if (Ready(entry.handle.promise().wait, endOfFrame)) ready.push_back(id);
  }
  for (uint64_t id : ready) {
    auto it = g_tasks.find(id);
    if (it == g_tasks.end()) continue;
    Component* owner = it->second.owner.Get();
    if (!owner || !owner->gameObject()->ActiveInHierarchy()) {
      Stop(id);
      continue;
    }
    Step(id);
  }
}

// Once the objects have gone, so have the tasks they owned; any left (whose owner went while it ran) go too.
[[maybe_unused]] const bool kFresh = [] {
  OnFreshState(FreshOrder::Services, [] {
    std::vector<uint64_t> left;
    for (const auto& [id, entry] : g_tasks) left.push_back(id);
    for (uint64_t id : left) Stop(id);
    g_stop_after_step.clear();
  });
  return true;
}();

}  // namespace

Task& Task::operator=(Task&& o) noexcept {
  if (this != &o) {
    if (m_handle) m_handle.destroy();
    m_handle = std::exchange(o.m_handle, {});
  }
  return *this;
}
Task::~Task() {
  // Only a task that was never started still holds its frame here; Release hands a started one to
  // the table.
  if (m_handle) m_handle.destroy();
}

bool TaskRef::Running() const { return m_id && g_tasks.count(m_id); }
void TaskRef::Stop() {
  if (m_id) sixfold::Stop(m_id);
  m_id = 0;
}

void WaitSeconds::await_suspend(Task::Handle h) const {
  // Two seconds asked for at time 10 end at the first frame pass with time 12 or later; zero
  // seconds still wait for a pass.
  h.promise().wait = {TaskWait::Kind::GameSeconds, Time::time + seconds};
}
void WaitRealSeconds::await_suspend(Task::Handle h) const {
  h.promise().wait = {TaskWait::Kind::RealSeconds, Time::realtime + seconds};
}

bool WaitTask::await_ready() {
  Task::Handle h = task.Release();
  if (!h) return true;
  child = g_next_id++;
  h.promise().id = child;
  Weak<Component> owner =
      g_running && g_tasks.count(g_running) ? g_tasks[g_running].owner : Weak<Component>();
  g_tasks.emplace(child, Entry{h, owner});
  // Written before the step, which may destroy the child's frame.
  h.promise().parent = g_running;
  Step(child);
  return !g_tasks.count(child);
}
void WaitTask::await_suspend(Task::Handle h) noexcept {
  h.promise().wait = {TaskWait::Kind::Child, 0, {}, child};
}

namespace tasks {

uint64_t Start(Component* owner, Task task) {
  Task::Handle h = task.Release();
  if (!h) return 0;
  const uint64_t id = g_next_id++;
  h.promise().id = id;
  g_tasks.emplace(id, Entry{h, Weak<Component>(owner)});
  Step(id);
  // A task that ended in its first step gives 0, and a TaskRef made from 0 reports not running.
  return g_tasks.count(id) ? id : 0;
}

void StopOwnedBy(const Component* owner) {
  // Stopping a parent also stops the child it awaits, so ids are gathered first and Stop passes
  // over those already gone.
  std::vector<uint64_t> owned;
  for (auto& [id, entry] : g_tasks)
    if (entry.owner.Identity() == owner->Identity()) owned.push_back(id);
  for (uint64_t id : owned) Stop(id);
}

void ResumeFrame() { ResumeWhere(false); }
void ResumeEndOfFrame() { ResumeWhere(true); }
size_t RunningCount() { return g_tasks.size(); }

}  // namespace tasks
}  // namespace sixfold
