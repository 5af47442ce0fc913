// One web GET in a background thread, polled from the main thread. Addresses come from outside, so only
// http and https are spoken (redirects included), with a time limit and a size limit. While the device has
// no network, a fetch fails at once.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace sixfold {

class WebFetch {
 public:
  static constexpr size_t kMaxBytes = 16 * 1024 * 1024;
  WebFetch(std::string url, double timeoutSeconds, size_t maxBytes = kMaxBytes);
  // Stops a transfer still running and waits for its thread.
  ~WebFetch();
  WebFetch(const WebFetch&) = delete;
  WebFetch& operator=(const WebFetch&) = delete;

  // The game's own picture host (a name under ".invalid", so that caches survive a change of port) is
  // reached at the stand-in server's address: "127.0.0.1:PORT"; an empty address reaches it nowhere.
  static constexpr const char* kPictureHost = "pictures.sixfold.invalid";
  static void MapPictureHost(const std::string& address);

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
};

}  // namespace sixfold
