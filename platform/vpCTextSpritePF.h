#pragma once
// The text sprite over the engine's text sprite. The engine box is twice as high as the
// setup asks and the text is always centred vertically in it.
#include <memory>

#include "platform/vpITextSprite.h"

class TTextSprite;

class vpCTextSpritePF : public vpITextSprite {
 public:
  explicit vpCTextSpritePF(const TextSpriteSetup& setup);
  ~vpCTextSpritePF() override;

  int GetTextWidth() override;
  void SetText(const EngineString& text) override;
  EngineString GetText() override;
  void SetAlignment(int flags) override;
  bool ShowsCharacter(uint32_t codepoint) override;
  void SetLayoutText(const EngineString& text) override;

  void SetScale(float) override {}
  float GetScale() override { return 1.0f; }
  unsigned GetHeight() override;
  unsigned GetWidth() override;
  void SetPosition(const vpPoint& p) override;
  vpPoint GetPosition() override;
  vpPoint GetScreenPosition() override;
  void SetColour(std::shared_ptr<vpIColour> colour) override;
  void SetVisible(bool visible) override;
  void SetLayer(int layer) override;
  bool IsVisible() override;
  std::shared_ptr<TSprite> GetEngineNode() const override;
  const std::shared_ptr<TTextSprite>& GetTextNode() const { return m_node; }

 private:
  std::shared_ptr<TTextSprite> m_node;
};

std::shared_ptr<vpCTextSpritePF> MakeTextSprite(const TextSpriteSetup& setup);
// The text with its markup characters escaped, so a text sprite shows it as written.
EngineString EscapeTextMarkup(const EngineString& text);
