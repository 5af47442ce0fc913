// The yardstick of the start-up figures: a bare program that opens the same window as the game, with the same
// renderer, and only clears and presents it. It prints the wall-clock millisecond of its first presented
// picture, its resident memory two seconds later and the median processor time of its frames, then ends after
// the seconds it was given (default 4).
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "engine/window.h"

static long long WallMs() { return sixfold::window::WallMs(); }

static double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

static long long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
  return 0;
}

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 4.0;
  sixfold::window::SetHints();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = sixfold::window::Open("bare", sixfold::window::SizeFor(0, false), false);
  SDL_Renderer* renderer = window ? sixfold::window::MakeRenderer(window, false) : nullptr;
  if (!renderer) return 1;
  long long first = 0, rss = 0;
  std::vector<double> cpu;  // milliseconds of the thread's processor time per frame
  const long long end = WallMs() + (long long)(seconds * 1000);
  while (WallMs() < end) {
    const double start = ThreadCpuMs();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    cpu.push_back(ThreadCpuMs() - start);
    if (!first) first = WallMs();
    if (!rss && WallMs() - first >= 2000) rss = ResidentKiB();
    SDL_Delay(16);
  }
  std::sort(cpu.begin(), cpu.end());
  std::printf("{\"first_picture_ms\":%lld,\"menu_rss_kib\":%lld,\"cpu_median_ms\":%.3f}\n", first, rss,
              cpu.empty() ? 0.0 : cpu[cpu.size() / 2]);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
