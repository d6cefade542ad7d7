#pragma once
// The map scene's heads-up part (window "mapGUI"): the scene waiting in the player's
// "mapNewLevel" with its thumbnail "gui/graphics/panels/mapThumbs/<scene>.png", name and
// description ("<scene>-desc") in the information panel "GUIMapSceneInfoBg", a Continue
// button that travels there and a button that closes the panel; Options opens the pause
// menu. While it offers a scene the panel takes all input until it is closed.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGMapGUI;

class vpCHOGMapGUI : public vpIHOGMenu {
 public:
  static constexpr const char* kNoMoreLevels = "thereAreNoMoreNewLevels";

  class fncOptionsAction : public fncButtonAction {
   public:
    void operator()() override;
    vpCHOGMapGUI* display = nullptr;
  };
  class fncMapContinueAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  class fncMapClosePanelAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  vpCHOGMapGUI();
  ~vpCHOGMapGUI() override = default;
  VP_HOG_MENU_CLASS(vpCHOGMapGUI)
  void BindControls() override;
  void Setup();

  fncOptionsAction optionsAction;
  fncMapContinueAction continueAction;
  fncMapClosePanelAction closePanelAction;
};
