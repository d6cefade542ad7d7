#include "menus/vpCHOGMoviePanel.h"

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCWindowManager.h"

void vpCHOGMoviePanel::fncSkipAction::operator()() {
  // Closes this screen (not merely the first window of its name); the screen, and this
  // action with it, may be gone afterwards.
  if (menu && vpNGlobals::windowManager) vpNGlobals::windowManager->CloseWindow(menu, false);
}

vpCHOGMoviePanel::vpCHOGMoviePanel() { skipAction.menu = this; }

vpCHOGMoviePanel::~vpCHOGMoviePanel() { skipAction.menu = nullptr; }

void vpCHOGMoviePanel::BindControls() {
  vpCWindow* skip = FindChildByName("MoviePanelSkipMovieButton");
  if (!skip && vpNGlobals::windowManager)
    skip = vpNGlobals::windowManager->FindWindowByName("MoviePanelSkipMovieButton");
  if (skip)
    skip->SetAction(&skipAction);
  else
    EngineLog::Write("movie screen: the layout has no \"MoviePanelSkipMovieButton\"");
}
