#include "engine/TSoundDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>

#include "engine/EngineLog.h"

struct TSoundDecoder::Vorbis {
  OggVorbis_File file;
  bool open = false;
  ~Vorbis() {
    if (open) ov_clear(&file);
  }
};

std::unique_ptr<TSoundDecoder> TSoundDecoder::Open(const std::filesystem::path& file, const char* assetName,
                                                   int outRate, int outChannels) {
  FILE* handle = file.empty() ? nullptr : std::fopen(file.c_str(), "rb");
  if (handle == nullptr) {
    EngineLog::Write(std::string("sound: cannot open \"") + assetName + "\"");
    return nullptr;
  }
  std::unique_ptr<TSoundDecoder> decoder(new TSoundDecoder());
  decoder->mVorbis = std::make_unique<Vorbis>();
  // On success vorbisfile owns the handle and closes it in ov_clear.
  if (ov_open_callbacks(handle, &decoder->mVorbis->file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    std::fclose(handle);
    EngineLog::Write(std::string("sound: \"") + assetName + "\" is not an Ogg Vorbis file");
    return nullptr;
  }
  decoder->mVorbis->open = true;
  vorbis_info* info = ov_info(&decoder->mVorbis->file, -1);
  if (info == nullptr || info->channels < 1 || info->rate < 1) {
    EngineLog::Write(std::string("sound: \"") + assetName + "\" has no audio stream");
    return nullptr;
  }
  decoder->mSourceChannels = info->channels;
  decoder->mSourceRate = int(info->rate);
  // A chained file plays its links one after the other through one converter, so every
  // link must have the first one's layout.
  for (long link = 1; link < ov_streams(&decoder->mVorbis->file); ++link) {
    const vorbis_info* other = ov_info(&decoder->mVorbis->file, int(link));
    if (other == nullptr || other->channels != info->channels || other->rate != info->rate) {
      EngineLog::Write(std::string("sound: \"") + assetName + "\" joins streams of different formats");
      return nullptr;
    }
  }
  ogg_int64_t total = ov_pcm_total(&decoder->mVorbis->file, -1);
  decoder->mSourceFrames = total > 0 ? int64_t(total) : 0;
  decoder->mOutChannels = outChannels;
  decoder->mStream = SDL_NewAudioStream(AUDIO_F32SYS, Uint8(decoder->mSourceChannels), decoder->mSourceRate,
                                        AUDIO_F32SYS, Uint8(outChannels), outRate);
  if (decoder->mStream == nullptr) {
    EngineLog::Write(std::string("sound: cannot convert \"") + assetName + "\": " + SDL_GetError());
    return nullptr;
  }
  return decoder;
}

TSoundDecoder::~TSoundDecoder() {
  if (mStream != nullptr) SDL_FreeAudioStream(mStream);
}

uint32_t TSoundDecoder::GetLengthMs() const {
  if (mSourceRate <= 0) return 0;
  return uint32_t((mSourceFrames * 1000 + mSourceRate - 1) / mSourceRate);
}

bool TSoundDecoder::Refill() {
  if (mEndOfFile) return false;
  float** channels = nullptr;
  int section = 0;
  long frames = ov_read_float(&mVorbis->file, &channels, 1024, &section);
  if (frames == OV_HOLE) return true;  // a gap in the data: go on with what follows
  if (frames <= 0) {
    // End of file or a broken stream: either way the sound is over.
    mEndOfFile = true;
    SDL_AudioStreamFlush(mStream);
    return false;
  }
  const vorbis_info* info = ov_info(&mVorbis->file, section);
  if (info == nullptr || info->channels != mSourceChannels) {
    // Not the layout the converter was made for: end here rather than misread it.
    mEndOfFile = true;
    SDL_AudioStreamFlush(mStream);
    return false;
  }
  mScratch.resize(size_t(frames) * size_t(mSourceChannels));
  for (long f = 0; f < frames; ++f)
    for (int c = 0; c < mSourceChannels; ++c) mScratch[size_t(f) * mSourceChannels + c] = channels[c][f];
  SDL_AudioStreamPut(mStream, mScratch.data(), int(mScratch.size() * sizeof(float)));
  return true;
}

int TSoundDecoder::Read(float* out, int frames) {
  const int frameBytes = int(sizeof(float)) * mOutChannels;
  const int wanted = frames * frameBytes;
  while (SDL_AudioStreamAvailable(mStream) < wanted && Refill()) {
  }
  int got = SDL_AudioStreamGet(mStream, out, wanted);
  return got > 0 ? got / frameBytes : 0;
}

bool TSoundDecoder::Rewind() {
  SDL_AudioStreamClear(mStream);
  mEndOfFile = false;
  return ov_pcm_seek(&mVorbis->file, 0) == 0;
}

std::vector<float> TSoundDecoder::ReadAll() {
  std::vector<float> all;
  std::vector<float> block(size_t(4096) * mOutChannels);
  for (;;) {
    int got = Read(block.data(), 4096);
    if (got <= 0) break;
    all.insert(all.end(), block.begin(), block.begin() + size_t(got) * mOutChannels);
  }
  return all;
}
