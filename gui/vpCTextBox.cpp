/*
 * Wraps one text sprite in a window element. Configure settles the size and the common keys first,
 * because CreateText copies position and size into the sprite it makes. After that the text
 * setters write straight to the sprite, which holds the only copy of the text; before CreateText
 * has run they do nothing and GetText gives an empty string.
 */
#include "gui/vpCTextBox.h"

#include "core/vpNGlobals.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCFontPF.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIStringTable.h"

int TextFormattingFromName(const EngineString& name) {
  if (name == "left") return 0;
  if (name == "right") return 2;
  return 1;
}

EngineString LookUpStringTableText(const EngineString& label) {
  // An empty label (no "text" key) is looked up too: the box shows the table's missing-text
  // mark, which callers test for (a list counter without a text keeps the list's length).
  if (vpNGlobals::stringTable) return vpNGlobals::stringTable->GetText(label);
  return label;
}

vpCTextBox::vpCTextBox(vpCWindow* parentWindow, bool blocks) : vpIWindowElement(blocks) {
  SetParent(this, parentWindow);
}

vpCTextBox::~vpCTextBox() {
  // The window's own sprite is a base class member, so it still exists while this body runs.
  if (textSprite) vpISpriteBase::RemoveChild(sprite.get(), textSprite);
  textSprite.reset();
}

void vpCTextBox::Configure(LayoutPropertyMap& properties) {
  if (LayoutGetInt(properties, "topScreen") != 0) {
    topScreen = true;
    // The layout gives a whole percentage, so 50 becomes a depth of 0.5; dividing by 100.0 keeps
    // the fraction.
    stereoDepth = static_cast<float>(LayoutGetInt(properties, "stereoDepthPercent") / 100.0);
  }
  // The box's own size comes before the common keys, which set a size only while none is.
  SetSize(LayoutGetInt(properties, "width"), LayoutGetInt(properties, "height"));
  vpCWindow::Configure(properties);
  const int formatting = TextFormattingFromName(LayoutGetText(properties, "textHFormatting"));
  std::shared_ptr<vpIColour> colour = ParseColour(LayoutGetText(properties, "colour", "ffffffff"));
  CreateText(LayoutGetInt(properties, "lineSize"), LayoutGetText(properties, "font"),
             LayoutGetText(properties, "text"), formatting, colour);
}

void vpCTextBox::CreateText(int size, const EngineString& font, const EngineString& textKey, int hFormatting,
                            std::shared_ptr<vpIColour> colour) {
  fontName = font;
  lineSize = size;
  TextSpriteSetup setup;
  setup.font = GetFont(font, size);
  setup.text = LookUpStringTableText(textKey);
  setup.colour = std::move(colour);
  // These values are narrowed to 16 bits, so position and size must lie between -32768 and 32767
  // to arrive unchanged.
  setup.x = static_cast<int16_t>(position.x);
  setup.y = static_cast<int16_t>(position.y);
  setup.width = static_cast<int16_t>(width);
  setup.height = static_cast<int16_t>(height);
  setup.alignment = hFormatting;
  // A second call must take the old sprite off the window first, or both texts would hang there.
  if (textSprite) vpISpriteBase::RemoveChild(sprite.get(), textSprite);
  textSprite = MakeTextSprite(setup);
  if (topScreen) {
    textSprite->MoveToTopScreen();
    textSprite->SetStereoDepth(stereoDepth);
  }
  sprite->AddChild(textSprite);
}

void vpCTextBox::SetTextByKey(const EngineString& key) {
  if (textSprite) textSprite->SetText(LookUpStringTableText(key));
}

EngineString vpCTextBox::GetText() { return textSprite ? textSprite->GetText() : EngineString(); }

void vpCTextBox::SetText(const EngineString& text) {
  if (textSprite) textSprite->SetText(text);
}
