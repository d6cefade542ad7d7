#pragma once
// The median the benchmarks report: the middle of the sorted samples (the upper one of an
// even count), 0 for none.
#include <algorithm>
#include <vector>

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}
