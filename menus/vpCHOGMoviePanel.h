#pragma once
// The movie screen ("gui/layouts/misc/moviePanel.txt", window "MoviePanel"): a movie panel
// "MoviePanelPanelBackground" that plays an act or outro movie over the whole screen, and
// a skip button "MoviePanelSkipMovieButton". Skipping closes the screen at once, and the
// movie with its soundtrack ends with it; the movie's own end closes the screen too.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGMoviePanel;

class vpCHOGMoviePanel : public vpIHOGMenu {
 public:
  class fncSkipAction : public fncButtonAction {
   public:
    void operator()() override;
    vpCHOGMoviePanel* menu = nullptr;
  };

  vpCHOGMoviePanel();
  ~vpCHOGMoviePanel() override;
  VP_HOG_MENU_CLASS(vpCHOGMoviePanel)
  void BindControls() override;

  fncSkipAction skipAction;
};
