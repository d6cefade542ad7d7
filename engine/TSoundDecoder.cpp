/*
 * Decodes Ogg Vorbis through vorbisfile and passes the frames through an SDL audio stream, which
 * converts them to the rate and channel count given to Open. Read takes converted frames from the
 * stream and calls Refill whenever it holds too few. Refill sets m_endOfFile once the source is
 * over, and only Rewind clears it, so a loop must rewind before it reads on.
 */
#include "engine/TSoundDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>

#include "engine/EngineLog.h"

// The flag keeps ov_clear away from a file structure that was never opened, as when Open fails
// halfway.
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
  decoder->m_vorbis = std::make_unique<Vorbis>();
  // On success vorbisfile owns the handle and closes it in ov_clear.
  if (ov_open_callbacks(handle, &decoder->m_vorbis->file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    // After a failed open the handle is still ours, and since open stays false the destructor does
    // not touch it.
    std::fclose(handle);
    EngineLog::Write(std::string("sound: \"") + assetName + "\" is not an Ogg Vorbis file");
    return nullptr;
  }
  decoder->m_vorbis->open = true;
  vorbis_info* info = ov_info(&decoder->m_vorbis->file, -1);
  if (info == nullptr || info->channels < 1 || info->rate < 1) {
    EngineLog::Write(std::string("sound: \"") + assetName + "\" has no audio stream");
    return nullptr;
  }
  decoder->m_sourceChannels = info->channels;
  decoder->m_sourceRate = int(info->rate);
  // A chained file plays its links one after the other through one converter, so every
  // link must have the first one's layout.
  for (long link = 1; link < ov_streams(&decoder->m_vorbis->file); ++link) {
    const vorbis_info* other = ov_info(&decoder->m_vorbis->file, int(link));
    if (other == nullptr || other->channels != info->channels || other->rate != info->rate) {
      EngineLog::Write(std::string("sound: \"") + assetName + "\" joins streams of different formats");
      return nullptr;
    }
  }
  // The total covers all links. It is negative when the file cannot be seeked; the length then
  // counts as 0.
  ogg_int64_t total = ov_pcm_total(&decoder->m_vorbis->file, -1);
  decoder->m_sourceFrames = total > 0 ? int64_t(total) : 0;
  decoder->m_outChannels = outChannels;
  decoder->m_stream = SDL_NewAudioStream(AUDIO_F32SYS, Uint8(decoder->m_sourceChannels),
                                         decoder->m_sourceRate, AUDIO_F32SYS, Uint8(outChannels), outRate);
  if (decoder->m_stream == nullptr) {
    EngineLog::Write(std::string("sound: cannot convert \"") + assetName + "\": " + SDL_GetError());
    return nullptr;
  }
  return decoder;
}

TSoundDecoder::~TSoundDecoder() {
  if (m_stream != nullptr) SDL_FreeAudioStream(m_stream);
}

uint32_t TSoundDecoder::GetLengthMs() const {
  if (m_sourceRate <= 0) return 0;
  return uint32_t((m_sourceFrames * 1000 + m_sourceRate - 1) / m_sourceRate);
}

// True means "ask again", not that frames arrived: a gap in the data adds none. False means no
// more will come, and the converter has been flushed.
bool TSoundDecoder::Refill() {
  if (m_endOfFile) return false;
  float** channels = nullptr;
  int section = 0;
  long frames = ov_read_float(&m_vorbis->file, &channels, 1024, &section);
  if (frames == OV_HOLE) return true;  // a gap in the data: go on with what follows
  if (frames <= 0) {
    // End of file or a broken stream: either way the sound is over.
    m_endOfFile = true;
    // The converter holds back some input while resampling; flushing releases it, or the sound
    // would lose its tail.
    SDL_AudioStreamFlush(m_stream);
    return false;
  }
  const vorbis_info* info = ov_info(&m_vorbis->file, section);
  if (info == nullptr || info->channels != m_sourceChannels) {
    // Not the layout the converter was made for: end here rather than misread it.
    m_endOfFile = true;
    SDL_AudioStreamFlush(m_stream);
    return false;
  }
  m_scratch.resize(size_t(frames) * size_t(m_sourceChannels));
  // Vorbisfile gives one array per channel, the converter wants them interleaved: in stereo, frame
  // 2 of channel 1 lands at index 5.
  for (long f = 0; f < frames; ++f)
    for (int c = 0; c < m_sourceChannels; ++c) m_scratch[size_t(f) * m_sourceChannels + c] = channels[c][f];
  SDL_AudioStreamPut(m_stream, m_scratch.data(), int(m_scratch.size() * sizeof(float)));
  return true;
}

int TSoundDecoder::Read(float* out, int frames) {
  const int frameBytes = int(sizeof(float)) * m_outChannels;
  const int wanted = frames * frameBytes;
  // Counted in converted bytes, since resampling changes the number of frames: 512 stereo frames
  // are 4096 bytes. One Refill may not be enough, so it repeats until there is enough or the
  // source is over.
  while (SDL_AudioStreamAvailable(m_stream) < wanted && Refill()) {
  }
  int got = SDL_AudioStreamGet(m_stream, out, wanted);
  // An error from SDL is negative and becomes 0, which callers take as the end.
  return got > 0 ? got / frameBytes : 0;
}

bool TSoundDecoder::Rewind() {
  // Drops converted frames not yet read, so that none from before the seek are heard after it. The
  // end flag must go too, or Refill would keep refusing.
  SDL_AudioStreamClear(m_stream);
  m_endOfFile = false;
  return ov_pcm_seek(&m_vorbis->file, 0) == 0;
}

std::vector<float> TSoundDecoder::ReadAll() {
  std::vector<float> all;
  std::vector<float> block(size_t(4096) * m_outChannels);
  for (;;) {
    int got = Read(block.data(), 4096);
    if (got <= 0) break;
    // The last block is usually short, so only its filled part is kept.
    all.insert(all.end(), block.begin(), block.begin() + size_t(got) * m_outChannels);
  }
  return all;
}
