#pragma once
// Changes to the bytes of a Theora movie for the tests: another frame rate in the stream's
// first header, with the Ogg page's checksum made anew so the file still reads.
#include <ogg/ogg.h>

#include <cstdint>
#include <string>

// The movie with its frame rate set to numerator / denominator frames a second; the bytes
// unchanged when the first page is not a Theora stream's first header.
inline std::string WithFrameRate(std::string movie, uint32_t numerator, uint32_t denominator) {
  if (movie.size() < 27 || movie.compare(0, 4, "OggS") != 0) return movie;
  const size_t segments = static_cast<unsigned char>(movie[26]);
  const size_t headerLength = 27 + segments;
  size_t bodyLength = 0;
  for (size_t i = 0; i < segments && 27 + i < movie.size(); ++i)
    bodyLength += static_cast<unsigned char>(movie[27 + i]);
  if (movie.size() < headerLength + bodyLength || bodyLength < 30 ||
      movie.compare(headerLength, 7, "\x80theora") != 0)
    return movie;
  auto* bytes = reinterpret_cast<unsigned char*>(movie.data());
  unsigned char* body = bytes + headerLength;
  for (int i = 0; i < 4; ++i) {
    body[22 + i] = static_cast<unsigned char>(numerator >> (24 - 8 * i));
    body[26 + i] = static_cast<unsigned char>(denominator >> (24 - 8 * i));
  }
  ogg_page page;
  page.header = bytes;
  page.header_len = static_cast<long>(headerLength);
  page.body = body;
  page.body_len = static_cast<long>(bodyLength);
  ogg_page_checksum_set(&page);
  return movie;
}
