// Work that runs beside the frames on threads of its own: downloads and the decoding of what they bring. The
// headless host, whose clock runs far ahead of real time, gives such work a little real time each frame, so
// that it ends within the frames it would in a window.
#pragma once

#include <atomic>

namespace sixfold {

class BackgroundWork {
 public:
  // Counts one piece of work as pending for as long as it lives.
  class Scope {
   public:
    Scope() { ++s_pending; }
    ~Scope() { --s_pending; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };
  static int Pending() { return s_pending.load(); }

 private:
  static inline std::atomic<int> s_pending{0};
};

}  // namespace sixfold
