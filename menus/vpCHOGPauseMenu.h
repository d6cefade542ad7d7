#pragma once
// The pause menu over a scene ("gui/layouts/game/pauseMenu.txt", window
// "PauseMenuWindow"): back to the scene, the options, a save, the help, or the main menu.
// While it is open the scene stands paused.
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"
#include "play/vpCScenePauseHold.h"

class fncPauseContinueAction : public fncButtonAction {
 public:
  void operator()() override;
};
class fncPauseOptionsAction : public fncButtonAction {
 public:
  void operator()() override;
};
class fncPauseQuitAction : public fncButtonAction {
 public:
  void operator()() override;
};
class fncPauseSaveAction : public fncButtonAction {
 public:
  void operator()() override;
};
class fncPauseAdvertAction : public fncButtonAction {
 public:
  void operator()() override;
};
class fncPauseHelpAction : public fncButtonAction {
 public:
  void operator()() override;
};

class vpCHOGPauseMenu : public vpIHOGMenu {
 public:
  vpCHOGPauseMenu();
  ~vpCHOGPauseMenu() override;

  VP_HOG_MENU_CLASS(vpCHOGPauseMenu)
  void BindControls() override;
  void Update(int ms) override;

  fncPauseContinueAction continueAction;
  fncPauseOptionsAction optionsAction;
  fncPauseQuitAction quitAction;
  fncPauseSaveAction saveAction;
  fncPauseAdvertAction advertAction;
  fncPauseHelpAction helpAction;

  // What the last Save gave, told in an info box on the next update.
  enum class SaveNotice { kNone, kSaved, kNotSaved };
  SaveNotice savePending = SaveNotice::kNone;

 private:
  // The scene stands still while the menu is open.
  vpCScenePauseHold m_scenePause;
};
