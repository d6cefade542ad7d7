#include "app/vpUpdateTimerPF.h"

#include "app/vpCGame.h"
#include "core/vpNGlobals.h"
#include "engine/TPlatform.h"
#include "platform/vpCHOGCore.h"

vpUpdateTimerPF::vpUpdateTimerPF() : m_lastUpdateMs(TPlatform::GetTimeMs()) {}

vpUpdateTimerPF::~vpUpdateTimerPF() = default;

bool vpUpdateTimerPF::IsReady(int phase) { return phase == 1; }

bool vpUpdateTimerPF::Run() {
  const uint32_t now = TPlatform::GetTimeMs();
  const uint32_t elapsed = now - m_lastUpdateMs;  // wraps with the clock
  m_lastElapsedMs = elapsed;
  if (elapsed < kMinUpdateMs) {
    m_lastElapsedMs = 0;
  } else {
    // No upper clamp: a long stall is handed over whole.
    if (vpCGame* game = vpCGame::FromGlobals()) game->Update(elapsed);
    m_lastUpdateMs = now;
  }
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  if (core && core->quit) TPlatform::Quit(0);
  return true;
}
