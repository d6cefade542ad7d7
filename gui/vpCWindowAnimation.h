#pragma once
// A key track behind a window's scale, rotation or position animation; the window
// advances it and applies its value (vpCWindow::Update).
#include <cstdint>
#include <utility>
#include <vector>

class vpCWindowAnimation {
 public:
  explicit vpCWindowAnimation(float start);
  virtual ~vpCWindowAnimation() = default;

  // Adds a key 1000 ms from the animation's start.
  void AnimateTo(float value);
  // Advances by ms (clamped to the duration) and gives the value to apply.
  float Advance(uint32_t ms);
  bool IsFinished() const { return elapsed >= duration; }

  std::vector<std::pair<uint32_t, float>> keys;
  uint32_t elapsed = 0;
  uint32_t duration = 0;
  float finalValue = 0.0f;
};

// Linear interpolation between the keys around t (taken modulo the last key's time).
float EvaluateKeyframes(const std::vector<std::pair<uint32_t, float>>& keys, uint32_t t);
