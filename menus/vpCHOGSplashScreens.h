#pragma once
// The opening pictures ("gui/layouts/misc/splashSequence.txt"): children "SplashScreen1",
// "SplashScreen2", ... stacked so that hiding one reveals the next. Each stays 4000 ms or
// until a tap; after the last the window closes and the main menu opens.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGSplashScreens : public vpIHOGMenu {
 public:
  static constexpr int32_t kScreenMs = 4000;

  vpCHOGSplashScreens() = default;
  ~vpCHOGSplashScreens() override = default;

  VP_HOG_MENU_CLASS(vpCHOGSplashScreens)
  void BindControls() override;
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
