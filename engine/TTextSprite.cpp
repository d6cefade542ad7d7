#include "engine/TTextSprite.h"

#include "engine/TTexture.h"

std::shared_ptr<TTextSprite> TTextSprite::Create(int width, int height, int alignment,
                                                 const std::string& fontFile, int fontSize,
                                                 const TColor& color) {
  auto sprite = std::make_shared<TTextSprite>();
  sprite->mGraphic.SetBox(width, height);
  sprite->mGraphic.SetAlignment(alignment);
  sprite->mGraphic.SetFont(fontFile, fontSize);
  sprite->SetColor(color);
  return sprite;
}

void TTextSprite::DrawSelf(const TMat3& world, const TColor& color, float alpha) {
  std::shared_ptr<TTexture> texture = mGraphic.GetTexture();
  if (!texture) return;
  // The painted text covers the text bounds; centre it there.
  const TRect bounds = mGraphic.GetBounds(TTextGraphic::kBoundsText);
  TMat3 offset;
  offset.SetTranslation(float(bounds.left) + float(bounds.Width()) * 0.5f,
                        float(bounds.top) + float(bounds.Height()) * 0.5f);
  DrawTexture(texture.get(), nullptr, offset * world, GetTint() * color, GetAlpha() * alpha, GetDrawMode());
}
