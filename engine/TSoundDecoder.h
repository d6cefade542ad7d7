#pragma once
// Engine-private: decodes an Ogg Vorbis file into interleaved float frames in the mixer's
// rate and channel count. One decoder per streamed instance, so any number of streams can
// play at once.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct _SDL_AudioStream;

class TSoundDecoder {
 public:
  // Null (with a message in the log naming the file) when the file is missing or not Vorbis.
  static std::unique_ptr<TSoundDecoder> Open(const std::filesystem::path& file, const char* assetName,
                                             int outRate, int outChannels);
  ~TSoundDecoder();
  TSoundDecoder(const TSoundDecoder&) = delete;
  TSoundDecoder& operator=(const TSoundDecoder&) = delete;

  // Fills up to "frames" frames; fewer only at the end of the file.
  int Read(float* out, int frames);
  // Back to the first frame (for loops).
  bool Rewind();
  // Decodes the rest of the file.
  std::vector<float> ReadAll();

  int64_t GetSourceFrames() const { return m_sourceFrames; }
  int GetSourceRate() const { return m_sourceRate; }
  // Length in milliseconds, rounded up.
  uint32_t GetLengthMs() const;

 private:
  TSoundDecoder() = default;
  bool Refill();

  struct Vorbis;
  std::unique_ptr<Vorbis> m_vorbis;
  _SDL_AudioStream* m_stream = nullptr;
  int m_outChannels = 2;
  int m_sourceChannels = 0;
  int m_sourceRate = 0;
  int64_t m_sourceFrames = 0;
  bool m_endOfFile = false;
  std::vector<float> m_scratch;
};
