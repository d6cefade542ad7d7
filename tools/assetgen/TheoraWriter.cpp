/*
 * Turns 32-bit pixel frames into 4:2:0 planes, compresses them with libtheora and stores the
 * packets as Ogg pages. Open has to succeed before the first AddFrame: it creates the encoder,
 * writes the header packets and sizes the planes that AddFrame refills for each frame. Both put
 * their packets into one Ogg stream, which WritePages drains into the file. The frame passed with
 * "last" set ends the stream, and Close tells whether the file took everything.
 */
#include "TheoraWriter.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <iostream>
#include <vector>

// Open can stop halfway, so the destructor frees just what exists: a null context was not
// allocated, and streamReady stands in for the null that a plain struct cannot have.
struct TheoraWriter::Encoder {
  th_enc_ctx* context = nullptr;
  ogg_stream_state stream{};
  bool streamReady = false;
  std::vector<uint8_t> y, u, v;
  ~Encoder() {
    if (context) th_encode_free(context);
    if (streamReady) ogg_stream_clear(&stream);
  }
};

TheoraWriter::TheoraWriter(int width, int height, int fps, int quality)
    : m_encoder(std::make_unique<Encoder>()),
      m_width(width),
      m_height(height),
      m_fps(fps),
      m_quality(quality) {}

// Defaulted here because unique_ptr needs the complete Encoder to delete it, and the header only
// declares that type.
TheoraWriter::~TheoraWriter() = default;

bool TheoraWriter::Open(const std::filesystem::path& file) {
  m_file = file;
  std::error_code ec;
  // The error code is not examined: if the folder is still missing, opening the file fails and
  // reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  m_out.open(file, std::ios::binary | std::ios::trunc);
  if (!m_out) {
    std::cerr << "assetgen: cannot write " << file << "\n";
    return false;
  }
  th_info info;
  th_info_init(&info);
  info.frame_width = unsigned(m_width);
  info.frame_height = unsigned(m_height);
  info.pic_width = unsigned(m_width);
  info.pic_height = unsigned(m_height);
  info.pic_x = 0;
  info.pic_y = 0;
  info.fps_numerator = unsigned(m_fps);
  info.fps_denominator = 1;
  info.aspect_numerator = 1;
  info.aspect_denominator = 1;
  info.colorspace = TH_CS_UNSPECIFIED;
  info.pixel_fmt = TH_PF_420;
  info.target_bitrate = 0;
  info.quality = m_quality;
  // The low 6 bits of a granule position count the frames since the last keyframe, so keyframes
  // are at most 64 frames apart.
  info.keyframe_granule_shift = 6;
  Encoder& e = *m_encoder;
  e.context = th_encode_alloc(&info);
  th_info_clear(&info);
  if (!e.context) {
    std::cerr << "assetgen: the Theora encoder refused its settings for " << file << "\n";
    return false;
  }
  // The fastest encoding: the demo movies are painted on every build.
  int speed = 0;
  if (th_encode_ctl(e.context, TH_ENCCTL_GET_SPLEVEL_MAX, &speed, sizeof speed) == 0)
    th_encode_ctl(e.context, TH_ENCCTL_SET_SPLEVEL, &speed, sizeof speed);
  ogg_stream_init(&e.stream, 0x7e0a);  // a fixed serial number keeps the output reproducible
  e.streamReady = true;

  th_comment comment;
  th_comment_init(&comment);
  char tag[] = "ENCODER";
  char value[] = "pelmora_assetgen";
  th_comment_add_tag(&comment, tag, value);
  ogg_packet packet;
  bool first = true;
  while (th_encode_flushheader(e.context, &comment, &packet) > 0) {
    ogg_stream_packetin(&e.stream, &packet);
    // The identification header has a page of its own, the first of the file.
    if (first && !WritePages(true)) {
      th_comment_clear(&comment);
      return false;
    }
    first = false;
  }
  th_comment_clear(&comment);
  e.y.resize(size_t(m_width) * m_height);
  e.u.resize(size_t(m_width / 2) * (m_height / 2));
  e.v.resize(e.u.size());
  // Flushes the remaining headers so that the first video packet begins on a new page, as Theora
  // in Ogg requires.
  return WritePages(true);
}

// With flush, even a partly filled page goes out; without it, libogg holds packets back until a
// page is worth writing. A page points into the stream's own memory, so it is written before the
// next one is requested.
bool TheoraWriter::WritePages(bool flush) {
  ogg_page page;
  Encoder& e = *m_encoder;
  while (flush ? ogg_stream_flush(&e.stream, &page) : ogg_stream_pageout(&e.stream, &page)) {
    m_out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    m_out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
  if (!m_out) std::cerr << "assetgen: cannot write " << m_file << "\n";
  return bool(m_out);
}

bool TheoraWriter::AddFrame(const uint8_t* argb, int stride, bool last) {
  Encoder& e = *m_encoder;
  if (!e.context) return false;
  const int cw = m_width / 2;
  auto pixel = [&](int x, int y) {
    return *reinterpret_cast<const uint32_t*>(argb + size_t(y) * stride + x * 4);
  };
  for (int y = 0; y < m_height; y += 2) {
    for (int x = 0; x < m_width; x += 2) {
      int sumR = 0, sumG = 0, sumB = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          // Alpha, the top byte, is dropped without blending, hence the need for opaque frames.
          const uint32_t p = pixel(x + dx, y + dy);
          const int r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
          // BT.601, studio range: black is 16, white 235.
          const int luma = (66 * r + 129 * g + 25 * b + 128) / 256 + 16;
          // White gives (220 * 255 + 128) / 256 + 16 = 219 + 16 = 235, and black gives 0 + 16 =
          // 16.
          e.y[size_t(y + dy) * m_width + x + dx] = uint8_t(std::clamp(luma, 16, 235));
          sumR += r, sumG += g, sumB += b;
        }
      }
      const int r = sumR / 4, g = sumG / 4, b = sumB / 4;
      // One chroma pair serves the 2 x 2 block, taken from its average colour. The weights in each
      // formula add up to zero, so any grey gives 128; pure blue gives a cb of 112 + 128 = 240.
      const int cb = (-38 * r - 74 * g + 112 * b + 128) / 256 + 128;
      const int cr = (112 * r - 94 * g - 18 * b + 128) / 256 + 128;
      e.u[size_t(y / 2) * cw + x / 2] = uint8_t(std::clamp(cb, 16, 240));
      e.v[size_t(y / 2) * cw + x / 2] = uint8_t(std::clamp(cr, 16, 240));
    }
  }
  th_ycbcr_buffer planes;
  planes[0] = {m_width, m_height, m_width, e.y.data()};
  planes[1] = {cw, m_height / 2, cw, e.u.data()};
  planes[2] = {cw, m_height / 2, cw, e.v.data()};
  if (th_encode_ycbcr_in(e.context, planes) != 0) {
    std::cerr << "assetgen: the Theora encoder refused a frame of " << m_file << "\n";
    return false;
  }
  ogg_packet packet;
  while (th_encode_packetout(e.context, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&e.stream, &packet);
  // The last frame forces out the partly filled page, which carries the end-of-stream mark.
  return WritePages(last);
}

// Closing writes out buffered data, so a full disk may show up only here. The fail state also
// persists from earlier writes.
bool TheoraWriter::Close() {
  m_out.close();
  return !m_out.fail();
}
