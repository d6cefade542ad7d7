#pragma once
// A sound asset: a file name with options, for example "audio/sfx/fit.ogg?group=0,inmemory".
// "group=N" picks the volume group (0 when absent); "inmemory" decodes the whole file once,
// otherwise each instance streams from the file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/EngineString.h"

class TSoundInstance;
class TSoundCallBack;

class TSound : public std::enable_shared_from_this<TSound> {
 public:
  // Null when the sound manager does not exist or the file is missing or unreadable
  // (with a message in the log naming the file).
  static std::shared_ptr<TSound> Get(const EngineString& assetName);

  // Splits an asset name into its file name and options; unknown options are ignored.
  static void ParseAssetName(const EngineString& assetName, EngineString& fileName, int& group,
                             bool& inMemory);

  // Starts a new instance; "start" is the position in seconds to begin at. For a sound that
  // does not loop, "callBack" (not owned) hears of its end on the main thread.
  std::shared_ptr<TSoundInstance> Play(bool loop, float start = 0.0f, TSoundCallBack* callBack = nullptr);

  const EngineString& GetAssetName() const { return m_assetName; }
  const EngineString& GetFileName() const { return m_fileName; }
  int GetGroup() const { return m_group; }
  bool IsStreamed() const { return !m_inMemory; }
  uint32_t GetLengthMs() const { return m_lengthMs; }

  TSound(const TSound&) = delete;
  TSound& operator=(const TSound&) = delete;
  ~TSound();

 private:
  friend class TSoundInstance;
  TSound() = default;

  EngineString m_assetName;
  EngineString m_fileName;
  std::filesystem::path m_path;
  int m_group = 0;
  bool m_inMemory = false;
  uint32_t m_lengthMs = 0;
  std::vector<float> m_samples;  // interleaved, mixer rate and channels; in-memory sounds only
};
