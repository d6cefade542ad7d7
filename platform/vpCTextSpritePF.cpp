#include "platform/vpCTextSpritePF.h"

#include "engine/TTextSprite.h"
#include "platform/vpCColourPF.h"
#include "platform/vpIFont.h"

std::shared_ptr<vpCTextSpritePF> MakeTextSprite(const TextSpriteSetup& setup) {
  return std::make_shared<vpCTextSpritePF>(setup);
}

vpCTextSpritePF::vpCTextSpritePF(const TextSpriteSetup& setup) {
  TColor colour(1, 1, 1, 1);
  if (setup.colour) colour = ToEngineColour(*setup.colour);
  std::string fontFile;
  int fontSize = 0;
  if (setup.font) {
    fontFile = setup.font->GetFileName().ToStd();
    fontSize = setup.font->GetLineSize();
  }
  node = TTextSprite::Create(setup.width, 2 * setup.height, setup.alignment | TTextGraphic::kCentreY,
                             fontFile, fontSize, colour);
  SetPosition(vpPoint(0, 0));
  SetText(setup.text);
}

vpCTextSpritePF::~vpCTextSpritePF() {
  if (node) node->DetachFromParent();
  node.reset();
}

int vpCTextSpritePF::GetTextWidth() {
  const TRect bounds = node->GetGraphic().GetBounds(TTextGraphic::kBoundsText);
  return bounds.right - bounds.left;
}

void vpCTextSpritePF::SetText(const EngineString& text) { node->SetText(text); }

EngineString vpCTextSpritePF::GetText() { return node->GetText(); }

void vpCTextSpritePF::SetAlignment(int flags) { node->SetAlignment((node->GetAlignment() & ~3) | flags); }

unsigned vpCTextSpritePF::GetHeight() { return unsigned(node->GetBoxHeight()); }

unsigned vpCTextSpritePF::GetWidth() { return unsigned(node->GetBoxWidth()); }

void vpCTextSpritePF::SetPosition(const vpPoint& p) {
  // The origin goes where the alignment needs it for p to be the centre of the box.
  const unsigned half = unsigned(node->GetBoxWidth()) >> 1;
  float x = float(p.x);
  switch (node->GetAlignment() & 3) {
    case 0:
      x = float(p.x) - float(half);
      break;
    case 2:
      x = float(p.x) + float(half);
      break;
    default:
      break;
  }
  node->GetMatrix().SetTranslation(TVec3(x, float(p.y), 1.0f));
}

vpPoint vpCTextSpritePF::GetPosition() {
  const TVec3 t = node->GetMatrix().GetTranslation();
  return vpPoint(int32_t(t.x), int32_t(t.y));
}

vpPoint vpCTextSpritePF::GetScreenPosition() { return ScreenPositionOf(node.get()); }

void vpCTextSpritePF::SetColour(std::shared_ptr<vpIColour> colour) {
  if (colour) node->SetColor(ToEngineColour(*colour));
}

void vpCTextSpritePF::SetVisible(bool visible) { node->SetVisible(visible); }

void vpCTextSpritePF::SetLayer(int layer) { node->SetLayer(layer, 0); }

bool vpCTextSpritePF::IsVisible() { return node->IsVisible(); }

std::shared_ptr<TSprite> vpCTextSpritePF::GetEngineNode() const { return node; }

EngineString EscapeTextMarkup(const EngineString& text) { return TTextGraphic::EscapeMarkup(text); }
