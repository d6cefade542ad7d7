#pragma once
// How the time of a piece of work grows with its size: the best of three runs for a small and a
// large number of items, and the large time over the small one. Eight times the items take
// about eight times as long when the work is linear and sixty-four times when it is
// quadratic; a test allows kLinearGrowth, which leaves room for a busy machine. The time is
// the thread's own processor time, so other programs taking turns on the machine do not
// count.
#include <time.h>

#include <algorithm>
#include <functional>

constexpr int kGrowthSmall = 1000;
constexpr int kGrowthLarge = 8000;
constexpr double kLinearGrowth = 24.0;
// For work that walks many scene objects made beforehand: eight times as many no longer fit
// the processor's caches, so each one costs up to about three times as much; a walk per object
// still costs eight times more again.
constexpr double kLinearGrowthOverObjects = 48.0;

inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// "prepare" builds what "work" then takes (not timed); both get the number of items.
inline double BestSeconds(int items, const std::function<void(int)>& prepare,
                          const std::function<void(int)>& work) {
  double best = 1e30;
  for (int run = 0; run < 3; ++run) {
    if (prepare) prepare(items);
    const double start = ThreadSeconds();
    work(items);
    best = std::min(best, ThreadSeconds() - start);
  }
  return best;
}

// A ratio past kLinearGrowth is measured again, twice at most, and the least is given: a page
// fault storm or a slowed core on a loaded machine does not come back three times, while
// work that really grows faster than linearly does.
inline double GrowthRatio(const std::function<void(int)>& prepare, const std::function<void(int)>& work) {
  double least = 1e30;
  for (int attempt = 0; attempt < 3 && least > kLinearGrowth; ++attempt) {
    const double small = BestSeconds(kGrowthSmall, prepare, work);
    const double large = BestSeconds(kGrowthLarge, prepare, work);
    least = std::min(least, large / std::max(small, 1e-9));
  }
  return least;
}
