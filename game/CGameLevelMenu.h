#pragma once
// The levels of one kind and difficulty ("gui/gameLevelMenu/gameLevelMenu.txt", window
// "GameLevelWindow"): one button per level of the folder's "layout.txt", with a silver star
// for a level begun and a gold one for a level completed. A level never played starts at
// once; one played before opens the level information first.
#include <memory>
#include <string>
#include <vector>

#include "core/vpSettings.h"
#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "menus/vpIHOGMenu.h"

class CGameLevelMenu : public vpIHOGMenu {
 public:
  class fncCloseAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  class fncLevelAction : public fncButtonAction {
   public:
    fncLevelAction(const EngineString& picture, const EngineString& view, const EngineString& text,
                   const EngineString& scene)
        : panelImage(picture), viewImage(view), textKey(text), destination(scene) {}
    void operator()() override;
    EngineString panelImage;
    EngineString viewImage;
    EngineString textKey;
    EngineString destination;
  };

  CGameLevelMenu() = default;
  ~CGameLevelMenu() override = default;

  VP_HOG_MENU_CLASS(CGameLevelMenu)
  void BindControls() override;

  void Build(const EngineString& typeName, const EngineString& difficultyName);
  void SetBackground(const vpSettingsMap& settings);
  void CreateLevelButtons(const vpSettingsMap& settings);

  fncCloseAction closeAction;
  EngineString levelFolder;
  std::vector<std::unique_ptr<fncLevelAction>> levelActions;
};

// Loads the level menu under the parent (modal) and fills it with the levels of the type
// and difficulty (an empty difficulty for "others").
void OpenLevelMenu(vpCWindow* parent, const EngineString& typeName, const EngineString& difficultyName);
// Starts the scene behind the fade; the menu stack goes once the screen is covered.
void StartLevel(const EngineString& scene);
