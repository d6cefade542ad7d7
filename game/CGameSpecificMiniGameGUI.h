#pragma once
// This game's mini-game display: the framework's, with Help, which opens the puzzle's help
// window with the scene's help text (kept here instead of shown in the bar), and Back,
// which leaves the puzzle for the choice of puzzles behind the screen fade.
#include "core/vpTypeId.h"
#include "engine/EngineString.h"
#include "gui/fncButtonAction.h"
#include "menus/vpCHOGMiniGameGUI.h"

class CGameSpecificMiniGameGUI : public vpCHOGMiniGameGUI {
 public:
  class fncCloseAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  class fncHelpAction : public fncButtonAction {
   public:
    explicit fncHelpAction(CGameSpecificMiniGameGUI* hud) : m_hud(hud) {}
    void operator()() override;

   private:
    CGameSpecificMiniGameGUI* m_hud;
  };

  CGameSpecificMiniGameGUI();
  ~CGameSpecificMiniGameGUI() override;

  VP_HOG_MENU_CLASS(CGameSpecificMiniGameGUI)
  void BindControls() override;
  // Keeps the key for the help window.
  void SetHelpText(const EngineString& key) override;

  fncCloseAction closeAction;
  fncHelpAction helpAction;
  EngineString helpTextKey;
};
