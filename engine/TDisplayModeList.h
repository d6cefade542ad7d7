#pragma once
// A list of display modes, walked with Next.
#include <cstddef>
#include <vector>

struct TDisplayMode {
  unsigned width = 0;
  unsigned height = 0;
  unsigned depth = 0;  // bits per pixel
};

class TDisplayModeList {
 public:
  void Add(const TDisplayMode& mode) { m_modes.push_back(mode); }
  // Gives the next mode; false after the last one.
  bool Next(TDisplayMode& out) {
    if (m_next >= m_modes.size()) return false;
    out = m_modes[m_next++];
    return true;
  }
  void Rewind() { m_next = 0; }
  size_t Count() const { return m_modes.size(); }

 private:
  std::vector<TDisplayMode> m_modes;
  size_t m_next = 0;
};
