/*
 * Gathers a run's timings in memory and writes them as one line of JSON. FrameWork stores each
 * frame's figures, while FramePresented and Poll stamp the moments and the memory that are noted
 * once; zero in those fields means not yet noted. Poll's menu stamp also decides which later
 * frames count as steady. Write works on sorted copies and leaves the stored frames in their
 * order.
 */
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
  // A variable that is set but empty counts as unset.
  if (!path || !*path) return nullptr;
  return std::unique_ptr<Timings>(new Timings(path));
}

int64_t Timings::WallMs() {
  using namespace std::chrono;
  // Reads the system clock itself, not WallClock, so an offset that moves the game's date does not
  // shift these stamps.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Timings::ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // atoll skips the blanks after the six characters of the label and stops before the unit: a line
  // holding "VmRSS:  51200 kB" gives 51200.
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
  return 0;
}

void Timings::FramePresented(int64_t launchShownMs) {
  if (m_firstFrame) return;
  m_firstFrame = WallMs();
  // Zero means that no launch colour was shown, so the first drawn frame is also the first
  // picture.
  m_firstPicture = launchShownMs ? launchShownMs : m_firstFrame;
}

double Timings::ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void Timings::FrameWork(const Frame& frame) {
  m_frames.push_back(frame);
  // Replaces whatever the caller put in onMenu: a frame is steady only if Poll had stamped the
  // menu before it was recorded.
  m_frames.back().onMenu = m_menuReady != 0;
}

void Timings::Poll(bool menuReady) {
  if (menuReady && !m_menuReady) m_menuReady = WallMs();
  // A reading of 0 leaves the field unset, so the next call tries again.
  if (m_menuReady && !m_menuRss && WallMs() - m_menuReady >= 2000) m_menuRss = ResidentKiB();
}

void Timings::Write() const {
  // The figure at a quantile of all frames, in milliseconds where it is a time.
  // The steady frames are those on the menu once it takes a touch; the longest frames are sought in all.
  const auto at = [this](auto field, double q, double scale = 1000.0, bool all = false, bool timed = false) {
    std::vector<double> sorted;
    for (const Frame& f : m_frames)
      if ((all || f.onMenu) && (!timed || f.timed)) sorted.push_back(double(field(f)) * scale);
    std::sort(sorted.begin(), sorted.end());
    // The index is cut down to a whole number, with no blending of neighbours: of 4 frames the
    // median is index 1 (0.5 * 3 = 1.5), and of 200 the 0.99 quantile is index 197. No matching
    // frames give 0.
    return sorted.empty() ? 0.0 : sorted[size_t(q * double(sorted.size() - 1))];
  };
  const auto cpu = [](const Frame& f) { return f.cpuSeconds; };
  const auto wall = [](const Frame& f) { return f.wallSeconds; };
  // Our own code's share of a frame: the engine's step and the widgets' drawing, in the frames timed in
  // parts.
  const auto own = [](const Frame& f) { return f.update + f.paint; };
  const auto menuFrames =
      std::count_if(m_frames.begin(), m_frames.end(), [](const Frame& f) { return f.onMenu; });
  // Of the frames over 50 ms, those that built a scene; the others drew a screen's first pictures.
  const int slowBuilt = int(std::count_if(m_frames.begin(), m_frames.end(),
                                          [](const Frame& f) { return f.wallSeconds > 0.05 && f.built; }));
  const int slow = int(
      std::count_if(m_frames.begin(), m_frames.end(), [](const Frame& f) { return f.wallSeconds > 0.05; }));
  // The own figures are quantiles of each frame's sum, not sums of quantiles. With update and
  // paint of 1+5, 2+1 and 9+2 ms, the two medians would add up to 4, but the median of 6, 3 and 11
  // is 6.
  const std::string json = fmt::format(
      "{{\"first_picture_ms\":{},\"first_frame_ms\":{},\"menu_ready_ms\":{},\"menu_rss_kib\":{},\"end_rss_"
      "kib\":{},"
      "\"frames\":{},\"overdraw_median\":{:.2f},\"driver_calls_median\":{},\"texture_pages\":{},"
      "\"cpu_median_ms\":{:.3f},\"cpu_p99_ms\":{:.3f},\"update_median_ms\":{:.3f},\"paint_median_ms\":{:.3f},"
      "\"driver_median_ms\":{:.3f},\"present_median_ms\":{:.3f},\"wall_median_ms\":{:.3f},\"wall_max_ms\":{:."
      "3f},"
      "\"frames_over_50ms\":{},\"own_median_ms\":{:.3f},\"own_p99_ms\":{:.3f},\"frames_over_50ms_built\":{}}}"
      "\n",
      m_firstPicture, m_firstFrame, m_menuReady, m_menuRss, ResidentKiB(), menuFrames,
      at([](const Frame& f) { return f.overdraw; }, 0.5, 1),
      at([](const Frame& f) { return f.driverCalls; }, 0.5, 1),
      m_frames.empty() ? 0 : m_frames.back().texturePages, at(cpu, 0.5), at(cpu, 0.99),
      at([](const Frame& f) { return f.update; }, 0.5, 1000.0, false, true),
      at([](const Frame& f) { return f.paint; }, 0.5, 1000.0, false, true),
      at([](const Frame& f) { return f.driver; }, 0.5, 1000.0, false, true),
      at([](const Frame& f) { return f.present; }, 0.5, 1000.0, false, true), at(wall, 0.5),
      at(wall, 1.0, 1000.0, true), slow, at(own, 0.5, 1000.0, false, true),
      at(own, 0.99, 1000.0, false, true), slowBuilt);
  if (!WriteFileAtomic(m_path, json)) LogWarning("timings: cannot write {}", m_path);
}

}  // namespace sixfold
