#include "game/vpCDemoMoviesMenu.h"

#include <utility>

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCButton.h"
#include "gui/vpCMoviePanel.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCMovieList.h"
#include "platform/vpIAudioManager.h"

namespace {
const char* const kMusic = "audio/music/mainmenumusic.ogg";
const char* const kClick = "audio/sfx/click.ogg";
const char* const kPanelLayout = "gui/layouts/demo/demoMoviePanel.txt";
const char* const kPanelName = "DemoMoviePanel";
const char* const kMovieScreen = "gui/layouts/misc/moviePanel.txt";
}  // namespace

void fncDemoMoviesAction::operator()() {
  if (menu) menu->Run(control);
}

vpCDemoMoviesMenu::vpCDemoMoviesMenu() {
  for (int i = 0; i < kControlCount; ++i) {
    actions[i].menu = this;
    actions[i].control = i;
  }
}

void vpCDemoMoviesMenu::BindControls() {
  const std::pair<const char*, int> controls[] = {
      {"DemoFullScreenButton", kFullScreen}, {"DemoOutroButton", kOutro}, {"DemoMoviesBackButton", kBack}};
  for (const auto& [buttonName, control] : controls)
    if (vpCWindow* button = FindChildByName(buttonName)) button->SetAction(&actions[control]);
  // The screen's own panel came with its layout.
  NotePanelMovie(dynamic_cast<vpCMoviePanel*>(FindChildByName(kPanelName)));
  // The movie panel's soundtrack is this screen's music.
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->StopSound(kMusic);
}

void vpCDemoMoviesMenu::Update(int ms) {
  UpdateMovies(vpNGlobals::movieList, unsigned(ms < 0 ? 0 : ms));
  vpCWindowManager* windows = vpNGlobals::windowManager;
  // The panel closes itself when its movie ends and is made again, so that the movie plays
  // again; a movie that did not open at all is not tried again every two frames.
  if (windows && !m_panelMovieFailed && !FindChildByName(kPanelName) &&
      !windows->FindWindowByName("MoviePanel")) {
    NotePanelMovie(dynamic_cast<vpCMoviePanel*>(windows->LoadLayout(kPanelLayout, false, this)));
  }
  vpIHOGMenu::Update(ms);
}

void vpCDemoMoviesMenu::NotePanelMovie(const vpCMoviePanel* panel) {
  if (!panel || !panel->HasMovieFailedToOpen()) return;
  m_panelMovieFailed = true;
  EngineLog::Writef("demo: the movie of \"%s\" did not open; it is not tried again", kPanelLayout);
}

void vpCDemoMoviesMenu::PlayFullScreen(const EngineString& movie) {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows || windows->FindWindowByName("MoviePanel")) return;
  // One movie at a time: the small panel ends with its soundtrack, and comes back after.
  if (vpCWindow* panel = FindChildByName(kPanelName)) windows->CloseWindow(panel, false);
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->StopSounds(false);
  vpCWindow* screen = windows->LoadLayout(kMovieScreen, true, vpNGlobals::rootWindow);
  auto* panel =
      screen ? dynamic_cast<vpCMoviePanel*>(screen->FindChildByName("MoviePanelPanelBackground")) : nullptr;
  if (!panel) {
    EngineLog::Writef("demo: \"%s\" has no movie panel \"MoviePanelPanelBackground\"", kMovieScreen);
    return;
  }
  panel->PlayMovie(movie, true);
}

void vpCDemoMoviesMenu::Run(int control) {
  PlayGuiSound(kClick);
  switch (control) {
    case kFullScreen:
      PlayFullScreen("movies/intro.ogv");
      break;
    case kOutro:
      PlayFullScreen("movies/outro.ogv");
      break;
    case kBack:
      if (vpNGlobals::audioManager) {
        vpNGlobals::audioManager->StopSounds(false);
        vpNGlobals::audioManager->PlayMusic(kMusic);
      }
      // Closes this screen, and this action with it: nothing of it is touched afterwards.
      if (vpNGlobals::windowManager) vpNGlobals::windowManager->CloseWindow(this, false);
      break;
    default:
      break;
  }
}
