#include "menus/vpCHOGSplashScreens.h"

#include "core/vpIGame.h"
#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGMainMenu.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpIAudioManager.h"

namespace {
EngineString ScreenName(int number) { return EngineString::Format("SplashScreen%d", number); }
}  // namespace

void vpCHOGSplashScreens::BindControls() {
  screenEnd = 1;
  while (FindChildByName(ScreenName(screenEnd))) ++screenEnd;
  currentScreen = 1;
  // The main menu's music starts with the first picture instead of after the last one;
  // the main menu lets a music of the same name play on.
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->PlayMusic(vpCHOGMainMenu::kMusic);
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeIn();
}

void vpCHOGSplashScreens::Update(int ms) {
  remainingMs -= ms;
  if (remainingMs < 1) NextScreen();
  vpCWindow::Update(ms);
}

bool vpCHOGSplashScreens::OnTap(const vpPoint&, int, int) {
  // The last picture's tap may delete this window: nothing of it is touched afterwards.
  NextScreen();
  return true;
}

void vpCHOGSplashScreens::NextScreen() {
  if (finished) return;
  int next = currentScreen + 1;
  if (next >= screenEnd) {
    finished = true;
    vpIGame* game = vpNGlobals::game;
    if (vpNGlobals::windowManager) vpNGlobals::windowManager->CloseWindow(this, false);
    if (game) game->ShowMainMenu();
    return;
  }
  if (vpCWindow* screen = FindChildByName(ScreenName(currentScreen))) {
    if (auto screenSprite = screen->GetSprite()) screenSprite->SetVisible(false);
  }
  currentScreen = next;
  remainingMs = kScreenMs;
}
