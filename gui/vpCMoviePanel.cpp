#include "gui/vpCMoviePanel.h"

#include "platform/vpCMoviePF.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpIEmptySprite.h"

namespace {
const char* const kMovieScreenName = "MoviePanel";
}

vpCMoviePanel::vpCMoviePanel(vpCWindow* parentWindow, bool blocks) : vpCPanel(parentWindow, blocks) {}

vpCMoviePanel::~vpCMoviePanel() {
  if (movie && !movie->IsFinished()) movie->Stop();
  if (movieSprite) vpISpriteBase::RemoveChild(sprite.get(), movieSprite);
  movieSprite.reset();
  movie.reset();
  movieName.Clear();
}

void vpCMoviePanel::Configure(LayoutPropertyMap& properties) {
  movieName = LayoutGetText(properties, "movie");
  vpCWindow::Configure(properties);
  movie = MakeMovie();
  movieSprite = MakeSprite();
  movieSprite->CreateBlank(width, height, 0);
  movieSprite->SetPosition(vpPoint(0, 0));
  if (LayoutGetInt(properties, "topScreen") != 0) {
    topScreen = true;
    stereoDepth = static_cast<float>(LayoutGetInt(properties, "stereoDepthPercent") / 100.0);
    movieSprite->MoveToTopScreen();
    movieSprite->SetStereoDepth(stereoDepth);
  }
  sprite->AddChild(movieSprite);
  if (!movieName.IsEmpty()) PlayMovie(movieName, exclusive);
}

void vpCMoviePanel::PlayMovie(const EngineString& file, bool isExclusive) {
  exclusive = isExclusive;
  movieName = file;
  if (m_played || !movie) {
    // One open per movie: the old one ends (with its soundtrack) and a new one plays.
    if (movie) movie->Stop();
    movie = MakeMovie();
  }
  m_played = true;
  movie->Open(file, exclusive);
  m_openFailed = movie->IsFinished();
  if (movieSprite) movieSprite->ShowMovie(movie);
}

vpCWindow* vpCMoviePanel::FindOwnWindow() {
  for (vpCWindow* w = this; w; w = w->parent)
    if (w->name == kMovieScreenName) return w;
  return this;
}

void vpCMoviePanel::Update(int) {
  if (!movie || !movie->IsFinished()) return;
  // Marked for the manager's close pass, which runs after the window update: deleting an
  // ancestor here would pull the window out from under the update that runs it.
  vpCWindow* own = FindOwnWindow();
  own->closePending = true;
  own->closeAfterFade = false;
}
