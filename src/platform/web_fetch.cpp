/*
 * Runs one GET through libcurl on a thread of its own. The constructor either ends the fetch at
 * once with an error or starts Run, which fills the body and the error and sets m_done last, so a
 * caller that has seen IsDone() can read both without a lock. The destructor raises m_cancel,
 * which curl's progress callback picks up. The mapped picture address is shared by the fetches and
 * guarded by s_mapLock.
 */
#include "platform/web_fetch.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

#include <fmt/format.h>

#include "base/background_work.h"
#include "engine/device.h"

namespace sixfold {

namespace {

// Handed to both curl callbacks as their user pointer. It lives on Run's stack, which is enough
// because curl_easy_perform blocks until the transfer has ended.
struct Sink {
  std::string* body;
  size_t maxBytes;
  const std::atomic<bool>* cancel;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  // With a limit of 10 and 8 bytes held, 2 more are taken but 3 are refused whole.
  if (sink->body->size() + n > sink->maxBytes) return 0;  // ends the transfer with a write error
  sink->body->append(data, n);
  return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return makes curl abort the transfer.
  return static_cast<Sink*>(user)->cancel->load() ? 1 : 0;
}

std::mutex s_mapLock;
std::string s_pictureAddress;

// The host of an address, lower case.
std::string HostOf(const std::string& url) {
  const size_t start = url.find("://");
  if (start == std::string::npos) return "";
  std::string rest = url.substr(start + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  rest = rest.substr(0, rest.find(':'));
  for (char& c : rest) c = char(std::tolower(static_cast<unsigned char>(c)));
  return rest;
}

}  // namespace

void WebFetch::MapPictureHost(const std::string& address) {
  const std::lock_guard lock(s_mapLock);
  s_pictureAddress = address;
}

WebFetch::WebFetch(std::string url, double timeoutSeconds, size_t maxBytes)
    : m_url(std::move(url)), m_maxBytes(maxBytes) {
  // Without a network no transfer starts: the fetch ends at once as a failed one.
  if (!DeviceFacts::reachable) {
    m_error = "the network cannot be reached";
    m_done = true;
    return;
  }
  // Runs once for the program, even with several threads here; a failed start is remembered and
  // fails later fetches too.
  static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialized) {
    m_error = "the web client did not start";
    m_done = true;
    return;
  }
  m_thread = std::thread(
      [this, timeoutSeconds, busy = std::make_shared<BackgroundWork::Scope>()] { Run(timeoutSeconds); });
}

WebFetch::~WebFetch() {
  m_cancel = true;
  // Run uses this object's members, so the thread must end before they go. A fetch that failed in
  // the constructor has no thread to join.
  if (m_thread.joinable()) m_thread.join();
}

void WebFetch::Run(double timeoutSeconds) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    m_error = "the web client did not start";
    m_done = true;
    return;
  }
  Sink sink{&m_body, m_maxBytes, &m_cancel};
  curl_slist* connectTo = nullptr;
  {
    // Held just while the address is read; curl_slist_append copies the text, so the transfer runs
    // without the lock.
    const std::lock_guard lock(s_mapLock);
    if (!s_pictureAddress.empty() && HostOf(m_url) == kPictureHost)
      connectTo = curl_slist_append(nullptr, (std::string(kPictureHost) + "::" + s_pictureAddress).c_str());
  }
  if (connectTo) curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo);
  curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for its time-outs, which do not suit a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // 2.5 seconds become 2500 ms; a value that truncates to 0 would mean no time limit to curl.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutSeconds * 1000));
  // Refuses early when the server states the size; Write holds the limit when it does not.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
  // Curl calls Progress only with this switched off, so cancelling depends on it.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  curl_slist_free_all(connectTo);
  if (code != CURLE_OK)
    m_error = m_body.size() >= m_maxBytes || code == CURLE_FILESIZE_EXCEEDED ? "the answer is too large"
                                                                             : curl_easy_strerror(code);
  else if (status < 200 || status >= 300)
    m_error = fmt::format("HTTP {}", status);
  // A failed fetch leaves no partial data or error page in the body.
  if (!m_error.empty()) m_body.clear();
  m_done = true;
}

}  // namespace sixfold
