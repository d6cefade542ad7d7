#pragma once
// The heads-up display of a mini-game scene (its root window is named "miniGameGUI"):
// skip the mini-game, the options (pause) menu, a hint, and the finished jigsaw picture in
// a popup that opens where the player left the last one. The scene window fills in the
// help text and the name of the finished picture when the scene has loaded.
#include <cstdint>

#include "core/vpPoint.h"
#include "core/vpTypeId.h"
#include "engine/EngineString.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGMiniGameGUI : public vpIHOGMenu {
 public:
  // x of a popup position that no closed popup has set yet.
  static constexpr int32_t kNoPosition = 2147483647;

  class fncOptionsAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  // Asks first (the confirm box); its yes solves the puzzle.
  class fncSkipAction : public fncButtonAction {
   public:
    explicit fncSkipAction(vpCHOGMiniGameGUI* hud) : m_hud(hud) {}
    void operator()() override;

   private:
    vpCHOGMiniGameGUI* m_hud;
  };
  // The confirm box's answers: close it, and on yes skip the mini-game.
  class fncSkipAnswerAction : public fncButtonAction {
   public:
    explicit fncSkipAnswerAction(bool skip) : m_skip(skip) {}
    void operator()() override;

   private:
    bool m_skip;
  };
  class fncHintAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  // Opens the popup of the finished picture, or closes it when it is open.
  class fncJigPopupAction : public fncButtonAction {
   public:
    explicit fncJigPopupAction(vpCHOGMiniGameGUI* hud) : m_hud(hud) {}
    void operator()() override;

   private:
    vpCHOGMiniGameGUI* m_hud;
  };

  vpCHOGMiniGameGUI();
  ~vpCHOGMiniGameGUI() override;

  VP_HOG_MENU_CLASS(vpCHOGMiniGameGUI)
  void BindControls() override;
  void Update(int ms) override;
  // Shows the string-table text of the key in "GUIMinigameHelpText".
  virtual void SetHelpText(const EngineString& key);
  // Hides the help text of a display window.
  static void HideHelpText(vpCWindow* hud);

  fncOptionsAction optionsAction;
  fncSkipAction skipAction;
  fncSkipAnswerAction skipYesAction{true};
  fncSkipAnswerAction skipNoAction{false};
  // The skip question was opened; its texts are filled on the next update.
  bool skipConfirmPending = false;
  fncHintAction hintAction;
  fncJigPopupAction jigPopupAction;
  EngineString completedJigsawPicture;
  vpPoint jigsawPopupPosition{kNoPosition, 0};
};
