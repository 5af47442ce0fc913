// One web GET in a background thread, polled from the main thread. Addresses come from outside, so only
// http and https are spoken (redirects included), with a time limit and a size limit.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace sixfold {

class WebFetch {
 public:
  static constexpr size_t kMaxBytes = 16 * 1024 * 1024;
  // The stand-in server's pictures live under this host; it is reached on the loopback port given here (0:
  // not at all), so that addresses and the pictures kept for them survive a change of port.
  static constexpr const char* kPictureHost = "pictures.sixfold.invalid";
  static void MapPictureHost(int port) { s_picturePort = port; }
  WebFetch(std::string url, double timeoutSeconds, size_t maxBytes = kMaxBytes);
  // Stops a transfer still running and waits for its thread.
  ~WebFetch();
  WebFetch(const WebFetch&) = delete;
  WebFetch& operator=(const WebFetch&) = delete;

  bool IsDone() const { return m_done.load(); }
  // Valid once done: an empty error means a 2xx answer.
  const std::string& Error() const { return m_error; }
  const std::string& Body() const { return m_body; }

 private:
  void Run(double timeoutSeconds);
  std::string m_url;
  size_t m_maxBytes;
  std::string m_body, m_error;
  std::atomic<bool> m_done{false}, m_cancel{false};
  std::thread m_thread;
  static inline std::atomic<int> s_picturePort{0};
};

}  // namespace sixfold
