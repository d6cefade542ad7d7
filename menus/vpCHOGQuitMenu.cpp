/*
 * Wires the yes and no buttons to two instances of one action class told apart by a flag: yes
 * raises the core's quit flag, no merely closes the window.
 */
#include "menus/vpCHOGQuitMenu.h"

#include "engine/EngineLog.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpCHOGCore.h"

void fncQuitConfirmAction::operator()() {
  if (yes) {
    if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->quit = true;
    SetMenuCustomCursor(false);
  } else {
    CloseMenuWindow("QuitGameMenuWindow", false);
  }
}

vpCHOGQuitMenu::vpCHOGQuitMenu() = default;

vpCHOGQuitMenu::~vpCHOGQuitMenu() = default;

void vpCHOGQuitMenu::BindControls() {
  yesAction.yes = true;
  noAction.yes = false;
  vpCWindow* yes = FindMenuWindow("QuitConfirmYesButton");
  vpCWindow* no = FindMenuWindow("QuitConfirmNoButton");
  // A missing button is logged, yet the other one still gets its action.
  if (!yes || !no)
    EngineLog::Write(
        "gui/layouts/menus/quitGameMenu.txt: needs \"QuitConfirmYesButton\" and \"QuitConfirmNoButton\"");
  if (yes) yes->SetAction(&yesAction);
  if (no) no->SetAction(&noAction);
}
