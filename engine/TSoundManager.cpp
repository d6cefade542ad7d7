#include "engine/TSoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/EngineLog.h"
#include "engine/TPlatform.h"
#include "engine/TSound.h"
#include "engine/TSoundCallBack.h"
#include "engine/TSoundInstance.h"

namespace {

// ALSA's library writes its own lines to stderr when there is no sound card, before SDL
// reports the failure: the engine's one line says it instead. The library is looked up at
// run time (SDL loads it the same way), so a system without it changes nothing.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(IgnoreAlsaMessage);
  // Kept loaded: the handler must stay in place while SDL uses the library.
}

}  // namespace

TSoundManager* TSoundManager::sInstance = nullptr;

TSoundManager::TSoundManager(bool headless) : m_headless(headless) {
  std::fill(std::begin(m_groupVolume), std::end(m_groupVolume), 1.0f);
}

TSoundManager::~TSoundManager() {
  CloseDevice();
  std::lock_guard<std::mutex> guard(m_lock);
  for (auto& voice : m_voices) voice->m_done = true;
  m_voices.clear();
  m_ended.clear();
}

bool TSoundManager::Create(bool headless) {
  if (sInstance != nullptr) return true;
  sInstance = new TSoundManager(headless);
  if (!sInstance->OpenDevice()) {
    // Without a device the game still runs: sounds end on the clock, silently.
    sInstance->m_clocked = true;
  }
  return true;
}

TSoundManager* TSoundManager::Get() { return sInstance; }

void TSoundManager::Destroy() {
  delete sInstance;
  sInstance = nullptr;
}

bool TSoundManager::OpenDevice() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    // Headless runs must stay silent whatever the environment says.
    if (m_headless) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      EngineLog::Write(std::string("sound: no sound driver could be started, the game plays silently (") +
                       SDL_GetError() + ")");
      return false;
    }
    m_ownsAudioSubsystem = true;
  }
  QuietAlsa();
  if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
    // One line, said as what it means for the player.
    EngineLog::Write(std::string("sound: no sound device could be opened, the game plays silently (") +
                     Mix_GetError() + ")");
    return false;
  }
  m_deviceOpen = true;
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_F32SYS || channels < 1) {
    EngineLog::Write("sound: the audio device has an unexpected format");
    return false;
  }
  m_rate = rate;
  m_channels = channels;
  // Headless the dummy device is open but nothing is mixed: the clock decides when a
  // sound ends, since the dummy device does not run at the real rate.
  m_clocked = m_headless;
  if (!m_clocked) Mix_SetPostMix(&TSoundManager::PostMix, this);
  return true;
}

void TSoundManager::CloseDevice() {
  if (m_deviceOpen) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    m_deviceOpen = false;
  }
  if (m_ownsAudioSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_ownsAudioSubsystem = false;
  }
}

uint32_t TSoundManager::NowMs() {
  // The engine clock, so that the virtual clock of tests and stepped runs governs the
  // clocked ends of sounds.
  return TPlatform::GetTimeMs();
}

void TSoundManager::PostMix(void* self, unsigned char* stream, int length) {
  auto* manager = static_cast<TSoundManager*>(self);
  const int frames = length / int(sizeof(float)) / manager->m_channels;
  manager->MixInto(reinterpret_cast<float*>(stream), frames);
}

void TSoundManager::MixInto(float* out, int frames) {
  std::lock_guard<std::mutex> guard(m_lock);
  const size_t samples = size_t(frames) * size_t(m_channels);
  m_mixBuffer.assign(samples, 0.0f);
  for (auto& voice : m_voices) {
    if (voice->m_done) continue;
    const float gain = m_groupVolume[voice->GetGroup()] * m_volume;
    if (voice->Mix(m_mixBuffer.data(), frames, m_channels, gain)) m_ended.push_back(voice);
  }
  for (size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i] + m_mixBuffer[i], -1.0f, 1.0f);
}

void TSoundManager::Mix(float* out, int frames) {
  std::fill(out, out + size_t(frames) * size_t(m_channels), 0.0f);
  MixInto(out, frames);
}

void TSoundManager::Start(const std::shared_ptr<TSoundInstance>& instance) {
  instance->m_startMs = NowMs();
  std::lock_guard<std::mutex> guard(m_lock);
  m_voices.push_back(instance);
  ++m_started;
}

uint32_t TSoundManager::GetStartedCount() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_started;
}

void TSoundManager::Stop(TSoundInstance* instance, float fadeSeconds) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Stopped, it tells nobody of its end, not even of one the mixer has just reached.
  std::erase_if(m_ended,
                [instance](const std::shared_ptr<TSoundInstance>& v) { return v.get() == instance; });
  if (instance->m_done) return;
  if (fadeSeconds > 0.0f && !m_clocked) {
    if (instance->m_fadeFramesLeft < 0) {
      instance->m_fadeFramesTotal = std::max(1, int(fadeSeconds * float(m_rate)));
      instance->m_fadeFramesLeft = instance->m_fadeFramesTotal;
    }
    return;
  }
  instance->m_done = true;
}

void TSoundManager::DeliverNotices() {
  std::vector<std::shared_ptr<TSoundInstance>> ended;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_clocked) {
      const uint32_t now = NowMs();
      for (auto& voice : m_voices) {
        if (voice->m_done || voice->m_loop) continue;
        if (uint32_t(now - voice->m_startMs) >= voice->m_lengthMs) {
          voice->m_done = true;
          m_ended.push_back(voice);
        }
      }
    }
    ended.swap(m_ended);
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [](const std::shared_ptr<TSoundInstance>& v) { return v->m_done.load(); }),
                   m_voices.end());
  }
  // Each notice reads the receiver afresh: an earlier notice may have withdrawn it.
  for (auto& instance : ended) {
    TSoundCallBack* callBack = instance->GetCallBack();
    if (callBack == nullptr) continue;
    instance->SetCallBack(nullptr);
    if (instance->GetSound()->IsStreamed())
      callBack->NoticeStreamEnded(instance.get());
    else
      callBack->NoticeEnded(instance.get());
  }
}

void TSoundManager::SetGroupVolume(float volume, int group) {
  if (group < 0 || group >= kGroupCount) return;
  std::lock_guard<std::mutex> guard(m_lock);
  m_groupVolume[group] = std::clamp(volume, 0.0f, 1.0f);
}

float TSoundManager::GetGroupVolume(int group) const {
  if (group < 0 || group >= kGroupCount) return 0.0f;
  std::lock_guard<std::mutex> guard(m_lock);
  return m_groupVolume[group];
}

void TSoundManager::SetVolume(float volume) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_volume = std::clamp(volume, 0.0f, 1.0f);
}

float TSoundManager::GetVolume() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_volume;
}

void TSoundManager::StopSounds(int group) {
  std::lock_guard<std::mutex> guard(m_lock);
  auto inGroup = [group](const std::shared_ptr<TSoundInstance>& v) {
    return group < 0 || v->GetGroup() == group;
  };
  std::erase_if(m_ended, inGroup);
  for (auto& voice : m_voices)
    if (inGroup(voice)) voice->m_done = true;
}

int TSoundManager::CountPlaying(int group) const {
  std::lock_guard<std::mutex> guard(m_lock);
  int count = 0;
  for (auto& voice : m_voices)
    if (!voice->m_done && (group < 0 || voice->GetGroup() == group)) ++count;
  return count;
}
