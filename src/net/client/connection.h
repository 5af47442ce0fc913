// One TCP connection to the game server, opened and read on a thread of its own: its byte buffer, its
// received lines and its end-of-stream mark belong to it alone, so a new connection starts clean.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace sixfold {

class Connection {
 public:
  // What the worker hands to the main thread, in order.
  struct Item {
    enum class Kind { Connected, Failed, Line, EndOfStream };
    Kind kind;
    std::string text;  // the line, or why the attempt failed
  };

  // Starts resolving and connecting at once; an attempt that has not connected after connectMs fails.
  Connection(std::string host, uint16_t port, int connectMs = 7000);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The oldest item, if any. Takes statuses first only in the order they came.
  bool Take(Item& item);
  // Peeks whether the next item is a line (the pump takes one line per frame, but every status at once).
  bool NextIsLine();
  // Something has arrived for the main thread to take.
  bool HasItem();
  // Writes bytes; a dead socket raises no signal and answers false.
  bool Write(std::string_view bytes);
  bool Connected() const { return m_connected.load(); }
  // The attempt connected, whether or not the stream has ended since.
  bool Opened() const { return m_opened.load(); }
  // The attempt is over and failed, or the stream has ended.
  bool Over() const { return m_over.load(); }

 private:
  void Run();
  bool Open();
  void Push(Item item);

  std::string m_host;
  uint16_t m_port;
  int m_connectMs;
  std::atomic<int> m_fd{-1};
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_connected{false};
  std::atomic<bool> m_opened{false};
  std::atomic<bool> m_over{false};
  std::mutex m_lock;
  std::deque<Item> m_items;
  std::thread m_thread;
};

}  // namespace sixfold
