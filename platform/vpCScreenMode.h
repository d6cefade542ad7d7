#pragma once
// One display mode of the adapter.

// Wide when width / height (single precision) is more than 0.1 away from 4:3.
bool IsWideAspect(unsigned width, unsigned height);

class vpCScreenMode {
 public:
  vpCScreenMode(unsigned w, unsigned h, unsigned d)
      : width(w), height(h), depth(d), wide(IsWideAspect(w, h)) {}
  virtual ~vpCScreenMode() = default;

  unsigned width = 0;
  unsigned height = 0;
  unsigned depth = 0;  // bits per pixel
  bool wide = false;
};
