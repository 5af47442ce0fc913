// A mark that a request of one kind is on its way, for the buttons that send one and open a popup on its
// answer: a second tap while it is out starts nothing. The task that carries the request holds the mark for
// its life; the mark is shared with it, so that a task outliving its screen by a moment clears it safely.
#pragma once

#include <memory>

namespace sixfold {

class InFlight {
 public:
  class Hold {
   public:
    explicit Hold(std::shared_ptr<bool> busy) : m_busy(std::move(busy)) { *m_busy = true; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { *m_busy = false; }

   private:
    std::shared_ptr<bool> m_busy;
  };

  bool Busy() const { return *m_busy; }
  // Marks the request as out until the returned hold ends.
  Hold Take() const { return Hold(m_busy); }

 private:
  std::shared_ptr<bool> m_busy = std::make_shared<bool>(false);
};

}  // namespace sixfold
