#pragma once
// A named sequence of key frames. Pictures step from key frame to key frame; position,
// scale, rotation and alpha move in a straight line between two key frames.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/T2dKeyFrame.h"

class TKeyFramedAnimation {
 public:
  // What the animation shows at a moment.
  struct State {
    int frame = 0;
    const T2dKeyFrame* key = nullptr;
    float x = 0.0f, y = 0.0f, scale = 1.0f, rotation = 0.0f, alpha = 1.0f;
  };

  std::string name;
  std::vector<T2dKeyFrame> keyFrames;
  uint32_t length = 0;  // milliseconds; a repeating animation starts again after it

  const std::vector<T2dKeyFrame>& GetKeyFrames() const { return keyFrames; }
  bool IsLooping() const { return !keyFrames.empty() && keyFrames.front().loop == 1; }
  // The moment within the animation (wrapped when it repeats, held at the end otherwise).
  uint64_t LocalTime(uint64_t elapsed) const;
  bool IsFinished(uint64_t elapsed) const { return !IsLooping() && elapsed >= length; }
  State Evaluate(uint64_t elapsed) const;
  // The start time of a key frame (0 when out of range).
  uint32_t FrameTime(int frame) const;
};
