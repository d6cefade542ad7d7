/*
 * Produces the audio of one playing copy. Mix gathers frames through ReadFrames, going back to the
 * start for loops, then adds them to the output with gain and fade applied. Stop goes through the
 * sound manager, whose lock also covers the fade counters Mix uses.
 */
#include "engine/TSoundInstance.h"

#include <algorithm>

#include "engine/TSound.h"
#include "engine/TSoundDecoder.h"
#include "engine/TSoundManager.h"

TSoundInstance::TSoundInstance(std::shared_ptr<TSound> sound, bool loop)
    : m_sound(std::move(sound)), m_loop(loop) {}

// Defined here because the decoder's unique_ptr needs the complete type to delete it.
TSoundInstance::~TSoundInstance() = default;

const EngineString& TSoundInstance::GetAssetName() const { return m_sound->GetAssetName(); }

int TSoundInstance::GetGroup() const { return m_sound->GetGroup(); }

void TSoundInstance::Stop(float fadeSeconds) {
  if (TSoundManager* manager = TSoundManager::Get())
    manager->Stop(this, fadeSeconds);
  else
    m_done = true;
}

int TSoundInstance::ReadFrames(float* out, int frames, int channels) {
  if (m_decoder) return m_decoder->Read(out, frames);
  const size_t total = m_sound->m_samples.size() / size_t(channels);
  // The inner min keeps the unsigned subtraction from wrapping. With 1000 frames in all and
  // position 900, a request for 512 gets 100.
  const size_t count = std::min(size_t(frames), total - std::min(m_position, total));
  std::copy_n(m_sound->m_samples.begin() + long(m_position * size_t(channels)), count * size_t(channels),
              out);
  m_position += count;
  return int(count);
}

bool TSoundInstance::Mix(float* out, int frames, int channels, float gain) {
  m_buffer.resize(size_t(frames) * size_t(channels));
  int filled = 0;
  bool ended = false;
  bool justRewound = false;
  // A short loop may go round several times in one call: 300 frames fill 1024 as 300, 300, 300 and
  // 124.
  while (filled < frames) {
    int got = ReadFrames(m_buffer.data() + size_t(filled) * channels, frames - filled, channels);
    filled += got;
    if (filled >= frames) break;
    if (!m_loop || (got == 0 && justRewound)) {
      ended = true;  // a loop with no frames at all would spin: treat it as ended
      break;
    }
    if (m_decoder)
      m_decoder->Rewind();
    else
      m_position = 0;
    justRewound = true;
  }
  for (int f = 0; f < filled; ++f) {
    float g = gain;
    if (m_fadeFramesLeft >= 0) {
      if (m_fadeFramesLeft == 0) {
        filled = f;
        break;
      }
      // A straight ramp per frame: a fade of 4 frames scales by 1, 0.75, 0.5 and 0.25.
      g *= float(m_fadeFramesLeft) / float(m_fadeFramesTotal);
      --m_fadeFramesLeft;
    }
    for (int c = 0; c < channels; ++c)
      out[size_t(f) * channels + c] += m_buffer[size_t(f) * channels + c] * g;
  }
  // Also catches a fade that used its last step on the block's final frame.
  if (m_fadeFramesLeft == 0) {
    m_done = true;  // faded out: stopped, not ended
    return false;
  }
  if (ended) m_done = true;
  return ended && m_fadeFramesLeft < 0;  // one that ran out while fading was stopped
}
