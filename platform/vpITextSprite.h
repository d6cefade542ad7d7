#pragma once
// The sprite kind that shows a text in a box.
#include <cstdint>
#include <memory>

#include "engine/EngineString.h"
#include "platform/vpISpriteBase.h"

class vpIFont;
class vpIColour;

// The parameters of a new text sprite.
struct TextSpriteSetup {
  std::shared_ptr<vpIFont> font;
  EngineString text;
  std::shared_ptr<vpIColour> colour;
  int16_t x = 0;
  int16_t y = 0;
  int16_t width = 0;
  int16_t height = 0;
  // Bit 1 centres horizontally, 2 right-aligns, 4 centres vertically, 8 bottom-aligns.
  int alignment = 0;
};

class vpITextSprite : public vpISpriteBase {
 public:
  virtual int GetTextWidth() = 0;
  virtual void SetText(const EngineString&) {}
  virtual EngineString GetText() { return EngineString("Not Implemented."); }
  virtual void SetAlignment(int) {}
  // Lays the lines out for a longer text whose start is shown (a text typed out).
  virtual void SetLayoutText(const EngineString&) {}
  // Whether the sprite's font can draw the character.
  virtual bool ShowsCharacter(uint32_t) { return true; }
};
