#pragma once
// Asks whether to leave the program ("gui/layouts/menus/quitGameMenu.txt", window
// "QuitGameMenuWindow"). While it is open a scene under it stands paused.
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"
#include "play/vpCScenePauseHold.h"

class fncQuitConfirmAction : public fncButtonAction {
 public:
  void operator()() override;
  bool yes = false;
};

class vpCHOGQuitMenu : public vpIHOGMenu {
 public:
  vpCHOGQuitMenu();
  ~vpCHOGQuitMenu() override;

  VP_HOG_MENU_CLASS(vpCHOGQuitMenu)
  void BindControls() override;

  fncQuitConfirmAction yesAction;
  fncQuitConfirmAction noAction;

 private:
  // The scene stands still while the menu is open.
  vpCScenePauseHold m_scenePause;
};
