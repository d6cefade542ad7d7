/*
 * Plays a movie by pairing an engine window, which shows the frames, with a sound played through
 * the audio manager. Open sets up both and registers the movie in the global list; UpdateMovies
 * then drives Update, which counts time on the window and asks it for frames. The window can go
 * before this object does, so ForgetWindow clears the pointer and finished keeps the answer.
 */
#include "platform/vpCMoviePF.h"

#include <algorithm>
#include <cstdint>

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/TWindowManager.h"
#include "platform/TTheoraMovieWindow.h"
#include "platform/vpCMovieList.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIAudioManager.h"

namespace {
constexpr int kMusicGroup = 1;
}

std::shared_ptr<vpIMovie> MakeMovie() { return std::make_shared<vpCMoviePF>(); }

vpCMoviePF::~vpCMoviePF() {
  Stop();
  if (window) {
    // A window whose file did not open was never closed; it goes now.
    window->owner = nullptr;
    // The owner is cleared before this call, so the closing window no longer points to the object
    // being destroyed.
    window->Close();
    window = nullptr;
  }
  // The list keeps a plain pointer; without this call UpdateMovies would go on using a destroyed
  // movie.
  if (vpNGlobals::movieList) vpNGlobals::movieList->RemoveMovie(this);
}

EngineString vpCMoviePF::SoundtrackName(const EngineString& movieFile) {
  // The name is cut at the first dot: "intro.v2.ogv" gives "introAudio.ogg". A name without a dot
  // just gets the ending.
  const int dot = movieFile.Find(".");
  return (dot < 0 ? movieFile : movieFile.SubString(0, dot)) + "Audio.ogg";
}

void vpCMoviePF::Open(const EngineString& fileName, bool exclusive) {
  if (window) {
    EngineLog::Writef("movie: '%s' is already playing; a second open ('%s') is refused", movieName.c_str(),
                      fileName.c_str());
    return;
  }
  if (!FileExists(fileName, false)) {
    EngineLog::Writef("movie: '%s' not found", fileName.c_str());
    return;
  }
  movieName = fileName;
  window = new TTheoraMovieWindow(this);
  TWindowManager::Get()->AddWindow(window);
  window->Open(movieName);
  m_soundtrack = SoundtrackName(movieName);
  if (vpNGlobals::audioManager) {
    vpNGlobals::audioManager->PlaySound(m_soundtrack, false, true, kMusicGroup);
    m_soundtrackPlaying = true;
  }
  if (vpCMovieList* list = vpNGlobals::movieList) {
    if (exclusive)
      list->exclusiveMovie = this;
    else
      list->AddMovie(this);
  }
}

void vpCMoviePF::Update(unsigned elapsedMs) {
  if (!window || finished || window->finished) return;
  // Gathered time saturates: a long stall against a slow frame rate never wraps around.
  const int64_t gathered = int64_t(window->elapsedMs) + int64_t(elapsedMs);
  window->elapsedMs = int32_t(std::min<int64_t>(gathered, INT32_MAX));
  if (window->elapsedMs >= window->frameIntervalMs) {
    // The remainder is carried over: with an interval of 40, 30 gathered and a step of 25, the sum
    // 55 shows a frame and leaves 15. One call shows at most one frame.
    window->elapsedMs -= window->frameIntervalMs;
    window->ShowNextFrame();
  }
}

bool vpCMoviePF::IsFinished() {
  // The end is copied from the window, so the answer stays true once the window is gone.
  if (window && !finished) finished = window->finished;
  return finished;
}

void vpCMoviePF::Stop() {
  if (!finished && window) window->Close();
  StopSoundtrack();
}

void vpCMoviePF::StopSoundtrack() {
  if (!m_soundtrackPlaying) return;
  // Clearing the flag first makes a repeated Stop, as in the destructor, harmless to a later sound
  // of the same name.
  m_soundtrackPlaying = false;
  vpIAudioManager* audio = vpNGlobals::audioManager;
  if (audio && audio->IsSoundPlaying(m_soundtrack)) audio->StopSound(m_soundtrack);
}

void vpCMoviePF::ForgetWindow(TTheoraMovieWindow* gone) {
  if (window != gone) return;
  window = nullptr;
  finished = true;
}
