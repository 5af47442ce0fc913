#include "app/timings.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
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

void Timings::FramePresented(int64_t launchShownMs) {
  if (m_firstFrame) return;
  m_firstFrame = WallMs();
  m_firstPicture = launchShownMs ? launchShownMs : m_firstFrame;
}

double Timings::ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void Timings::FrameWork(double cpuSeconds, double wallSeconds, double overdraw, int driverCalls,
                        int texturePages) {
  m_cpu.push_back(float(cpuSeconds * 1000.0));
  m_wall.push_back(float(wallSeconds * 1000.0));
  m_overdraw.push_back(float(overdraw));
  m_driverCalls.push_back(float(driverCalls));
  m_texturePages = texturePages;
}

void Timings::Poll(bool menuReady) {
  if (menuReady && !m_menuReady) m_menuReady = WallMs();
  if (m_menuReady && !m_menuRss && WallMs() - m_menuReady >= 2000) m_menuRss = ResidentKiB();
}

void Timings::Write() const {
  std::vector<float> cpu = m_cpu, wall = m_wall, overdraw = m_overdraw, calls = m_driverCalls;
  for (auto* figures : {&cpu, &wall, &overdraw, &calls}) std::sort(figures->begin(), figures->end());
  auto at = [](const std::vector<float>& sorted, double q) {
    return sorted.empty() ? 0.0 : double(sorted[size_t(q * double(sorted.size() - 1))]);
  };
  const std::string json = fmt::format(
      "{{\"first_picture_ms\":{},\"first_frame_ms\":{},\"menu_ready_ms\":{},\"menu_rss_kib\":{},\"end_rss_"
      "kib\":{},\"frames\":{},"
      "\"overdraw_median\":{:.2f},\"driver_calls_median\":{},\"texture_pages\":{},\"cpu_median_ms\":{:.3f},"
      "\"cpu_p99_ms\":{:.3f},\"wall_median_ms\":{:.3f},"
      "\"wall_max_ms\":{:.3f},\"frames_over_50ms\":{}}}\n",
      m_firstPicture, m_firstFrame, m_menuReady, m_menuRss, ResidentKiB(), cpu.size(), at(overdraw, 0.5),
      at(calls, 0.5), m_texturePages, at(cpu, 0.5), at(cpu, 0.99), at(wall, 0.5), at(wall, 1.0),
      std::count_if(wall.begin(), wall.end(), [](float ms) { return ms > 50; }));
  if (!WriteFileAtomic(m_path, json)) LogWarning("timings: cannot write {}", m_path);
}

}  // namespace sixfold
