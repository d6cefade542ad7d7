/*
 * Ties a video window to the movie adapter that owns it: closing marks the adapter finished, and
 * destruction tells it to forget the window.
 */
#include "platform/TTheoraMovieWindow.h"

#include "engine/TWindowManager.h"
#include "platform/vpCMoviePF.h"

TWindow* TTheoraMovieWindow::ClassId() { return new TTheoraMovieWindow(); }

TTheoraMovieWindow::TTheoraMovieWindow(vpCMoviePF* movieOwner) : owner(movieOwner) {
  // The window manager lets go of a window by its name, so each has one of its own.
  static unsigned count = 0;
  SetWindowName(EngineString::Format("TTheoraMovieWindow%u", ++count));
}

TTheoraMovieWindow::~TTheoraMovieWindow() {
  if (owner) owner->ForgetWindow(this);
}

bool TTheoraMovieWindow::IsKindOf(ClassIdType id) const {
  return id == &TTheoraMovieWindow::ClassId || id == &TWindow::ClassId;
}

void TTheoraMovieWindow::Init(const TWindowStyle& style) { TVideoWindowPF::Init(style); }

void TTheoraMovieWindow::Close() {
  if (m_closed) return;
  // Set before the teardown, so a second Close, or one reached from within these calls, returns at
  // once instead of releasing and queueing the window again.
  m_closed = true;
  if (GetParent()) DetachFromParent();
  TWindowManager* windows = TWindowManager::Get();
  windows->ReleaseWindow(GetWindowName());
  windows->SafeDestroyWindow(this);
  if (owner) owner->finished = true;
}
