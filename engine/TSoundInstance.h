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

  const std::shared_ptr<TSound>& GetSound() const { return m_sound; }
  const EngineString& GetAssetName() const;
  int GetGroup() const;
  bool IsLooping() const { return m_loop; }
  bool IsDonePlaying() const { return m_done.load(); }

  // Stops the instance, at once or fading out over "fadeSeconds". A stopped instance
  // gives no completion notice.
  void Stop(float fadeSeconds = 0.0f);

  // Replaces the receiver of the completion notice; null withdraws it.
  void SetCallBack(TSoundCallBack* callBack) { m_callBack = callBack; }
  TSoundCallBack* GetCallBack() const { return m_callBack; }

 private:
  friend class TSound;
  friend class TSoundManager;
  TSoundInstance(std::shared_ptr<TSound> sound, bool loop);

  // Audio thread: adds "frames" frames into "out" at "gain"; true when the sound has just
  // reached its natural end.
  bool Mix(float* out, int frames, int channels, float gain);
  int ReadFrames(float* out, int frames, int channels);

  std::shared_ptr<TSound> m_sound;
  bool m_loop;
  std::atomic<bool> m_done{false};
  TSoundCallBack* m_callBack = nullptr;

  // Playback state, touched by the mixer under the sound manager's lock.
  size_t m_position = 0;  // in frames, in-memory sounds
  std::unique_ptr<TSoundDecoder> m_decoder;
  std::vector<float> m_buffer;
  int m_fadeFramesTotal = 0;
  int m_fadeFramesLeft = -1;  // -1: not fading

  // Clocked (headless) playback: the end is due at start + length on the engine clock.
  uint32_t m_startMs = 0;
  uint32_t m_lengthMs = 0;
};
