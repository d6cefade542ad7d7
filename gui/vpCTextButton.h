#pragma once
// A button with a text label over its picture; it can also become a one-line text field.
#include <memory>

#include "gui/vpCButton.h"

class vpITextSprite;

class vpCTextButton : public vpCButton {
 public:
  vpCTextButton(vpCWindow* parent, bool blocksInput);
  ~vpCTextButton() override;
  void Update(int ms) override;
  void Configure(LayoutPropertyMap& properties) override;
  uint32_t GetTypeID() override { return StaticTypeID(); }
  std::string GetTypeName() override { return StaticTypeName(); }
  static std::string StaticTypeName() { return "TextButton"; }
  static uint32_t StaticTypeID() {
    static const uint32_t id = TypeIdHash("TextButton");
    return id;
  }
  bool OnChar(int character) override;

  // The character after the first "&" becomes the shortcut and is underlined; a field shows
  // its text.
  void ApplyShortcutMarkup(const EngineString& text);
  // The caption for "...&X..." (X underlined) and its shortcut key (a letter upper-cased);
  // a text without a character after its "&" comes back as it is, key untouched.
  static EngineString MarkShortcut(const EngineString& text, uint8_t& key);
  // Shows a text exactly as written (a player's name): no shortcut, no markup.
  void SetPlainText(const EngineString& text);
  void SetTextByKey(const EngineString& key);
  void BeginTextEntry(const EngineString& initial, const EngineString& placeholderText,
                      unsigned maximumLength, fncButtonAction* onChange);
  // A field's entered text (its placeholder while that shows), else the caption.
  EngineString GetText() const;
  void SetupLabel(int size, int xOffset, int yOffset, const EngineString& font, const EngineString& textKey,
                  int alignment);

  // Selects a field's whole text (shown in the selection colour): the next character typed
  // replaces it, Backspace clears it.
  void SelectAll();
  void ClearSelection();

  // Whether this field would take a typed character now.
  bool TakesCharacters();
  // Whether any text field of the key listeners takes characters now.
  static bool AnyFieldTakesCharacters();

  std::shared_ptr<vpITextSprite> textSprite;
  EngineString fontName;
  int32_t lineSize = 0;
  bool textEntry = false;
  uint32_t maxLength = 0;
  EngineString enteredText;
  EngineString placeholder;
  bool placeholderShown = false;
  bool textDirty = false;
  bool textSelected = false;
  fncButtonAction* changeAction = nullptr;
  // Run by Enter in a field instead of the button's own action, when set (borrowed).
  fncButtonAction* enterAction = nullptr;
};
