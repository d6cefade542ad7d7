#pragma once
// A font: the engine's font file name and a line size.
#include <cstdint>

#include "engine/EngineString.h"

class vpIFont {
 public:
  virtual void SetFileName(const EngineString&) {}
  virtual void SetLineSize(int) {}
  virtual EngineString GetFileName() { return EngineString("Not implemented!"); }
  virtual int16_t GetLineSize() { return 0; }
  virtual int ReservedFontQuery() { return 0; }
  virtual ~vpIFont() = default;
};
