#pragma once
// The colour adapter: four plain floats (0..1 by convention, not clamped).
#include <memory>

#include "engine/EngineString.h"
#include "engine/TColor.h"
#include "platform/vpIColour.h"

class vpCColourPF : public vpIColour {
 public:
  vpCColourPF(float r, float g, float b, float a) : red(r), green(g), blue(b), alpha(a) {}
  void SetRed(float v) override { red = v; }
  void SetGreen(float v) override { green = v; }
  void SetBlue(float v) override { blue = v; }
  void SetAlpha(float v) override { alpha = v; }
  float GetRed() override { return red; }
  float GetBlue() override { return blue; }
  float GetGreen() override { return green; }
  float GetAlpha() override { return alpha; }

 private:
  float red;
  float green;
  float blue;
  float alpha;
};

std::shared_ptr<vpIColour> MakeColour(float red, float green, float blue, float alpha);
// Eight hexadecimal digits in pairs red, green, blue, alpha ("ffffffff" is opaque white).
// Text that does not start with a hexadecimal number gives transparent black.
std::shared_ptr<vpIColour> ParseColour(const EngineString& text);
// The engine colour of the same four values, for handing a colour to an engine node.
TColor ToEngineColour(vpIColour& colour);
