#pragma once
// The opening pictures ("gui/layouts/misc/splashSequence.txt"): children "SplashScreen1",
// "SplashScreen2", ... stacked so that hiding one reveals the next. Each stays 4000 ms or
// until a tap; after the last the window closes and the main menu opens.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "menus/vpIHOGMenu.h"

class vpCHOGSplashScreens : public vpIHOGMenu {
public:
  static constexpr int32_t kScreenMs = 4000;

  vpCHOGSplashScreens() = default;
  ~vpCHOGSplashScreens() override = default;

  static std::string StaticClassName() { return "vpCHOGSplashScreens"; }
  static uint32_t StaticTypeID() {
    static const uint32_t id = TypeIdHash(StaticClassName());
    return id;
  }
  void BindControls() override;
  uint32_t GetTypeID() override { return StaticTypeID(); }
  std::string GetClassName() override { return StaticClassName(); }
  void Update(int ms) override;
  bool OnTap(const vpPoint& p, int kind, int count) override;

  void NextScreen();
  int32_t GetCurrentScreen() const { return currentScreen; }
  int32_t GetScreenEnd() const { return screenEnd; }

  int32_t remainingMs = kScreenMs;
  int32_t screenEnd = 1;
  int32_t currentScreen = 1;
  // Set once the last picture has gone, so the window only closes itself once.
  bool finished = false;
};
