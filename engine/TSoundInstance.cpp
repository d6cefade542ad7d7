#include "engine/TSoundInstance.h"

#include <algorithm>

#include "engine/TSound.h"
#include "engine/TSoundDecoder.h"
#include "engine/TSoundManager.h"

TSoundInstance::TSoundInstance(std::shared_ptr<TSound> sound, bool loop)
    : mSound(std::move(sound)), mLoop(loop) {}

TSoundInstance::~TSoundInstance() = default;

const EngineString& TSoundInstance::GetAssetName() const { return mSound->GetAssetName(); }

int TSoundInstance::GetGroup() const { return mSound->GetGroup(); }

void TSoundInstance::Stop(float fadeSeconds) {
  if (TSoundManager* manager = TSoundManager::Get())
    manager->Stop(this, fadeSeconds);
  else
    mDone = true;
}

int TSoundInstance::ReadFrames(float* out, int frames, int channels) {
  if (mDecoder) return mDecoder->Read(out, frames);
  const size_t total = mSound->mSamples.size() / size_t(channels);
  const size_t count = std::min(size_t(frames), total - std::min(mPosition, total));
  std::copy_n(mSound->mSamples.begin() + long(mPosition * size_t(channels)), count * size_t(channels), out);
  mPosition += count;
  return int(count);
}

bool TSoundInstance::Mix(float* out, int frames, int channels, float gain) {
  mBuffer.resize(size_t(frames) * size_t(channels));
  int filled = 0;
  bool ended = false;
  bool justRewound = false;
  while (filled < frames) {
    int got = ReadFrames(mBuffer.data() + size_t(filled) * channels, frames - filled, channels);
    filled += got;
    if (filled >= frames) break;
    if (!mLoop || (got == 0 && justRewound)) {
      ended = true;  // a loop with no frames at all would spin: treat it as ended
      break;
    }
    if (mDecoder)
      mDecoder->Rewind();
    else
      mPosition = 0;
    justRewound = true;
  }
  for (int f = 0; f < filled; ++f) {
    float g = gain;
    if (mFadeFramesLeft >= 0) {
      if (mFadeFramesLeft == 0) {
        filled = f;
        break;
      }
      g *= float(mFadeFramesLeft) / float(mFadeFramesTotal);
      --mFadeFramesLeft;
    }
    for (int c = 0; c < channels; ++c) out[size_t(f) * channels + c] += mBuffer[size_t(f) * channels + c] * g;
  }
  if (mFadeFramesLeft == 0) {
    mDone = true;  // faded out: stopped, not ended
    return false;
  }
  if (ended) mDone = true;
  return ended && mFadeFramesLeft < 0;  // one that ran out while fading was stopped
}
