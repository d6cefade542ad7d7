#pragma once
// The colour adapter: four plain floats (0..1 by convention, not clamped).
#include <memory>

#include "engine/EngineString.h"
#include "engine/TColor.h"
#include "platform/vpIColour.h"

class vpCColourPF : public vpIColour {
 public:
  vpCColourPF(float r, float g, float b, float a) : m_red(r), m_green(g), m_blue(b), m_alpha(a) {}
  void SetRed(float v) override { m_red = v; }
  void SetGreen(float v) override { m_green = v; }
  void SetBlue(float v) override { m_blue = v; }
  void SetAlpha(float v) override { m_alpha = v; }
  float GetRed() override { return m_red; }
  float GetBlue() override { return m_blue; }
  float GetGreen() override { return m_green; }
  float GetAlpha() override { return m_alpha; }

 private:
  float m_red;
  float m_green;
  float m_blue;
  float m_alpha;
};

std::shared_ptr<vpIColour> MakeColour(float red, float green, float blue, float alpha);
// Eight hexadecimal digits in pairs red, green, blue, alpha ("ffffffff" is opaque white).
// Text that does not start with a hexadecimal number gives transparent black.
std::shared_ptr<vpIColour> ParseColour(const EngineString& text);
// The engine colour of the same four values, for handing a colour to an engine node.
TColor ToEngineColour(vpIColour& colour);
