#include "menus/vpCHOGInfoBoxMenu.h"

#include "core/vpIGame.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"

void fncInfoBoxOkAction::operator()() {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return;
  if (vpCWindow* box = windows->FindWindowByName("InfoBoxWindow")) windows->CloseWindow(box, false);
  // The box may be gone now, and this action with it: only globals from here on.
  if (!windows->FindWindowByName("MainMenuWindow") && !windows->FindWindowByName("vpCHOGGameLevel") &&
      vpNGlobals::game)
    vpNGlobals::game->ShowMainMenu();
}

void vpCHOGInfoBoxMenu::BindControls() {
  vpCWindow* button = vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName("InfoBoxButton")
                                                : FindChildByName("InfoBoxButton");
  if (button)
    button->SetAction(&okAction);
  else
    EngineLog::Write("info box: the layout has no \"InfoBoxButton\"");
}

void SetInfoBoxTexts(const EngineString& title, const EngineString& message) {
  if (!vpNGlobals::windowManager) return;
  SetMenuText(vpNGlobals::windowManager->FindWindowByName("InfoBoxTitle"), title);
  SetMenuText(vpNGlobals::windowManager->FindWindowByName("InfoBoxMessage"), message);
  // The rule underlines the title: without one it would stand alone over the message.
  ShowMenuWindow(vpNGlobals::windowManager->FindWindowByName("InfoBoxRule"), !title.IsEmpty());
}
