#pragma once
// The audio manager over the engine's sound manager, sounds and instances.
#include <map>
#include <memory>
#include <vector>

#include "engine/TSoundCallBack.h"
#include "platform/vpIAudioManager.h"

class TSound;
class TSoundInstance;

class vpCAudioManagerPF : public vpIAudioManager {
 public:
  vpCAudioManagerPF();
  ~vpCAudioManagerPF() override;
  vpCAudioManagerPF(const vpCAudioManagerPF&) = delete;
  vpCAudioManagerPF& operator=(const vpCAudioManagerPF&) = delete;

  void PlayMusic(const EngineString& fileName) override;
  EngineString GetCurrentMusic() override;
  void StopSound(const EngineString& name) override;
  void StopSpeech() override;
  bool IsSoundPlaying(const EngineString& name) override;
  void StopSounds(bool keepMusic) override;
  void SetGroupVolume(float volume, int group) override;
  void SetMasterVolume(float volume) override;
  void PlaySound(const EngineString& fileName, bool loop, bool streamed, int group) override;

  // Reached through a record's completion callback when its sound has ended.
  void OnSoundCompleted(TSoundInstance* instance);

  // For tests and diagnostics.
  size_t GetPlayingCount() const { return m_playing.size(); }
  size_t GetCacheSize() const { return m_soundCache.size(); }
  bool IsCached(const EngineString& assetName) const { return m_soundCache.count(assetName) != 0; }
  const EngineString& GetCurrentSpeech() const { return m_currentSpeech; }

  // Engine asset name of a request: the file with its group and streaming options.
  static EngineString MakeAssetName(const EngineString& fileName, bool streamed, int group);

  class SCompleted : public TSoundCallBack {
   public:
    explicit SCompleted(vpCAudioManagerPF* owner) : m_manager(owner) {}
    void OnNotice(TSoundInstance* instance, int flag) override;

   private:
    vpCAudioManagerPF* m_manager;
  };

 private:
  struct SoundHolder {
    std::shared_ptr<TSound> sound;
  };
  struct PlayingSound {
    std::unique_ptr<SCompleted> callback;
    std::shared_ptr<TSoundInstance> instance;
    EngineString name;
    ~PlayingSound();  // withdraws the callback from the instance first
  };
  using Records = std::vector<std::unique_ptr<PlayingSound>>;

  Records::iterator FindContaining(const EngineString& name);
  // Stops the record's instance, forgets its cached sound and erases it; gives the next one.
  Records::iterator StopAndRemove(Records::iterator record);

  // Keyed by the full engine asset name, so one file asked for in two groups (or once
  // streamed, once in memory) keeps two sounds.
  std::map<EngineString, std::unique_ptr<SoundHolder>> m_soundCache;
  Records m_playing;
  EngineString m_currentSpeech;
};
