#include "engine/TTheoraDecoder.h"

#include <ogg/ogg.h>
#include <theora/theora.h>

#include <algorithm>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/TFile.h"

struct TTheoraDecoder::Ogg {
  ogg_sync_state sync;
  ogg_page page;
  ogg_packet packet;
  ogg_stream_state stream;
  theora_info info;
  theora_comment comment;
  theora_state state;
  yuv_buffer yuv;
  TFile file;
  std::string memory;
  size_t memoryPosition = 0;
  bool fromMemory = false;
  bool syncReady = false;
  bool infoReady = false;
  bool streamReady = false;
  bool decoderReady = false;

  Ogg() {
    std::memset(&sync, 0, sizeof sync);
    std::memset(&page, 0, sizeof page);
    std::memset(&packet, 0, sizeof packet);
    std::memset(&stream, 0, sizeof stream);
    std::memset(&info, 0, sizeof info);
    std::memset(&comment, 0, sizeof comment);
    std::memset(&state, 0, sizeof state);
    std::memset(&yuv, 0, sizeof yuv);
  }
  ~Ogg() {
    // In the reverse order of their set-up, each only when it was set up.
    if (streamReady) ogg_stream_clear(&stream);
    if (decoderReady) theora_clear(&state);
    if (infoReady) {
      theora_comment_clear(&comment);
      theora_info_clear(&info);
    }
    if (syncReady) ogg_sync_clear(&sync);
    file.Close();
  }
  // Gives every complete page read so far to the Theora stream.
  void QueuePages() {
    // A page after bytes that are no page is found too (the sync skips them first).
    int got = 0;
    while ((got = ogg_sync_pageout(&sync, &page)) != 0)
      if (got > 0) ogg_stream_pagein(&stream, &page);
  }
};

TTheoraDecoder::TTheoraDecoder() : m_ogg(std::make_unique<Ogg>()) {}

TTheoraDecoder::~TTheoraDecoder() = default;

void TTheoraDecoder::Fail(const char* why) { EngineLog::Writef("movie: '%s' %s", m_name.c_str(), why); }

float TTheoraDecoder::OpenFile(const EngineString& name) {
  if (m_tried) return 0.0f;
  m_tried = true;
  m_name = name;
  if (!m_ogg->file.Open(name, TFile::kRead)) {
    Fail("cannot be opened");
    return 0.0f;
  }
  return ReadHeaders();
}

float TTheoraDecoder::OpenBytes(std::string bytes, const EngineString& name) {
  if (m_tried) return 0.0f;
  m_tried = true;
  m_name = name;
  m_ogg->memory = std::move(bytes);
  m_ogg->fromMemory = true;
  return ReadHeaders();
}

size_t TTheoraDecoder::ReadBlock() {
  Ogg& o = *m_ogg;
  char* buffer = ogg_sync_buffer(&o.sync, long(kBlockSize));
  if (!buffer) return 0;
  size_t got = 0;
  if (o.fromMemory) {
    got = std::min(kBlockSize, o.memory.size() - o.memoryPosition);
    std::memcpy(buffer, o.memory.data() + o.memoryPosition, got);
    o.memoryPosition += got;
  } else {
    got = o.file.Read(buffer, kBlockSize);
  }
  ogg_sync_wrote(&o.sync, long(got));
  m_bytesRead += got;
  return got;
}

int64_t TTheoraDecoder::FrameIntervalMs(uint32_t numerator, uint32_t denominator) {
  if (numerator == 0 || denominator == 0) return -1;
  const double interval = (1.0 / (double(numerator) / double(denominator))) * 1000.0;
  return interval < 2147483648.0 ? int64_t(interval) : -1;
}

float TTheoraDecoder::ReadHeaders() {
  Ogg& o = *m_ogg;
  ogg_sync_init(&o.sync);
  o.syncReady = true;
  theora_info_init(&o.info);
  theora_comment_init(&o.comment);
  o.infoReady = true;

  // The beginning-of-stream pages come first; the first stream whose first packet is a
  // Theora header is the video.
  int headers = 0;
  bool searching = true;
  while (searching) {
    // The headers stand at the start: a file without them is not read to its end.
    if (m_bytesRead >= kMaxBytesPerFrame || ReadBlock() == 0) break;
    while (ogg_sync_pageout(&o.sync, &o.page) > 0) {
      if (!ogg_page_bos(&o.page)) {
        if (o.streamReady) ogg_stream_pagein(&o.stream, &o.page);
        searching = false;
        break;
      }
      ogg_stream_state test;
      ogg_stream_init(&test, ogg_page_serialno(&o.page));
      ogg_stream_pagein(&test, &o.page);
      ogg_packet first;
      const bool gotPacket = ogg_stream_packetout(&test, &first) == 1;
      if (!o.streamReady && gotPacket && theora_decode_header(&o.info, &o.comment, &first) >= 0) {
        std::memcpy(&o.stream, &test, sizeof test);
        o.streamReady = true;
        headers = 1;
      } else {
        ogg_stream_clear(&test);
      }
    }
  }
  if (!o.streamReady) {
    Fail("holds no Theora video stream");
    return 0.0f;
  }

  // The comment and set-up headers follow in the video stream's next packets.
  while (headers < 3) {
    int got = 0;
    while (headers < 3 && (got = ogg_stream_packetout(&o.stream, &o.packet)) != 0) {
      if (got < 0 || theora_decode_header(&o.info, &o.comment, &o.packet) < 0) {
        Fail("has a damaged Theora header");
        return 0.0f;
      }
      ++headers;
    }
    if (ogg_sync_pageout(&o.sync, &o.page) > 0) {
      ogg_stream_pagein(&o.stream, &o.page);
    } else if (headers < 3 && (m_bytesRead >= kMaxBytesPerFrame || ReadBlock() == 0)) {
      if (m_bytesRead >= kMaxBytesPerFrame)
        EngineLog::Writef("movie: '%s' has no whole Theora headers in its first %zu KB", m_name.c_str(),
                          kMaxBytesPerFrame / 1024);
      else
        Fail("ends before its Theora headers");
      return 0.0f;
    }
  }

  m_info.encodedWidth = o.info.width;
  m_info.encodedHeight = o.info.height;
  m_info.pictureWidth = o.info.frame_width;
  m_info.pictureHeight = o.info.frame_height;
  m_info.offsetX = o.info.offset_x;
  m_info.offsetY = o.info.offset_y;
  m_info.fpsNumerator = o.info.fps_numerator;
  m_info.fpsDenominator = o.info.fps_denominator;
  m_info.pixelFormat = int(o.info.pixelformat);
  m_info.serialNumber = o.stream.serialno;
  if (m_info.fpsNumerator == 0 || m_info.fpsDenominator == 0) {
    Fail("has a frame rate of 0");
    return 0.0f;
  }
  // The player counts the milliseconds of a frame in 32 bits.
  if (FrameIntervalMs(m_info.fpsNumerator, m_info.fpsDenominator) < 0) {
    EngineLog::Writef("movie: '%s' has a frame rate of %u/%u frames a second, too slow to be played",
                      m_name.c_str(), m_info.fpsNumerator, m_info.fpsDenominator);
    return 0.0f;
  }
  if (m_info.pictureWidth == 0 || m_info.pictureHeight == 0 || m_info.pictureWidth > kMaxPictureSide ||
      m_info.pictureHeight > kMaxPictureSide || m_info.encodedWidth > kMaxPictureSide + 16 ||
      m_info.encodedHeight > kMaxPictureSide + 16 || m_info.pictureWidth > m_info.encodedWidth ||
      m_info.pictureHeight > m_info.encodedHeight) {
    EngineLog::Writef("movie: '%s' has a picture of %ux%u in a frame of %ux%u; at most %ux%u is played",
                      m_name.c_str(), m_info.pictureWidth, m_info.pictureHeight, m_info.encodedWidth,
                      m_info.encodedHeight, kMaxPictureSide, kMaxPictureSide);
    return 0.0f;
  }
  if (theora_decode_init(&o.state, &o.info) != 0) {
    Fail("cannot start the Theora decoder");
    return 0.0f;
  }
  o.decoderReady = true;

  const double fps = double(m_info.fpsNumerator) / double(m_info.fpsDenominator);
  EngineLog::Detailf(
      "Ogg logical stream %lx is Theora %dx%d %.02f fps video\nEncoded frame content is %dx%d with %dx%d "
      "offset\n",
      m_info.serialNumber, int(m_info.encodedWidth), int(m_info.encodedHeight), fps, int(m_info.pictureWidth),
      int(m_info.pictureHeight), int(m_info.offsetX), int(m_info.offsetY));
  o.QueuePages();
  m_open = true;
  return float(fps);
}

const TYuvBuffer* TTheoraDecoder::DecodeNextFrame() {
  if (!m_open) return nullptr;
  Ogg& o = *m_ogg;
  // Reads blocks until a packet is ready, so that a block boundary never shows a frame
  // twice; the end of the file ends the movie, and so do kMaxBytesPerFrame bytes without a
  // packet of the video.
  const size_t start = m_bytesRead;
  for (;;) {
    const int got = ogg_stream_packetout(&o.stream, &o.packet);
    if (got < 0) continue;  // a gap in the data: the stream goes on after it
    if (got > 0) break;
    if (m_bytesRead - start >= kMaxBytesPerFrame) {
      EngineLog::Writef("movie: '%s' holds no further picture in the next %zu KB; it ends there",
                        m_name.c_str(), kMaxBytesPerFrame / 1024);
      m_frame.yStride = 0;
      return &m_frame;
    }
    if (ReadBlock() == 0) {
      m_frame.yStride = 0;
      return &m_frame;
    }
    o.QueuePages();
  }
  if (theora_decode_packetin(&o.state, &o.packet) == 0) {
    m_frameNumber = int64_t(theora_granule_frame(&o.state, o.state.granulepos));
    // An empty packet repeats the frame before it: it decodes no picture of its own.
    if (o.packet.bytes > 0) m_decoded = true;
  }
  // Until a picture has been decoded the decoder's frame buffer points nowhere.
  if (!m_decoded || theora_decode_YUVout(&o.state, &o.yuv) != 0) {
    m_frame = TYuvBuffer();
    m_frame.yStride = 1;  // not the end: this frame has no picture
    return &m_frame;
  }
  m_frame.yWidth = o.yuv.y_width;
  m_frame.yHeight = o.yuv.y_height;
  m_frame.yStride = o.yuv.y_stride;
  m_frame.uvWidth = o.yuv.uv_width;
  m_frame.uvHeight = o.yuv.uv_height;
  m_frame.uvStride = o.yuv.uv_stride;
  m_frame.y = o.yuv.y;
  m_frame.u = o.yuv.u;
  m_frame.v = o.yuv.v;
  return &m_frame;
}
