#pragma once
// The engine's sound manager: owns the mixer, plays sounds in volume groups and hands
// completion notices to the main thread.
//
// Every voice, streamed or held in memory, is mixed by the engine itself in SDL_mixer's
// post-mix hook, so any number of them play at once and volume changes reach sounds that
// are already playing. Headless (or without an audio device) nothing is mixed: each voice
// ends on the engine clock after its real length, so notices stay deterministic under the
// virtual clock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class TSoundInstance;

class TSoundManager {
 public:
  static constexpr int kGroupCount = 16;

  static bool Create(bool headless);
  static TSoundManager* Get();
  static void Destroy();

  // Called on the main thread during the frame: delivers the completion notices of the
  // sounds that ended since the last call.
  void DeliverNotices();

  // Volumes from 0 to 1; they apply to the sounds already playing.
  void SetGroupVolume(float volume, int group);
  float GetGroupVolume(int group) const;
  void SetVolume(float volume);
  float GetVolume() const;

  // Stops the voices of one group, or of every group with -1.
  void StopSounds(int group = -1);

  // Voices not yet done, of one group or of every group with -1.
  int CountPlaying(int group = -1) const;
  // Instances started since the manager was made.
  uint32_t GetStartedCount() const;

  // Mixes the next "frames" frames of every voice into "out" (interleaved, GetChannels()
  // channels), as the device does. Clocked, nothing else mixes, so tests can listen.
  void Mix(float* out, int frames);

  bool IsHeadless() const { return mHeadless; }
  // True when sounds end on the engine clock instead of the mixer (headless, or no device).
  bool IsClocked() const { return mClocked; }
  int GetRate() const { return mRate; }
  int GetChannels() const { return mChannels; }

 private:
  friend class TSoundInstance;
  friend class TSound;

  explicit TSoundManager(bool headless);
  ~TSoundManager();
  bool OpenDevice();
  void CloseDevice();
  static void PostMix(void* self, unsigned char* stream, int length);
  void MixInto(float* out, int frames);

  void Start(const std::shared_ptr<TSoundInstance>& instance);
  void Stop(TSoundInstance* instance, float fadeSeconds);
  static uint32_t NowMs();

  bool mHeadless;
  bool mClocked = true;
  bool mDeviceOpen = false;
  bool mOwnsAudioSubsystem = false;
  int mRate = 44100;
  int mChannels = 2;

  mutable std::mutex mLock;  // guards everything below; the mixer holds it while mixing
  std::vector<std::shared_ptr<TSoundInstance>> mVoices;
  std::vector<std::shared_ptr<TSoundInstance>> mEnded;  // queued notices
  float mGroupVolume[kGroupCount];
  float mVolume = 1.0f;
  uint32_t mStarted = 0;
  std::vector<float> mMixBuffer;

  static TSoundManager* sInstance;
};
