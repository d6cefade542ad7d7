/*
 * Pairs one Pause with one Resume on the scene window found at construction.
 */
#include "play/vpCScenePauseHold.h"

#include "play/vpCHOGGameLevel.h"

vpCScenePauseHold::vpCScenePauseHold() : m_scene(vpCHOGGameLevel::Find()) {
  if (!m_scene) return;
  m_sceneAlive = m_scene->GetLifeToken();
  m_scene->Pause();
}

vpCScenePauseHold::~vpCScenePauseHold() {
  // The raw pointer can outlive its window, so the token is checked before it is followed.
  if (m_scene && !m_sceneAlive.expired()) m_scene->Resume();
}

bool vpCScenePauseHold::IsScenePaused() {
  const vpCHOGGameLevel* scene = vpCHOGGameLevel::Find();
  return scene && scene->IsPaused();
}
