#pragma once
// A scene window under the root for one fuzz input, as the game's scene is in its window;
// deleted with whatever the input left in it (the level-complete sequences of the scenes
// among them). An input may not close a window the game opened: that aborts the run.
#include <cstdlib>
#include <memory>

#include "core/vpNGlobals.h"
#include "gui/vpCWindow.h"
#include "play/vpCHOGGameLevel.h"

class FuzzSceneWindow {
 public:
  FuzzSceneWindow() : m_window(new vpCHOGGameLevel(nullptr)) {
    vpCWindow::AttachChild(vpNGlobals::rootWindow, m_window);
    m_alive = m_window->GetLifeToken();
  }
  ~FuzzSceneWindow() {
    if (m_alive.expired()) std::abort();
    vpCWindow::RemoveChild(m_window->parent, m_window);
    delete m_window;
  }
  FuzzSceneWindow(const FuzzSceneWindow&) = delete;
  FuzzSceneWindow& operator=(const FuzzSceneWindow&) = delete;

 private:
  vpCHOGGameLevel* m_window;
  std::weak_ptr<int> m_alive;
};
