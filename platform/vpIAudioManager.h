#pragma once
// The game's only way to play sound: music, effects and speech by file name.
// Groups: 0 effects (and ambience), 1 music (and movie soundtracks); a request with group 2
// is speech, which plays in group 0 and is remembered so the next line can stop it.
#include "engine/EngineString.h"

class vpIAudioManager {
 public:
  virtual ~vpIAudioManager() = default;

  virtual void PlayMusic(const EngineString& fileName) = 0;
  virtual EngineString GetCurrentMusic() = 0;
  virtual void StopSound(const EngineString& name) = 0;
  virtual void StopSpeech() = 0;
  virtual bool IsSoundPlaying(const EngineString& name) = 0;
  virtual void StopSounds(bool keepMusic) = 0;
  // Volumes from 0 to 1.
  virtual void SetGroupVolume(float volume, int group) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  virtual void PlaySound(const EngineString& fileName, bool loop, bool streamed, int group) = 0;
  virtual void Update(unsigned elapsedMs) { (void)elapsedMs; }
};

// Makes the audio manager over the engine's sound manager (which must exist).
vpIAudioManager* CreateAudioManager();
