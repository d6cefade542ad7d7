#pragma once
// Devices with a stick and buttons; this platform has none, so every answer is neutral.

class vpIRawInputManager {
 public:
  virtual float GetAnalogX() { return 0.0f; }
  virtual float GetAnalogY() { return 0.0f; }
  virtual bool WasButtonPressed(int button) {
    (void)button;
    return false;
  }
  virtual bool IsButtonDown(int button) {
    (void)button;
    return false;
  }
  virtual bool QueryButton(int button) {
    (void)button;
    return false;
  }
  virtual void Update() {}
  virtual ~vpIRawInputManager() = default;
};
