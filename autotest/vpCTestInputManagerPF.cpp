#include "autotest/vpCTestInputManagerPF.h"

#include "engine/EngineLog.h"

vpCTestInputManagerPF::vpCTestInputManagerPF(const EngineString& inputSetting) {
  // Recording and replay are not part of this build; the game runs on live input.
  if (!inputSetting.IsEmpty()) {
    EngineLog::Writef(
        "appSettings.txt: input \"%s\": recording and replay are not available, input stays live",
        inputSetting.c_str());
  }
}

vpCTestInputManagerPF::~vpCTestInputManagerPF() = default;

bool vpCTestInputManagerPF::IsEventDue() { return false; }

void vpCTestInputManagerPF::PopEvent(EngineEvent&) {}

void vpCTestInputManagerPF::RecordEvent(const EngineEvent&) {}

uint32_t vpCTestInputManagerPF::ExchangeSeed(uint32_t newSeed) {
  m_seed = newSeed;
  return m_seed;
}
