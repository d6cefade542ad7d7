#include "platform/vpCPlatformPF.h"

#include "core/vpITestInputManager.h"
#include "core/vpNGlobals.h"
#include "engine/TPlatform.h"

void SetRandomSeed(uint32_t seed) {
  if (vpNGlobals::inputRecorder) seed = vpNGlobals::inputRecorder->ExchangeSeed(seed);
  vpNGlobals::randomState = seed;
}

unsigned vpCPlatformPF::GetTimeMs() { return TPlatform::GetTimeMs(); }

void vpCPlatformPF::OpenUrl(const EngineString& url) {
  // The engine opens only http:// and https:// pages, through xdg-open without a shell.
  // Only when a browser really takes the focus does the game pause behind it.
  if (!TPlatform::OpenUrl(url)) return;
  if (pageOpenedHook) pageOpenedHook();
}

uint32_t vpCPlatformPF::HashDateTimeText(const std::string& text) {
  uint32_t h = 0;
  for (char c : text)
    h = h * 65599u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
  return h ^ (h >> 16);
}

void vpCPlatformPF::SeedRandomFromDateTime() {
  EngineString now = TPlatform::FormatLocalTime("%A%x%X");
  SetRandomSeed(HashDateTimeText(now.ToStd()));
}

TStringTable* vpCPlatformPF::GetStringTable() { return TPlatform::GetStringTable(); }
