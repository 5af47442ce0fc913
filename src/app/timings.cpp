#include "app/timings.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "base/files.h"
#include "base/log.h"

namespace sixfold {

std::unique_ptr<Timings> Timings::FromEnvironment() {
  const char* path = std::getenv("SIXFOLD_TIMINGS");
  if (!path || !*path) return nullptr;
  return std::unique_ptr<Timings>(new Timings(path));
}

int64_t Timings::WallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Timings::ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
  return 0;
}

void Timings::FramePresented() {
  if (!m_firstPicture) m_firstPicture = WallMs();
}

void Timings::FrameWork(double seconds, double overdraw) {
  m_work.push_back(float(seconds * 1000.0));
  m_overdraw.push_back(float(overdraw));
}

void Timings::Poll(bool menuReady) {
  if (menuReady && !m_menuReady) m_menuReady = WallMs();
  if (m_menuReady && !m_menuRss && WallMs() - m_menuReady >= 2000) m_menuRss = ResidentKiB();
}

void Timings::Write() const {
  std::vector<float> sorted = m_work, overdraw = m_overdraw;
  std::sort(sorted.begin(), sorted.end());
  std::sort(overdraw.begin(), overdraw.end());
  auto at = [&](double q) {
    return sorted.empty() ? 0.0 : double(sorted[size_t(q * double(sorted.size() - 1))]);
  };
  const std::string json = fmt::format(
      "{{\"first_picture_ms\":{},\"menu_ready_ms\":{},\"menu_rss_kib\":{},\"end_rss_kib\":{},\"frames\":{},"
      "\"overdraw_median\":{:.2f},\"work_median_ms\":{:.3f},\"work_p99_ms\":{:.3f},\"work_max_ms\":{:.3f},"
      "\"frames_over_50ms\":{}}}\n",
      m_firstPicture, m_menuReady, m_menuRss, ResidentKiB(), sorted.size(),
      overdraw.empty() ? 0.0 : double(overdraw[overdraw.size() / 2]), at(0.5), at(0.99),
      sorted.empty() ? 0.0 : double(sorted.back()),
      std::count_if(sorted.begin(), sorted.end(), [](float ms) { return ms > 50; }));
  if (!WriteFileAtomic(m_path, json)) LogWarning("timings: cannot write {}", m_path);
}

}  // namespace sixfold
