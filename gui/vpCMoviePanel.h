#pragma once
// Layout element "MoviePanel": plays a movie in a sprite of the panel's size, and when the
// movie has finished closes its own window: the nearest window named "MoviePanel" that
// holds it (the movie screen), or the panel itself when it lies in no such screen.
// The panel's own keys ("image" and the rest) are not read; give it a width and a height.
#include <memory>

#include "core/vpTypeId.h"
#include "gui/vpCPanel.h"

class vpIMovie;
class vpISprite;

class vpCMoviePanel : public vpCPanel {
 public:
  vpCMoviePanel(vpCWindow* parent, bool blocksInput);
  ~vpCMoviePanel() override;
  void Update(int ms) override;
  void Configure(LayoutPropertyMap& properties) override;
  VP_WINDOW_ELEMENT_TYPE("MoviePanel")

  // Opens the movie (as the movie list's only advancing movie when exclusive) and shows it
  // on the panel's sprite. A panel that already played a movie starts a new one.
  void PlayMovie(const EngineString& file, bool isExclusive);
  // The window the end of the movie closes.
  vpCWindow* FindOwnWindow();
  // The last movie played was found but did not open (it is finished at once).
  bool HasMovieFailedToOpen() const { return m_openFailed; }

  bool exclusive = true;
  EngineString movieName;
  std::shared_ptr<vpIMovie> movie;
  std::shared_ptr<vpISprite> movieSprite;

 private:
  bool m_played = false;
  bool m_openFailed = false;
};
