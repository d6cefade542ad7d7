/*
 * Turns an asset name into a sound and starts playing copies of it. Get splits the name, opens a
 * decoder to check the file and learn its length, and keeps decoded samples only for in-memory
 * sounds. Play gives an instance its own decoder or a position in those shared samples, then hands
 * it to the sound manager. The manager must exist first, as its rate and channel count shape the
 * decoded data.
 */
#include "engine/TSound.h"

#include <algorithm>

#include "engine/TFile.h"
#include "engine/TSoundDecoder.h"
#include "engine/TSoundInstance.h"
#include "engine/TSoundManager.h"

TSound::~TSound() = default;

void TSound::ParseAssetName(const EngineString& assetName, EngineString& fileName, int& group,
                            bool& inMemory) {
  group = 0;
  inMemory = false;
  const int mark = assetName.FindChar('?', EngineString::kBackwards);
  if (mark < 0) {
    fileName = assetName;
    return;
  }
  fileName = assetName.SubString(0, mark);
  const std::string options = assetName.SubString(mark + 1).ToStd();
  size_t begin = 0;
  // For "group=3,inmemory" (16 characters) begin goes 0, 8, 17 and the loop ends. An empty option,
  // as after a trailing comma, matches nothing.
  while (begin <= options.size()) {
    size_t end = options.find(',', begin);
    if (end == std::string::npos) end = options.size();
    const std::string option = options.substr(begin, end - begin);
    if (option == "inmemory") {
      inMemory = true;
    } else if (option.rfind("group=", 0) == 0) {
      const int value = EngineString(option.substr(6)).ToInt();
      // MixInto indexes the group volumes with this number, so it must lie in 0 to 15: group=20
      // becomes 15.
      group = std::clamp(value, 0, TSoundManager::kGroupCount - 1);
    }
    begin = end + 1;
  }
}

std::shared_ptr<TSound> TSound::Get(const EngineString& assetName) {
  TSoundManager* manager = TSoundManager::Get();
  if (manager == nullptr) return nullptr;
  std::shared_ptr<TSound> sound(new TSound());
  sound->m_assetName = assetName;
  ParseAssetName(assetName, sound->m_fileName, sound->m_group, sound->m_inMemory);
  sound->m_path = TFile::ResolveAssetPath(sound->m_fileName);
  auto decoder = TSoundDecoder::Open(sound->m_path, sound->m_fileName.c_str(), manager->GetRate(),
                                     manager->GetChannels());
  if (!decoder) return nullptr;
  if (sound->m_inMemory) {
    sound->m_samples = decoder->ReadAll();
    const size_t frames = sound->m_samples.size() / size_t(manager->GetChannels());
    // Rounded up, so a started millisecond counts: 44101 frames at 44100 give 1001 ms.
    sound->m_lengthMs =
        uint32_t((frames * 1000 + size_t(manager->GetRate()) - 1) / size_t(manager->GetRate()));
  } else {
    sound->m_lengthMs = decoder->GetLengthMs();
  }
  return sound;
}

std::shared_ptr<TSoundInstance> TSound::Play(bool loop, float start, TSoundCallBack* callBack) {
  TSoundManager* manager = TSoundManager::Get();
  if (manager == nullptr) return nullptr;
  std::shared_ptr<TSoundInstance> instance(new TSoundInstance(shared_from_this(), loop));
  const int rate = manager->GetRate();
  const int channels = manager->GetChannels();
  // Within the sound (a NaN counts as 0), so the conversions below stay in range.
  if (!(start > 0.0f)) start = 0.0f;
  start = std::min(start, float(m_lengthMs) / 1000.0f);
  const uint32_t startMs = std::min(uint32_t(start * 1000.0f), m_lengthMs);
  if (!m_inMemory) {
    instance->m_decoder = TSoundDecoder::Open(m_path, m_fileName.c_str(), rate, channels);
    if (!instance->m_decoder) return nullptr;
    // Skip to the start position; whole blocks are cheap to throw away for short offsets.
    size_t skip = size_t(double(start) * rate);
    std::vector<float> scratch(size_t(1024) * channels);
    while (skip > 0) {
      int got = instance->m_decoder->Read(scratch.data(), int(std::min<size_t>(skip, 1024)));
      // The decoder can run out before the offset is reached; without this the loop would spin.
      if (got <= 0) break;
      skip -= size_t(got);
    }
  } else {
    instance->m_position = std::min(size_t(double(start) * rate), m_samples.size() / size_t(channels));
  }
  // What is left to play, for the clocked end: a 3000 ms sound begun at 1 second is due 2000 ms
  // after Start.
  instance->m_lengthMs = m_lengthMs > startMs ? m_lengthMs - startMs : 0;
  instance->SetCallBack(loop ? nullptr : callBack);
  // Comes last, because from here on the audio thread may mix the instance.
  manager->Start(instance);
  return instance;
}
