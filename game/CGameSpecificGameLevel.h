#pragma once
// This game's scene window: the framework's, with the game's own level logic, and the page of
// the story a scene opens over itself on the player's first visit (its "storyPanel" setting
// names the page's text).
#include "play/vpCHOGGameLevel.h"

class CGameSpecificGameLevel : public vpCHOGGameLevel {
 public:
  explicit CGameSpecificGameLevel(vpCUserSettings* userSettings);
  ~CGameSpecificGameLevel() override;

  // A CGameSpecificEntityManager; a running test hears of it, but not of a level start.
  void CreateLevelLogic(vpCCursorManager* cursorManager) override;
  void UpdateHook(int ms) override;
  bool PointerMoveHook(const vpPoint& p) override;
  void SceneLoadedHook(const EngineString& requestedScene, vpCCursorManager* cursorManager) override;
  void GUICreatedHook(vpCCursorManager* cursorManager) override;
};
