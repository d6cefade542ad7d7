/*
 * Steps a key track through time: Advance moves the clock, and EvaluateKeyframes interpolates
 * until the end, where finalValue takes over.
 */
#include "gui/vpCWindowAnimation.h"

#include <algorithm>

vpCWindowAnimation::vpCWindowAnimation(float start) : finalValue(start) { keys.emplace_back(0u, start); }

void vpCWindowAnimation::AnimateTo(float value) {
  duration = std::max<uint32_t>(duration, 1000);
  keys.emplace_back(1000u, value);
  finalValue = value;
}

float vpCWindowAnimation::Advance(uint32_t ms) {
  // Comparing with the remaining time avoids overflow: at 900 of 1000, 150 ms gives 1000.
  elapsed = (ms >= duration - std::min(elapsed, duration)) ? duration : elapsed + ms;
  if (elapsed >= duration) return finalValue;
  return EvaluateKeyframes(keys, elapsed);
}

float EvaluateKeyframes(const std::vector<std::pair<uint32_t, float>>& keys, uint32_t t) {
  if (keys.empty()) return 0.0f;
  const uint32_t last = keys.back().first;
  // The last key's own time wraps to 0, so Advance returns finalValue there instead.
  if (last > 0) t %= last;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].first >= t) {
      if (keys[i].first == t || i == 0) return keys[i].second;
      const float t0 = static_cast<float>(keys[i - 1].first), y0 = keys[i - 1].second;
      const float t1 = static_cast<float>(keys[i].first), y1 = keys[i].second;
      // Keys 0:1.0 and 1000:2.0 give 1.25 at 250.
      return y0 + (y1 - y0) / (t1 - t0) * (static_cast<float>(t) - t0);
    }
  }
  return keys.back().second;
}
