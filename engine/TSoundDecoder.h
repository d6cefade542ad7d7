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
  // Null (with a message on stderr naming the file) when the file is missing or not Vorbis.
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

  int64_t GetSourceFrames() const { return mSourceFrames; }
  int GetSourceRate() const { return mSourceRate; }
  // Length in milliseconds, rounded up.
  uint32_t GetLengthMs() const;

 private:
  TSoundDecoder() = default;
  bool Refill();

  struct Vorbis;
  std::unique_ptr<Vorbis> mVorbis;
  _SDL_AudioStream* mStream = nullptr;
  int mOutChannels = 2;
  int mSourceChannels = 0;
  int mSourceRate = 0;
  int64_t mSourceFrames = 0;
  bool mEndOfFile = false;
  std::vector<float> mScratch;
};
