#pragma once
// Reads an Ogg file with a Theora video stream and decodes it one frame at a time. The
// file is read in blocks of 0x20000 bytes, only when the decoder needs more; streams of
// other codecs in the file are passed over.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineString.h"
#include "engine/TYuvBuffer.h"

class TTheoraDecoder {
 public:
  static constexpr size_t kBlockSize = 0x20000;
  // Pictures larger than this on either side are refused, so a damaged header cannot ask
  // for gigabytes of frame memory.
  static constexpr uint32_t kMaxPictureSide = 4096;
  // Bytes read in search of the next frame before the movie counts as ended: data after the
  // headers that holds no picture (or a stream of other codecs alone) ends the movie at
  // once instead of being read to its end in one update.
  static constexpr size_t kMaxBytesPerFrame = 32 * kBlockSize;

  struct Info {
    uint32_t encodedWidth = 0;
    uint32_t encodedHeight = 0;
    uint32_t pictureWidth = 0;
    uint32_t pictureHeight = 0;
    uint32_t offsetX = 0;
    uint32_t offsetY = 0;
    uint32_t fpsNumerator = 0;
    uint32_t fpsDenominator = 0;
    int pixelFormat = 0;  // TYuvPixelFormat
    long serialNumber = 0;
  };

  TTheoraDecoder();
  ~TTheoraDecoder();
  TTheoraDecoder(const TTheoraDecoder&) = delete;
  TTheoraDecoder& operator=(const TTheoraDecoder&) = delete;

  // Opens an asset file (engine file name) and reads the stream's three headers; gives the
  // frame rate, or 0 when the file is missing, holds no Theora stream or ends before its
  // headers. A decoder opens once.
  float OpenFile(const EngineString& name);
  // The same over bytes in memory (named in messages by "name").
  float OpenBytes(std::string bytes, const EngineString& name);

  // The next frame. When no packet was ready and the file is at its end, the buffer's luma
  // stride is 0: the movie is over. A frame without a picture (the stream has shown none
  // yet) has no luma plane. Null before a successful open.
  const TYuvBuffer* DecodeNextFrame();

  const Info& GetInfo() const { return m_info; }
  // Number of the frame last decoded, counted from 0 by the stream's granule positions;
  // -1 before the first.
  int64_t GetFrameNumber() const { return m_frameNumber; }
  bool IsOpen() const { return m_open; }
  // Bytes read from the file (or memory) so far.
  size_t GetBytesRead() const { return m_bytesRead; }
  // The milliseconds between frames for a frame rate (1 / (numerator / denominator)
  // seconds, truncated), or -1 when that does not fit in 32 signed bits.
  static int64_t FrameIntervalMs(uint32_t numerator, uint32_t denominator);

 private:
  struct Ogg;
  float ReadHeaders();
  // Reads the next block into the sync state; the number of bytes read (0 at the end).
  size_t ReadBlock();
  void Fail(const char* why);

  std::unique_ptr<Ogg> m_ogg;
  Info m_info;
  TYuvBuffer m_frame;
  EngineString m_name;
  int64_t m_frameNumber = -1;
  bool m_decoded = false;  // a picture has been decoded
  bool m_open = false;
  bool m_tried = false;
  size_t m_bytesRead = 0;
};
