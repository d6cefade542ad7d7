#pragma once
// A colour of four floats, shared by pointer. The getters stand in the order red, blue,
// green, alpha; callers use them by name.

class vpIColour {
 public:
  virtual void SetRed(float) {}
  virtual void SetGreen(float) {}
  virtual void SetBlue(float) {}
  virtual void SetAlpha(float) {}
  virtual float GetRed() { return 0.0f; }
  virtual float GetBlue() { return 0.0f; }
  virtual float GetGreen() { return 0.0f; }
  virtual float GetAlpha() { return 0.0f; }
  virtual ~vpIColour() = default;
};
