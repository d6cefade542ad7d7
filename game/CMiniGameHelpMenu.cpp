/*
 * Binds the close button of the puzzle help window and puts the text for a given key into it,
 * logging by name a control that the layout lacks.
 */
#include "game/CMiniGameHelpMenu.h"

#include "engine/EngineLog.h"
#include "menus/vpNMenuHelpers.h"

void CMiniGameHelpMenu::fncOkAction::operator()() { CloseMenuWindow("HelpWindow", false); }

void CMiniGameHelpMenu::BindControls() {
  if (vpCWindow* button = FindChildByName("HelpWindowCloseButton"))
    button->SetAction(&okAction);
  else
    EngineLog::Write("gui/miniGameHelpWindow/miniGameHelpWindow.txt: no \"HelpWindowCloseButton\"");
}

void CMiniGameHelpMenu::ShowHelpText(const EngineString& key) {
  vpCWindow* text = FindChildByName("HelpWindowText");
  if (!text) EngineLog::Write("gui/miniGameHelpWindow/miniGameHelpWindow.txt: no \"HelpWindowText\"");
  // The key is looked up through MenuText, so callers pass the key and not the finished text.
  SetMenuText(text, MenuText(key.c_str()));
}
