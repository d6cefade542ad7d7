#pragma once
// The per-frame engine task that paces the game tick: at most one game update per 16 ms
// of engine clock, handed the whole time since the last one.
#include <cstdint>

#include "engine/TTask.h"

class vpUpdateTimerPF : public TTask {
 public:
  static constexpr uint32_t kMinUpdateMs = 16;

  vpUpdateTimerPF();
  ~vpUpdateTimerPF() override;

  // Only the drawing phase, run from the engine window manager's per-frame routine.
  bool IsReady(int phase) override;
  bool Run() override;

  // Milliseconds handed to the game update in this frame; 0 in a frame without one.
  uint32_t GetLastElapsedMs() const { return m_lastElapsedMs; }

 private:
  uint32_t m_lastUpdateMs;
  uint32_t m_lastElapsedMs = 0;
};
