// The scene pause seen from the windows above the scene, kept by the scene window's counter.
#include "gui/vpNScenePause.h"

#include "play/vpCHOGGameLevel.h"

bool IsScenePaused() {
  const vpCHOGGameLevel* level = vpCHOGGameLevel::Find();
  return level && level->IsPaused();
}

bool HoldScenePause() {
  vpCHOGGameLevel* level = vpCHOGGameLevel::Find();
  if (level) level->Pause();
  return level != nullptr;
}

void ReleaseScenePause() {
  if (vpCHOGGameLevel* level = vpCHOGGameLevel::Find()) level->Resume();
}
