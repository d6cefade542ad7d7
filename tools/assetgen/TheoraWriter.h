#pragma once
// Writes an Ogg Theora movie from frames painted as 32-bit pixels (Cairo's ARGB32, opaque),
// converting them to 4:2:0 BT.601 studio-range planes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

class TheoraWriter {
 public:
  // Width and height must be multiples of 16. Quality 0 to 63.
  TheoraWriter(int width, int height, int fps, int quality);
  ~TheoraWriter();
  TheoraWriter(const TheoraWriter&) = delete;
  TheoraWriter& operator=(const TheoraWriter&) = delete;

  bool Open(const std::filesystem::path& file);
  // One frame: rows "stride" bytes apart, each pixel a native-endian 0xAARRGGBB word.
  // The last frame is marked as such so that the stream ends with it.
  bool AddFrame(const uint8_t* argb, int stride, bool last);
  bool Close();

 private:
  struct Encoder;
  bool WritePages(bool flush);

  std::unique_ptr<Encoder> m_encoder;
  std::filesystem::path m_file;
  std::ofstream m_out;
  int m_width;
  int m_height;
  int m_fps;
  int m_quality;
};
