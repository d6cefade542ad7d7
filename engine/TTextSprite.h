/*
 * Wraps one TTextGraphic as a sprite. The text, alignment and box calls forward to it, so this
 * class keeps no second copy that could fall out of step.
 */
#pragma once
// A sprite that shows a text in a box (see TTextGraphic for layout and markup).
#include <memory>
#include <string>

#include "engine/EngineString.h"
#include "engine/TSprite.h"
#include "engine/TTextGraphic.h"

class TTextSprite : public TSprite {
 public:
  static std::shared_ptr<TTextSprite> Create(int width, int height, int alignment,
                                             const std::string& fontFile, int fontSize, const TColor& color);

  void SetText(const EngineString& text) { m_graphic.SetText(text); }
  const EngineString& GetText() const { return m_graphic.GetText(); }
  void SetAlignment(int flags) { m_graphic.SetAlignment(flags); }
  int GetAlignment() const { return m_graphic.GetAlignment(); }
  int GetBoxWidth() const { return m_graphic.GetBoxWidth(); }
  int GetBoxHeight() const { return m_graphic.GetBoxHeight(); }
  // Hands out the member itself, so changes made through it affect this sprite; the reference must
  // not outlive the sprite.
  TTextGraphic& GetGraphic() { return m_graphic; }

  void DrawSelf(const TMat3& world, const TColor& color, float alpha) override;

 private:
  TTextGraphic m_graphic;
};
