#pragma once
// The desktop platform: most answers are constants, the rest go to the engine.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/vpIPlatform.h"

class vpCPlatformPF : public vpIPlatform {
 public:
  bool AllowsZoomToggle() override { return false; }
  bool AllowsCameraDrag() override { return false; }
  bool CanStart() override { return true; }
  int ReservedQueryA() override { return 0; }
  int GetPlatformKind() override { return 2; }
  unsigned GetTimeMs() override;
  void AdjustLayoutCoordinate(int*) override {}
  int ReservedQueryB() override { return 0; }
  int ReservedQueryC() override { return 0; }
  void OpenUrl(const EngineString& url) override;
  EngineString GetDefaultPlayerName(const EngineString&, const EngineString&) override {
    return EngineString("Player");
  }
  EngineString GetInfoText() override { return EngineString("TO DO!"); }
  int ReservedQueryD() override { return 0; }
  bool IsStorageReady() override { return true; }
  int GetMinSavingMessageMs() override { return 0; }
  EngineString GetSavingMessageText() override { return EngineString(""); }
  bool AllowsClickToTake() override { return true; }
  bool IsTouchInput() override { return false; }
  bool NameEntryQuery() override { return true; }
  bool ShowSplashAtStart() override { return true; }
  void PreSplashUpdate() override {}
  bool IsReadyForSplash() override { return true; }
  void SaveNotice(bool) override {}
  void SeedRandomFromDateTime() override;
  bool AfterDraw() override { return true; }
  int MapValue(int v) override { return v; }
  int ReservedQueryE() override { return 0; }
  TStringTable* GetStringTable() override;
  void ReservedHookA(void*) override {}

  // The seed hash of a date-time text: h = h * 65599 + signed byte, folded with its upper half.
  static uint32_t HashDateTimeText(const std::string& text);

  // Run once a browser has taken the focus for an opened page: the game then pauses behind
  // it as on a deactivation. Installed by the program.
  std::function<void()> pageOpenedHook;
};

// The shared random state := the input recorder's answer for the seed (it records the seed,
// or gives the recorded one back while a recording plays).
void SetRandomSeed(uint32_t seed);
