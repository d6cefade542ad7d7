#pragma once
// A box of the window tree showing one text sprite, its text taken from the string table by
// key. It takes no input beyond the plain window's.
#include <cstdint>
#include <memory>

#include "core/vpTypeId.h"
#include "gui/vpIWindowElement.h"

class vpIColour;
class vpITextSprite;

class vpCTextBox : public vpIWindowElement {
 public:
  vpCTextBox(vpCWindow* parent, bool blocksInput);
  ~vpCTextBox() override;
  void Configure(LayoutPropertyMap& properties) override;
  VP_WINDOW_ELEMENT_TYPE("TextBox")
  virtual void SetTextByKey(const EngineString& key);
  virtual EngineString GetText();
  virtual void SetText(const EngineString& text);

  // Makes the text sprite (replacing an earlier one) from the string-table text of the
  // key and hangs it under the window's sprite. Formatting: 0 left, 1 centred, 2 right.
  void CreateText(int size, const EngineString& font, const EngineString& textKey, int hFormatting,
                  std::shared_ptr<vpIColour> colour);

  std::shared_ptr<vpITextSprite> textSprite;
  EngineString fontName;
  int32_t lineSize = 0;
  bool topScreen = false;
  float stereoDepth = 0.0f;
};

// "left" 0, "right" 2, anything else (also nothing) 1, centred.
int TextFormattingFromName(const EngineString& name);
// The string table's text of the label ("#####" when missing, an empty label too; the label
// itself while no table is loaded).
EngineString LookUpStringTableText(const EngineString& label);
