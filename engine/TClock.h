#pragma once
// A clock in milliseconds that can be paused and resumed. The animation clock is one
// shared instance: pausing it stops every animation that reads it, resuming starts them
// all again where they were. Pause and Resume may be called any number of times.
#include <cstdint>
#include <functional>
#include <memory>

class TClock {
 public:
  using TimeSource = std::function<uint32_t()>;

  // The one clock every animated sprite shares.
  static const std::shared_ptr<TClock>& GetAnimationClock();
  // Where clocks read the time (the engine's millisecond clock by default); for tests.
  // The shared clock carries on from its present time under the new source.
  static void SetTimeSource(TimeSource source);

  TClock();
  // Milliseconds the clock has run, paused time left out.
  uint64_t GetTime();
  void Pause();
  void Resume();
  bool IsPaused() const { return m_paused; }

 private:
  void Catch();
  uint32_t m_lastRaw = 0;
  uint64_t m_elapsed = 0;
  bool m_paused = false;
};
