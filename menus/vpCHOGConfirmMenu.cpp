/*
 * Puts a title, a message and the caller's two button actions into the windows of an open confirm
 * box, found by name through the window manager. Without a manager nothing changes, and a button
 * that isn't found is skipped.
 */
#include "menus/vpCHOGConfirmMenu.h"

#include "core/vpNGlobals.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"

void SetConfirmTexts(const EngineString& title, const EngineString& message, fncButtonAction* yes,
                     fncButtonAction* no) {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return;
  SetMenuText(windows->FindWindowByName("ConfirmMenuTitle"), title);
  SetMenuText(windows->FindWindowByName("ConfirmMenuMessage"), message);
  if (vpCWindow* button = windows->FindWindowByName("ConfirmYesButton")) button->SetAction(yes);
  if (vpCWindow* button = windows->FindWindowByName("ConfirmNoButton")) button->SetAction(no);
}
