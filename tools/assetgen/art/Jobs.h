#pragma once
// Runs independent painting jobs on a few threads; each job's pictures are its own, so the
// bytes written do not depend on the order the threads pick the jobs in.
#include <functional>
#include <vector>

namespace art {

// True when every job returned true.
bool RunParallel(const std::vector<std::function<bool()>>& jobs, unsigned threads = 0);

}  // namespace art
