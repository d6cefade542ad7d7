#pragma once
// The levels of one kind and difficulty ("gui/gameLevelMenu/gameLevelMenu.txt", window
// "GameLevelWindow"): one button per level of the folder's "layout.txt", with a silver star
// for a level begun and a gold one for a level completed. A level never played starts at
// once; one played before opens the level information first.
#include <memory>
#include <string>
#include <vector>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"
#include "platform/vpSettings.h"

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

  // A menu is one screen: it shows at most this many levels (the play test plays no more). A
  // file listing thousands would take the game minutes to build.
  static constexpr int kMaxLevels = 100;
  // The level file of the type and difficulty ("" for "others").
  static EngineString LevelFile(const EngineString& typeName, const EngineString& difficultyName);
  // Reads the level file into the map; a missing, empty or unreadable file is named in a
  // message and gives no entries.
  static void ReadLevelFile(const EngineString& file, vpSettingsMap& settings);
  // The levels the entries list: n from 0 up to the first n without "levelButtonUp<n>", at
  // most kMaxLevels; "more" tells whether a further level is listed after those.
  static int CountLevels(const vpSettingsMap& settings, bool* more = nullptr);

  void Build(const EngineString& typeName, const EngineString& difficultyName);
  void SetBackground(const vpSettingsMap& settings);
  // One button per level that CountLevels finds.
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
