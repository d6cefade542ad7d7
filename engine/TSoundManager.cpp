#include "engine/TSoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/EngineLog.h"
#include "engine/TPlatform.h"
#include "engine/TSound.h"
#include "engine/TSoundCallBack.h"
#include "engine/TSoundInstance.h"

TSoundManager* TSoundManager::sInstance = nullptr;

TSoundManager::TSoundManager(bool headless) : mHeadless(headless) {
  std::fill(std::begin(mGroupVolume), std::end(mGroupVolume), 1.0f);
}

TSoundManager::~TSoundManager() {
  CloseDevice();
  std::lock_guard<std::mutex> guard(mLock);
  for (auto& voice : mVoices) voice->mDone = true;
  mVoices.clear();
  mEnded.clear();
}

bool TSoundManager::Create(bool headless) {
  if (sInstance != nullptr) return true;
  sInstance = new TSoundManager(headless);
  if (!sInstance->OpenDevice()) {
    // Without a device the game still runs: sounds end on the clock, silently.
    sInstance->mClocked = true;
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
    if (mHeadless) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      EngineLog::Write(std::string("sound: no audio: ") + SDL_GetError());
      return false;
    }
    mOwnsAudioSubsystem = true;
  }
  if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
    EngineLog::Write(std::string("sound: cannot open the audio device: ") + Mix_GetError());
    return false;
  }
  mDeviceOpen = true;
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_F32SYS || channels < 1) {
    EngineLog::Write("sound: the audio device has an unexpected format");
    return false;
  }
  mRate = rate;
  mChannels = channels;
  // Headless the dummy device is open but nothing is mixed: the clock decides when a
  // sound ends, since the dummy device does not run at the real rate.
  mClocked = mHeadless;
  if (!mClocked) Mix_SetPostMix(&TSoundManager::PostMix, this);
  return true;
}

void TSoundManager::CloseDevice() {
  if (mDeviceOpen) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    mDeviceOpen = false;
  }
  if (mOwnsAudioSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mOwnsAudioSubsystem = false;
  }
}

uint32_t TSoundManager::NowMs() {
  // The engine clock, so that the virtual clock of tests and stepped runs governs the
  // clocked ends of sounds.
  return TPlatform::GetTimeMs();
}

void TSoundManager::PostMix(void* self, unsigned char* stream, int length) {
  auto* manager = static_cast<TSoundManager*>(self);
  const int frames = length / int(sizeof(float)) / manager->mChannels;
  manager->MixInto(reinterpret_cast<float*>(stream), frames);
}

void TSoundManager::MixInto(float* out, int frames) {
  std::lock_guard<std::mutex> guard(mLock);
  const size_t samples = size_t(frames) * size_t(mChannels);
  mMixBuffer.assign(samples, 0.0f);
  for (auto& voice : mVoices) {
    if (voice->mDone) continue;
    const float gain = mGroupVolume[voice->GetGroup()] * mVolume;
    if (voice->Mix(mMixBuffer.data(), frames, mChannels, gain)) mEnded.push_back(voice);
  }
  for (size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i] + mMixBuffer[i], -1.0f, 1.0f);
}

void TSoundManager::Mix(float* out, int frames) {
  std::fill(out, out + size_t(frames) * size_t(mChannels), 0.0f);
  MixInto(out, frames);
}

void TSoundManager::Start(const std::shared_ptr<TSoundInstance>& instance) {
  instance->mStartMs = NowMs();
  std::lock_guard<std::mutex> guard(mLock);
  mVoices.push_back(instance);
  ++mStarted;
}

uint32_t TSoundManager::GetStartedCount() const {
  std::lock_guard<std::mutex> guard(mLock);
  return mStarted;
}

void TSoundManager::Stop(TSoundInstance* instance, float fadeSeconds) {
  std::lock_guard<std::mutex> guard(mLock);
  // Stopped, it tells nobody of its end, not even of one the mixer has just reached.
  std::erase_if(mEnded, [instance](const std::shared_ptr<TSoundInstance>& v) { return v.get() == instance; });
  if (instance->mDone) return;
  if (fadeSeconds > 0.0f && !mClocked) {
    if (instance->mFadeFramesLeft < 0) {
      instance->mFadeFramesTotal = std::max(1, int(fadeSeconds * float(mRate)));
      instance->mFadeFramesLeft = instance->mFadeFramesTotal;
    }
    return;
  }
  instance->mDone = true;
}

void TSoundManager::DeliverNotices() {
  std::vector<std::shared_ptr<TSoundInstance>> ended;
  {
    std::lock_guard<std::mutex> guard(mLock);
    if (mClocked) {
      const uint32_t now = NowMs();
      for (auto& voice : mVoices) {
        if (voice->mDone || voice->mLoop) continue;
        if (uint32_t(now - voice->mStartMs) >= voice->mLengthMs) {
          voice->mDone = true;
          mEnded.push_back(voice);
        }
      }
    }
    ended.swap(mEnded);
    mVoices.erase(std::remove_if(mVoices.begin(), mVoices.end(),
                                 [](const std::shared_ptr<TSoundInstance>& v) { return v->mDone.load(); }),
                  mVoices.end());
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
  std::lock_guard<std::mutex> guard(mLock);
  mGroupVolume[group] = std::clamp(volume, 0.0f, 1.0f);
}

float TSoundManager::GetGroupVolume(int group) const {
  if (group < 0 || group >= kGroupCount) return 0.0f;
  std::lock_guard<std::mutex> guard(mLock);
  return mGroupVolume[group];
}

void TSoundManager::SetVolume(float volume) {
  std::lock_guard<std::mutex> guard(mLock);
  mVolume = std::clamp(volume, 0.0f, 1.0f);
}

float TSoundManager::GetVolume() const {
  std::lock_guard<std::mutex> guard(mLock);
  return mVolume;
}

void TSoundManager::StopSounds(int group) {
  std::lock_guard<std::mutex> guard(mLock);
  auto inGroup = [group](const std::shared_ptr<TSoundInstance>& v) {
    return group < 0 || v->GetGroup() == group;
  };
  std::erase_if(mEnded, inGroup);
  for (auto& voice : mVoices)
    if (inGroup(voice)) voice->mDone = true;
}

int TSoundManager::CountPlaying(int group) const {
  std::lock_guard<std::mutex> guard(mLock);
  int count = 0;
  for (auto& voice : mVoices)
    if (!voice->mDone && (group < 0 || voice->GetGroup() == group)) ++count;
  return count;
}
