/*
 * Binds the welcome window's button, whose click closes that window and opens the game type menu.
 */
#include "game/CWelcomeMessageMenu.h"

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "menus/vpNMenuHelpers.h"

void CWelcomeMessageMenu::fncContineAction::operator()() {
  CloseMenuWindow("WelcomeMessageWindow", false);
  // Opened under the root window, so it does not hang under the window just closed.
  OpenMenu("gui/gameTypeMenu/gameTypeMenu.txt", vpNGlobals::rootWindow);
}

void CWelcomeMessageMenu::BindControls() {
  if (vpCWindow* button = FindChildByName("WelcomeMessageCloseButton"))
    button->SetAction(&continueAction);
  else
    EngineLog::Write("gui/welcomeMessageMenu/welcomeMessageMenu.txt: no \"WelcomeMessageCloseButton\"");
}
