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

  bool IsHeadless() const { return m_headless; }
  // True when sounds end on the engine clock instead of the mixer (headless, or no device).
  bool IsClocked() const { return m_clocked; }
  int GetRate() const { return m_rate; }
  int GetChannels() const { return m_channels; }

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

  bool m_headless;
  bool m_clocked = true;
  bool m_deviceOpen = false;
  bool m_ownsAudioSubsystem = false;
  int m_rate = 44100;
  int m_channels = 2;

  mutable std::mutex m_lock;  // guards everything below; the mixer holds it while mixing
  std::vector<std::shared_ptr<TSoundInstance>> m_voices;
  std::vector<std::shared_ptr<TSoundInstance>> m_ended;  // queued notices
  float m_groupVolume[kGroupCount];
  float m_volume = 1.0f;
  uint32_t m_started = 0;
  std::vector<float> m_mixBuffer;

  static TSoundManager* sInstance;
};
