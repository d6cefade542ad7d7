/*
 * Builds colour objects from floats or hexadecimal text and converts them to engine colours.
 */
#include "platform/vpCColourPF.h"

#include <cstdint>
#include <sstream>

std::shared_ptr<vpIColour> MakeColour(float red, float green, float blue, float alpha) {
  return std::make_shared<vpCColourPF>(red, green, blue, alpha);
}

std::shared_ptr<vpIColour> ParseColour(const EngineString& text) {
  std::istringstream in(text.ToStd());
  uint32_t value = 0;
  // Read into a wider number so that more than eight digits fail like the 32-bit read.
  unsigned long long wide = 0;
  if (!(in >> std::hex >> wide) || wide > 0xffffffffull) {
    value = 0;
  } else {
    value = uint32_t(wide);
  }
  // Each byte becomes a float from 0 to 1: "ff8000ff" gives red 1, green 128/255, blue 0, alpha 1.
  // Short text fills from the right, so "ff" is opaque black.
  return MakeColour(float((value >> 24) & 0xff) / 255.0f, float((value >> 16) & 0xff) / 255.0f,
                    float((value >> 8) & 0xff) / 255.0f, float(value & 0xff) / 255.0f);
}

TColor ToEngineColour(vpIColour& colour) {
  return TColor(colour.GetRed(), colour.GetGreen(), colour.GetBlue(), colour.GetAlpha());
}
