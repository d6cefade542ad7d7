/*
 * Builds one engine text node from a setup and passes text, colour, layer and visibility on to it.
 * The constructor creates the node and it is kept until destruction, so the methods use it without
 * a null test. Horizontal placement depends on the alignment and the box width, which SetPosition
 * reads from the node on each call.
 */
#include "platform/vpCTextSpritePF.h"

#include "engine/TFont.h"
#include "engine/TLimits.h"
#include "engine/TTextSprite.h"
#include "platform/vpCColourPF.h"
#include "platform/vpIFont.h"

std::shared_ptr<vpCTextSpritePF> MakeTextSprite(const TextSpriteSetup& setup) {
  return std::make_shared<vpCTextSpritePF>(setup);
}

vpCTextSpritePF::vpCTextSpritePF(const TextSpriteSetup& setup) {
  // Opaque white is used when the setup brings no colour.
  TColor colour(1, 1, 1, 1);
  if (setup.colour) colour = ToEngineColour(*setup.colour);
  std::string fontFile;
  int fontSize = 0;
  if (setup.font) {
    fontFile = setup.font->GetFileName().ToStd();
    fontSize = setup.font->GetLineSize();
  }
  m_node = TTextSprite::Create(setup.width, 2 * setup.height, setup.alignment | TTextGraphic::kCentreY,
                               fontFile, fontSize, colour);
  // Both calls need the node: the position is worked out from its box width and alignment.
  SetPosition(vpPoint(0, 0));
  SetText(setup.text);
}

vpCTextSpritePF::~vpCTextSpritePF() {
  // Detach before letting go: the engine parent could otherwise keep the node and go on drawing
  // it.
  if (m_node) m_node->DetachFromParent();
  m_node.reset();
}

int vpCTextSpritePF::GetTextWidth() {
  // Measures the text itself, whereas GetWidth gives the width of the box around it.
  const TRect bounds = m_node->GetGraphic().GetBounds(TTextGraphic::kBoundsText);
  return bounds.right - bounds.left;
}

void vpCTextSpritePF::SetText(const EngineString& text) { m_node->SetText(text); }

EngineString vpCTextSpritePF::GetText() { return m_node->GetText(); }

void vpCTextSpritePF::SetLayoutText(const EngineString& text) { m_node->GetGraphic().SetLayoutText(text); }

bool vpCTextSpritePF::ShowsCharacter(uint32_t codepoint) {
  const std::shared_ptr<TFont>& font = m_node->GetGraphic().GetFont();
  // Without a loaded font no character counts as shown.
  return font && font->ShowsCharacter(codepoint);
}

// Only the two low bits, the horizontal alignment, are replaced, so the vertical centring set at
// creation stays. The node is not moved; call SetPosition afterwards, since the origin depends on
// these bits.
void vpCTextSpritePF::SetAlignment(int flags) { m_node->SetAlignment((m_node->GetAlignment() & ~3) | flags); }

unsigned vpCTextSpritePF::GetHeight() { return unsigned(m_node->GetBoxHeight()); }

unsigned vpCTextSpritePF::GetWidth() { return unsigned(m_node->GetBoxWidth()); }

void vpCTextSpritePF::SetPosition(const vpPoint& p) {
  // The origin goes where the alignment needs it for p to be the centre of the box.
  const unsigned half = unsigned(m_node->GetBoxWidth()) >> 1;
  float x = float(p.x);
  // With a box 200 wide and p.x at 300, alignment 0 puts the origin at 200, alignment 2 at 400,
  // and the others at 300. An odd width is halved downwards, so 201 also gives 100.
  switch (m_node->GetAlignment() & 3) {
    case 0:
      x = float(p.x) - float(half);
      break;
    case 2:
      x = float(p.x) + float(half);
      break;
    default:
      break;
  }
  m_node->GetMatrix().SetTranslation(TVec3(x, float(p.y), 1.0f));
}

vpPoint vpCTextSpritePF::GetPosition() {
  // This is the node's origin, not the centre given to SetPosition: in the example with alignment
  // 0 it is 200, not 300.
  const TVec3 t = m_node->GetMatrix().GetTranslation();
  return vpPoint(TLimits::ToInt(double(t.x)), TLimits::ToInt(double(t.y)));
}

vpPoint vpCTextSpritePF::GetScreenPosition() { return ScreenPositionOf(m_node.get()); }

void vpCTextSpritePF::SetColour(std::shared_ptr<vpIColour> colour) {
  // A null colour leaves the present one in place.
  if (colour) m_node->SetColor(ToEngineColour(*colour));
}

void vpCTextSpritePF::SetVisible(bool visible) { m_node->SetVisible(visible); }

void vpCTextSpritePF::SetLayer(int layer) { m_node->SetLayer(layer, 0); }

bool vpCTextSpritePF::IsVisible() { return m_node->IsVisible(); }

std::shared_ptr<TSprite> vpCTextSpritePF::GetEngineNode() const { return m_node; }

EngineString EscapeTextMarkup(const EngineString& text) { return TTextGraphic::EscapeMarkup(text); }
