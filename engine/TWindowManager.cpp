/*
 * Drives the engine's windows from a single instance: tasks run first, then the windows advance,
 * then the queued ones are deleted. A window is in the active list while it is advanced, drawn and
 * found by name; queueing it for deletion takes it out at once, though the object lives until the
 * queue is emptied.
 */
#include "engine/TWindowManager.h"

#include <algorithm>

#include "engine/TPlatform.h"
#include "engine/TTask.h"
#include "engine/TWindow.h"

namespace {
TWindowManager*& Instance() {
  static TWindowManager* instance = nullptr;
  return instance;
}
}  // namespace

TWindowManager* TWindowManager::Get() {
  if (!Instance()) Instance() = new TWindowManager();
  return Instance();
}

void TWindowManager::Destroy() {
  delete Instance();
  Instance() = nullptr;
}

TWindowManager::~TWindowManager() {
  DestroyQueued();
  std::vector<TWindow*> windows;
  // Emptied before the deletions, so a window's destructor that calls back finds no deleted window
  // in the list.
  windows.swap(m_windows);
  for (TWindow* w : windows) delete w;
}

void TWindowManager::RunFrame() { TPlatform::RunTasks(TTask::kPhaseFrame); }

void TWindowManager::Advance(float seconds) {
  m_lastAdvance = seconds;
  m_totalAdvance += seconds;
  TPlatform::RunTasks(TTask::kPhaseAdvance);
  const std::vector<TWindow*> windows = m_windows;  // a window may close itself
  // The copy may hold windows that have since left the list or been deleted, so each pointer is
  // looked up before it is used.
  for (TWindow* w : windows)
    if (std::find(m_windows.begin(), m_windows.end(), w) != m_windows.end()) w->Advance(seconds);
  DestroyQueued();
}

void TWindowManager::AddWindow(TWindow* window) {
  // A window listed twice would be deleted twice.
  if (!window || std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end()) return;
  m_windows.push_back(window);
}

TWindow* TWindowManager::ReleaseWindow(const EngineString& name) {
  const auto it = std::find_if(m_windows.begin(), m_windows.end(),
                               [&name](TWindow* w) { return w->GetWindowName() == name; });
  if (it == m_windows.end()) return nullptr;
  TWindow* window = *it;
  m_windows.erase(it);
  return window;
}

void TWindowManager::SafeDestroyWindow(TWindow* window) {
  if (!window || std::find(m_doomed.begin(), m_doomed.end(), window) != m_doomed.end()) return;
  std::erase(m_windows, window);
  m_doomed.push_back(window);
}

TWindow* TWindowManager::FindWindow(const EngineString& name) const {
  for (TWindow* w : m_windows)
    if (w->GetWindowName() == name) return w;
  return nullptr;
}

void TWindowManager::DrawWindows() {
  for (TWindow* w : m_windows)
    if (w->IsVisible()) w->Draw();
}

void TWindowManager::DestroyQueued() {
  // A destructor may queue further windows: they land in the emptied list, and the next pass
  // deletes them.
  while (!m_doomed.empty()) {
    std::vector<TWindow*> doomed;
    doomed.swap(m_doomed);
    for (TWindow* w : doomed) delete w;
  }
}
