#pragma once
// One playing copy of a sound. Made by TSound::Play; the sound manager keeps it in its
// list of voices until it ends or is stopped.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/EngineString.h"

class TSound;
class TSoundCallBack;
class TSoundDecoder;

class TSoundInstance {
 public:
  ~TSoundInstance();
  TSoundInstance(const TSoundInstance&) = delete;
  TSoundInstance& operator=(const TSoundInstance&) = delete;

  const std::shared_ptr<TSound>& GetSound() const { return mSound; }
  const EngineString& GetAssetName() const;
  int GetGroup() const;
  bool IsLooping() const { return mLoop; }
  bool IsDonePlaying() const { return mDone.load(); }

  // Stops the instance, at once or fading out over "fadeSeconds". A stopped instance
  // gives no completion notice.
  void Stop(float fadeSeconds = 0.0f);

  // Replaces the receiver of the completion notice; null withdraws it.
  void SetCallBack(TSoundCallBack* callBack) { mCallBack = callBack; }
  TSoundCallBack* GetCallBack() const { return mCallBack; }

 private:
  friend class TSound;
  friend class TSoundManager;
  TSoundInstance(std::shared_ptr<TSound> sound, bool loop);

  // Audio thread: adds "frames" frames into "out" at "gain"; true when the sound has just
  // reached its natural end.
  bool Mix(float* out, int frames, int channels, float gain);
  int ReadFrames(float* out, int frames, int channels);

  std::shared_ptr<TSound> mSound;
  bool mLoop;
  std::atomic<bool> mDone{false};
  TSoundCallBack* mCallBack = nullptr;

  // Playback state, touched by the mixer under the sound manager's lock.
  size_t mPosition = 0;  // in frames, in-memory sounds
  std::unique_ptr<TSoundDecoder> mDecoder;
  std::vector<float> mBuffer;
  int mFadeFramesTotal = 0;
  int mFadeFramesLeft = -1;  // -1: not fading

  // Clocked (headless) playback: the end is due at start + length on the engine clock.
  uint32_t mStartMs = 0;
  uint32_t mLengthMs = 0;
};
