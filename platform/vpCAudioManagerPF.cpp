/*
 * Plays effects, music and speech through the engine and keeps two tables: loaded sounds by asset
 * name, and a record for each instance started. PlaySound fills both. A record leaves when its
 * sound completes, through its SCompleted callback, or when a stop call removes it; looping sounds
 * get no callback and stay until stopped. Music is recognised by its group, speech by its
 * remembered file name.
 */
#include "platform/vpCAudioManagerPF.h"

#include "engine/TSound.h"
#include "engine/TSoundInstance.h"
#include "engine/TSoundManager.h"

namespace {
constexpr int kEffectsGroup = 0;
constexpr int kMusicGroup = 1;
constexpr int kSpeechRequest = 2;
constexpr float kStartVolume = 0.75f;
}  // namespace

vpIAudioManager* CreateAudioManager() { return new vpCAudioManagerPF(); }

vpCAudioManagerPF::PlayingSound::~PlayingSound() {
  // The instance may outlive this record, so it must not keep a pointer to the callback about to
  // be freed. A different callback set on it meanwhile is left alone.
  if (instance && callback && instance->GetCallBack() == callback.get()) instance->SetCallBack(nullptr);
}

void vpCAudioManagerPF::SCompleted::OnNotice(TSoundInstance* instance, int flag) {
  (void)flag;
  // This callback may be deleted by the call; nothing of it is touched afterwards.
  m_manager->OnSoundCompleted(instance);
}

vpCAudioManagerPF::vpCAudioManagerPF() {
  if (TSoundManager* sounds = TSoundManager::Get()) {
    sounds->SetGroupVolume(kStartVolume, kEffectsGroup);
    sounds->SetGroupVolume(kStartVolume, kMusicGroup);
  }
}

vpCAudioManagerPF::~vpCAudioManagerPF() {
  // The sounds play on; only the bookkeeping goes (records withdraw their callbacks).
  m_playing.clear();
  m_soundCache.clear();
}

EngineString vpCAudioManagerPF::MakeAssetName(const EngineString& fileName, bool streamed, int group) {
  // File "a.ogg" in group 1 becomes "a.ogg?group=1" when streamed and "a.ogg?group=1,inmemory"
  // otherwise.
  if (streamed) return EngineString::Format("%s?group=%d", fileName.c_str(), group);
  return EngineString::Format("%s?group=%d%s", fileName.c_str(), group, ",inmemory");
}

void vpCAudioManagerPF::PlaySound(const EngineString& fileName, bool loop, bool streamed, int group) {
  // The speech group is only a request: the name is kept for StopSpeech and the sound plays as an
  // effect, so StopSounds(true) ends speech too.
  if (group == kSpeechRequest) {
    m_currentSpeech = fileName;
    group = kEffectsGroup;
  }
  const EngineString assetName = MakeAssetName(fileName, streamed, group);
  std::shared_ptr<TSound> sound;
  auto cached = m_soundCache.find(assetName);
  if (cached != m_soundCache.end()) {
    sound = cached->second->sound;
  } else {
    sound = TSound::Get(assetName);
    if (!sound) return;  // missing or unreadable: nothing cached, nothing plays
    m_soundCache.emplace(assetName, std::make_unique<SoundHolder>(SoundHolder{sound}));
  }
  auto record = std::make_unique<PlayingSound>();
  // The callback has its own heap allocation, so the address given to Play stays valid while
  // m_playing moves its records about.
  if (!loop) record->callback = std::make_unique<SCompleted>(this);
  record->instance = sound->Play(loop, 0.0f, record->callback.get());
  // Without an instance only the record is dropped; the loaded sound stays cached for another try.
  if (!record->instance) return;
  record->name = fileName;
  m_playing.push_back(std::move(record));
}

void vpCAudioManagerPF::PlayMusic(const EngineString& fileName) {
  for (auto it = m_playing.begin(); it != m_playing.end();) {
    if ((*it)->instance->GetGroup() != kMusicGroup) {
      ++it;
      continue;
    }
    if ((*it)->name == fileName) return;  // already playing: no restart
    // Any other track in the music group is stopped on the way, with its cached sound forgotten.
    it = StopAndRemove(it);
  }
  PlaySound(fileName, true, true, kMusicGroup);
}

EngineString vpCAudioManagerPF::GetCurrentMusic() {
  for (auto& record : m_playing)
    if (record->instance->GetGroup() == kMusicGroup) return record->name;
  return EngineString();
}

vpCAudioManagerPF::Records::iterator vpCAudioManagerPF::FindContaining(const EngineString& name) {
  // A part of the asset name is enough, and the earliest record wins: "step" finds
  // "footstep.ogg?group=0".
  for (auto it = m_playing.begin(); it != m_playing.end(); ++it)
    if ((*it)->instance->GetAssetName().Find(name) >= 0) return it;
  return m_playing.end();
}

vpCAudioManagerPF::Records::iterator vpCAudioManagerPF::StopAndRemove(Records::iterator record) {
  // The cache key comes from the record's instance, so it has to be read before the record is
  // erased.
  m_soundCache.erase((*record)->instance->GetAssetName());
  (*record)->instance->Stop(0.0f);
  (*record)->instance->SetCallBack(nullptr);
  return m_playing.erase(record);
}

void vpCAudioManagerPF::StopSound(const EngineString& name) {
  auto it = FindContaining(name);
  if (it == m_playing.end()) return;
  if (!(*it)->instance->IsDonePlaying()) (*it)->instance->Stop(0.0f);
  (*it)->instance->SetCallBack(nullptr);
  // Unlike StopAndRemove, this leaves the sound cached, so the next PlaySound of the same asset
  // needs no new load.
  m_playing.erase(it);
}

void vpCAudioManagerPF::StopSpeech() {
  if (m_currentSpeech.IsEmpty()) return;
  StopSound(m_currentSpeech);
  m_currentSpeech.Clear();
}

bool vpCAudioManagerPF::IsSoundPlaying(const EngineString& name) {
  auto it = FindContaining(name);
  return it != m_playing.end() && !(*it)->instance->IsDonePlaying();
}

void vpCAudioManagerPF::StopSounds(bool keepMusic) {
  TSoundManager* sounds = TSoundManager::Get();
  if (!keepMusic) {
    if (sounds) sounds->StopSounds(-1);
    m_playing.clear();
    m_soundCache.clear();
    return;
  }
  for (auto it = m_playing.begin(); it != m_playing.end();) {
    // Music, and any group other than effects, keeps its records and cached sounds.
    if ((*it)->instance->GetGroup() == kEffectsGroup)
      it = StopAndRemove(it);
    else
      ++it;
  }
  if (sounds) sounds->StopSounds(kEffectsGroup);
}

void vpCAudioManagerPF::SetGroupVolume(float volume, int group) {
  if (TSoundManager* sounds = TSoundManager::Get()) sounds->SetGroupVolume(volume, group);
}

void vpCAudioManagerPF::SetMasterVolume(float volume) {
  if (TSoundManager* sounds = TSoundManager::Get()) sounds->SetVolume(volume);
}

void vpCAudioManagerPF::OnSoundCompleted(TSoundInstance* instance) {
  // The record of the very instance that ended, not merely one of the same sound: with
  // two instances playing, the other one stays known.
  for (auto it = m_playing.begin(); it != m_playing.end(); ++it) {
    if ((*it)->instance.get() == instance) {
      // Erasing invalidates the iterator, hence the immediate return. The sound stays cached, and
      // an instance without a record changes nothing.
      m_playing.erase(it);
      return;
    }
  }
}
