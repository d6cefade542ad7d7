#pragma once
// The input recorder and player. This build has the idle recorder only: it records
// nothing, plays nothing and hands the game's own seed through. Asking for "record" or a
// recording to play says so in the log and stays idle.
#include <cstdint>

#include "autotest/vpITestInputManager.h"
#include "engine/EngineString.h"

class vpCTestInputManagerPF : public vpITestInputManager {
 public:
  enum Mode { kOff = 0, kRecord = 1, kPlay = 2 };

  // inputSetting: the application setting "input" ("record", a recording's name, or empty).
  explicit vpCTestInputManagerPF(const EngineString& inputSetting);
  ~vpCTestInputManagerPF() override;

  bool IsEventDue() override;
  void PopEvent(EngineEvent& event) override;
  void RecordEvent(const EngineEvent& event) override;
  uint32_t ExchangeSeed(uint32_t seed) override;

  Mode GetMode() const { return m_mode; }
  uint32_t GetSeed() const { return m_seed; }

 private:
  Mode m_mode = kOff;
  uint32_t m_seed = 0;
};
