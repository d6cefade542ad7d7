/*
 * Sets up a text sprite and draws it. Layout and painting are left to the TTextGraphic member,
 * while tint, alpha and draw mode come from the sprite and are combined with what the caller
 * passes down.
 */
#include "engine/TTextSprite.h"

#include "engine/TTexture.h"

std::shared_ptr<TTextSprite> TTextSprite::Create(int width, int height, int alignment,
                                                 const std::string& fontFile, int fontSize,
                                                 const TColor& color) {
  auto sprite = std::make_shared<TTextSprite>();
  sprite->m_graphic.SetBox(width, height);
  sprite->m_graphic.SetAlignment(alignment);
  sprite->m_graphic.SetFont(fontFile, fontSize);
  sprite->SetColor(color);
  return sprite;
}

void TTextSprite::DrawSelf(const TMat3& world, const TColor& color, float alpha) {
  std::shared_ptr<TTexture> texture = m_graphic.GetTexture();
  if (!texture) return;
  // The painted text covers the text bounds; centre it there.
  const TRect bounds = m_graphic.GetBounds(TTextGraphic::kBoundsText);
  TMat3 offset;
  // The offset is the centre of the bounds: left 10 and width 5 give x = 12.5. Halving in float
  // keeps that half pixel.
  offset.SetTranslation(float(bounds.left) + float(bounds.Width()) * 0.5f,
                        float(bounds.top) + float(bounds.Height()) * 0.5f);
  DrawTexture(texture.get(), nullptr, offset * world, GetTint() * color, GetAlpha() * alpha, GetDrawMode());
}
