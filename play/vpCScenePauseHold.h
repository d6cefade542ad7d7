#pragma once
// One screen's share of the scene window's pause (the pause menu, the quit menu and a
// conversation each hold one while they are open). It pauses the scene window there is
// when it is made and lets that same window go when it ends; a scene window made later
// was never paused by it and is not touched.
#include <memory>

class vpCHOGGameLevel;

class vpCScenePauseHold {
 public:
  vpCScenePauseHold();
  ~vpCScenePauseHold();
  vpCScenePauseHold(const vpCScenePauseHold&) = delete;
  vpCScenePauseHold& operator=(const vpCScenePauseHold&) = delete;

  // Whether there is a scene window and it stands paused.
  static bool IsScenePaused();

 private:
  vpCHOGGameLevel* m_scene = nullptr;
  std::weak_ptr<int> m_sceneAlive;
};
