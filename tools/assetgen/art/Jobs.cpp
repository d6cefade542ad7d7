#include "art/Jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace art {

bool RunParallel(const std::vector<std::function<bool()>>& jobs, unsigned threads) {
  // The machine is shared with other builds: a few threads are plenty.
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  threads = std::min<unsigned>(threads, unsigned(std::max<size_t>(1, jobs.size())));
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++)
      if (!jobs[i]()) ok = false;
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  return ok;
}

}  // namespace art
