#pragma once
// The demo's movies screen ("gui/layouts/demo/demoMovies.txt", window
// "DemoMoviesWindow"): an animated panel and a movie panel from the layout, and buttons
// that play the act movie or the outro over the whole screen on the movie screen. No scene
// runs here, so this screen advances the movies itself; when its movie panel's movie has
// ended and closed the panel, it puts a new panel in its place.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCDemoMoviesMenu;
class vpCMoviePanel;

class fncDemoMoviesAction : public fncButtonAction {
 public:
  void operator()() override;
  vpCDemoMoviesMenu* menu = nullptr;
  int control = 0;
};

class vpCDemoMoviesMenu : public vpIHOGMenu {
 public:
  enum Control { kFullScreen, kOutro, kBack, kControlCount };

  vpCDemoMoviesMenu();
  ~vpCDemoMoviesMenu() override = default;
  VP_HOG_MENU_CLASS(vpCDemoMoviesMenu)
  void BindControls() override;
  void Update(int ms) override;

  // Does the control's work; Back closes this screen.
  void Run(int control);
  // Opens the movie screen over everything and plays the movie there, as a scene does with
  // its act movie: every sound stops first, and the movie is the only one that advances.
  void PlayFullScreen(const EngineString& movie);

  fncDemoMoviesAction actions[kControlCount];

 private:
  // Notes a new panel of the screen's own movie whose movie did not open.
  void NotePanelMovie(const vpCMoviePanel* panel);

  // The screen's own movie did not open: its panel is not made again.
  bool m_panelMovieFailed = false;
};
