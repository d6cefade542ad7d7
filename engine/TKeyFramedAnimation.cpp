/*
 * Finds the key frame showing at an elapsed time and blends its placement toward the next one. The
 * search needs key frames in ascending time order.
 */
#include "engine/TKeyFramedAnimation.h"

uint64_t TKeyFramedAnimation::LocalTime(uint64_t elapsed) const {
  if (length == 0) return 0;
  if (IsLooping()) return elapsed % length;
  return elapsed < length ? elapsed : length;
}

uint32_t TKeyFramedAnimation::FrameTime(int frame) const {
  if (frame < 0 || size_t(frame) >= keyFrames.size()) return 0;
  return keyFrames[size_t(frame)].time;
}

// The returned key points into keyFrames, so it is valid only until that vector changes.
TKeyFramedAnimation::State TKeyFramedAnimation::Evaluate(uint64_t elapsed) const {
  State state;
  if (keyFrames.empty()) return state;
  const uint64_t t = LocalTime(elapsed);
  size_t i = 0;
  while (i + 1 < keyFrames.size() && keyFrames[i + 1].time <= t) ++i;
  const T2dKeyFrame& a = keyFrames[i];
  state.frame = int(i);
  state.key = &a;
  state.x = a.x, state.y = a.y, state.scale = a.scale, state.rotation = a.rotation, state.alpha = a.alpha;
  if (i + 1 < keyFrames.size()) {
    const T2dKeyFrame& b = keyFrames[i + 1];
    // The test keeps the unsigned differences from wrapping and the divisor above zero. Keys at 0
    // and 200 with x 10 and 30 give x 15 at 50.
    if (b.time > a.time && t > a.time) {
      const float f = float(t - a.time) / float(b.time - a.time);
      state.x += (b.x - a.x) * f;
      state.y += (b.y - a.y) * f;
      state.scale += (b.scale - a.scale) * f;
      state.rotation += (b.rotation - a.rotation) * f;
      state.alpha += (b.alpha - a.alpha) * f;
    }
  }
  return state;
}
