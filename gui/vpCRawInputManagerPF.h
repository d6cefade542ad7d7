#pragma once
// First stop of every input event the event callback does not handle itself: positions
// become relative to the screen centre, a position outside the screen counts as the
// pointer leaving, keys and characters are queued for the key input handler, and mouse
// buttons and moves go on to the game input manager.
#include "core/vpPoint.h"
#include "platform/vpIRawInputManager.h"

struct EngineEvent;
class vpIGameInputManager;

class vpCRawInputManagerPF : public vpIRawInputManager {
 public:
  explicit vpCRawInputManagerPF(vpIGameInputManager* gameInput);
  ~vpCRawInputManagerPF() override = default;

  // True when the event was used.
  bool HandleEvent(const EngineEvent& event);

  bool IsLeftHeld() const { return m_leftHeld; }
  const vpPoint& GetLastPosition() const { return m_lastPosition; }

 private:
  void UpdateCursor(const vpPoint& pos);
  void Leave();

  vpIGameInputManager* m_gameInput;
  bool m_leftHeld = false;
  vpPoint m_lastPosition;
};

// Creates the raw input manager over the game input manager of the service globals.
void CreateRawInputManager();
