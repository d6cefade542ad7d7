#pragma once
// The movie adapter: opens a Theora movie in a movie window of the engine, starts its
// soundtrack through the audio manager, shows one frame whenever a frame's time has
// gathered, and reports when the stream has ended or the movie was stopped. Stopping or
// destroying the movie stops its soundtrack too.
#include <memory>

#include "engine/EngineString.h"
#include "platform/vpIMovie.h"

class TTheoraMovieWindow;

class vpCMoviePF : public vpIMovie {
 public:
  vpCMoviePF() = default;
  ~vpCMoviePF() override;
  vpCMoviePF(const vpCMoviePF&) = delete;
  vpCMoviePF& operator=(const vpCMoviePF&) = delete;

  void Update(unsigned elapsedMs) override;
  void Open(const EngineString& fileName, bool exclusive) override;
  bool IsFinished() override;
  void Stop() override;

  TTheoraMovieWindow* GetWindow() const { return window; }
  // The soundtrack of a movie file: its name cut at the first "." with "Audio.ogg" added
  // ("movies/intro.ogv" has "movies/introAudio.ogg").
  static EngineString SoundtrackName(const EngineString& movieFile);
  // The soundtrack this movie started (empty before Open).
  const EngineString& GetSoundtrack() const { return m_soundtrack; }
  // Told by the window when the engine destroys it.
  void ForgetWindow(TTheoraMovieWindow* gone);

  EngineString movieName;
  bool finished = false;
  // Not owned: the engine's window manager destroys it once it has closed.
  TTheoraMovieWindow* window = nullptr;

 private:
  void StopSoundtrack();

  EngineString m_soundtrack;
  bool m_soundtrackPlaying = false;
};

std::shared_ptr<vpIMovie> MakeMovie();
