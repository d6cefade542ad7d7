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

  void SetText(const EngineString& text) { mGraphic.SetText(text); }
  const EngineString& GetText() const { return mGraphic.GetText(); }
  void SetAlignment(int flags) { mGraphic.SetAlignment(flags); }
  int GetAlignment() const { return mGraphic.GetAlignment(); }
  int GetBoxWidth() const { return mGraphic.GetBoxWidth(); }
  int GetBoxHeight() const { return mGraphic.GetBoxHeight(); }
  TTextGraphic& GetGraphic() { return mGraphic; }

  void DrawSelf(const TMat3& world, const TColor& color, float alpha) override;

 private:
  TTextGraphic mGraphic;
};
