#pragma once
// The engine's window manager: runs the task list each frame and advances the engine's
// own windows. It owns the windows added to it.
#include <memory>
#include <vector>

#include "engine/EngineString.h"

class TWindow;

class TWindowManager {
 public:
  static TWindowManager* Get();  // made on first use
  static void Destroy();         // deletes every window

  // Once per drawn frame: the frame-phase tasks of the task list.
  void RunFrame();
  // Advances the advance-phase tasks and every window by the elapsed time, then
  // destroys the windows queued with SafeDestroyWindow.
  void Advance(float seconds);
  float GetLastAdvanceSeconds() const { return m_lastAdvance; }
  double GetTotalAdvanceSeconds() const { return m_totalAdvance; }

  void AddWindow(TWindow* window);  // takes ownership
  // Lets go of the window with this name (it is no longer advanced or drawn); the
  // window is not deleted. Gives the window, or null.
  TWindow* ReleaseWindow(const EngineString& name);
  // Queues a window for deletion at the end of the next Advance (or at Destroy).
  void SafeDestroyWindow(TWindow* window);
  TWindow* FindWindow(const EngineString& name) const;
  int GetWindowCount() const { return static_cast<int>(m_windows.size()); }
  void DrawWindows();

 private:
  TWindowManager() = default;
  ~TWindowManager();
  void DestroyQueued();

  std::vector<TWindow*> m_windows;
  std::vector<TWindow*> m_doomed;
  float m_lastAdvance = 0.0f;
  double m_totalAdvance = 0.0;
};
