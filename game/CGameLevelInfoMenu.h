#pragma once
// What a level played before shows first ("gui/gameLevelInfoMenu/gameLevelInfoMenu.txt",
// window "GameLevelInfoWindow"): its picture and title, Continue (or "replay" for a level
// left complete), and View for the completed picture once the level has been completed.
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class CGameLevelInfoMenu : public vpIHOGMenu {
 public:
  class fncContinueAction : public fncButtonAction {
   public:
    void operator()() override;
    CGameLevelInfoMenu* menu = nullptr;
  };
  class fncViewAction : public fncButtonAction {
   public:
    void operator()() override;
    CGameLevelInfoMenu* menu = nullptr;
  };
  class fncPopupCloseAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  class fncCloseAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  CGameLevelInfoMenu();
  ~CGameLevelInfoMenu() override = default;

  VP_HOG_MENU_CLASS(CGameLevelInfoMenu)
  void BindControls() override;
  void Setup(const EngineString& scene, const EngineString& picture, const EngineString& view,
             const EngineString& textKey);

  EngineString destination;
  fncContinueAction continueAction;
  fncViewAction viewAction;
  fncPopupCloseAction popupCloseAction;
  fncCloseAction closeAction;
};
