/*
 * Adds a label to a button and can turn that label into a text field. As a label, the text may
 * mark a shortcut with "&"; as a field, started by BeginTextEntry, OnChar edits enteredText and
 * marks it dirty, and the next Update redraws it and runs the change action. The placeholder and
 * selection flags decide what the next character does to the text already there.
 */
#include "gui/vpCTextButton.h"

#include "core/vpNGlobals.h"
#include "gui/fncButtonAction.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCFontPF.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"
#include "platform/vpIStringTable.h"

namespace {
EngineString LookUpText(const EngineString& key) {
  // No "text" key: no label (the table would give its missing-text mark).
  if (key.IsEmpty()) return key;
  if (vpNGlobals::stringTable) return vpNGlobals::stringTable->GetText(key);
  return key;
}
}  // namespace

vpCTextButton::vpCTextButton(vpCWindow* parentWindow, bool blocks) : vpCButton(parentWindow, blocks) {}

vpCTextButton::~vpCTextButton() {
  if (textSprite) vpISpriteBase::RemoveChild(sprite.get(), textSprite);
  textSprite.reset();
}

void vpCTextButton::Configure(LayoutPropertyMap& properties) {
  topScreen = LayoutGetInt(properties, "topScreen") != 0;
  stereoDepth = static_cast<float>(LayoutGetInt(properties, "stereoDepthPercent") / 100.0);
  // The images must be loaded before the label is set up, since SetupLabel takes the size of its
  // text box from the first of them.
  SetImages(LayoutGetText(properties, "imageUp"), LayoutGetText(properties, "imageOver"),
            LayoutGetText(properties, "imageDown"));
  const EngineString formatting = LayoutGetText(properties, "textHFormatting");
  const int alignment = formatting == "left" ? 0 : (formatting == "right" ? 2 : 1);
  SetupLabel(LayoutGetIntInRange(properties, "lineSize", 0, 0, kLayoutSizeLimit),
             LayoutGetIntInRange(properties, "textXOff", 0, -kLayoutPositionLimit, kLayoutPositionLimit),
             LayoutGetIntInRange(properties, "textYOff", 0, -kLayoutPositionLimit, kLayoutPositionLimit),
             LayoutGetText(properties, "font"), LayoutGetText(properties, "text"), alignment);
  ConfigureKeys(properties);
  vpCWindow::Configure(properties);
}

EngineString vpCTextButton::MarkShortcut(const EngineString& text, uint8_t& key) {
  // The character after the first "&" is the shortcut, at the start of the label or inside
  // a word ("Ima&ge"); a "&" with nothing after it is shown as it is.
  const int at = text.FindChar('&');
  // Returning here leaves key as it was, so a label without a mark does not clear a shortcut set
  // earlier.
  if (at < 0 || at + 1 >= text.Length()) return text;
  const uint32_t c = text.CharAt(at + 1);
  // Keys arrive as upper-case letters; other characters are their own key.
  key = (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c & ~0x20u) : (c < 0x80 ? static_cast<uint8_t>(c) : 0);
  EngineString shown = text.SubString(0, at);
  shown += "<u>";
  shown.AppendChar(c);
  shown += "</u>";
  shown += text.SubString(at + 2);
  return shown;
}

void vpCTextButton::ApplyShortcutMarkup(const EngineString& text) {
  EngineString shown;
  if (textEntry) {
    enteredText = text;
    placeholderShown = false;
    // What a player typed is shown as typed, markup characters included.
    shown = EscapeTextMarkup(text);
  } else {
    shown = MarkShortcut(text, shortcutKey);
  }
  if (textSprite) textSprite->SetText(shown);
  textDirty = false;
}

// For a plain label the text is shown literally, with no shortcut taken from an "&"; a field also
// stores it as its entered text.
void vpCTextButton::SetPlainText(const EngineString& text) {
  if (textEntry) {
    ApplyShortcutMarkup(text);
    return;
  }
  if (textSprite) textSprite->SetText(EscapeTextMarkup(text));
}

void vpCTextButton::SetTextByKey(const EngineString& key) {
  if (textSprite) textSprite->SetText(LookUpText(key));
}

void vpCTextButton::BeginTextEntry(const EngineString& initial, const EngineString& placeholderText,
                                   unsigned maximumLength, fncButtonAction* onChange) {
  // The action is kept as a bare pointer and run later from Update, so it must live as long as the
  // field can change. Setting the initial text does not run it, as textDirty is not set here.
  changeAction = onChange;
  placeholder = placeholderText;
  maxLength = maximumLength;
  textEntry = true;
  if (!initial.IsEmpty()) {
    enteredText = initial;
    placeholderShown = false;
    if (textSprite) textSprite->SetText(EscapeTextMarkup(enteredText));
  } else {
    // The placeholder is held in enteredText, so GetText returns it until the first character
    // arrives. Unlike typed text, it is not escaped.
    enteredText = placeholder;
    placeholderShown = true;
    if (textSprite) textSprite->SetText(enteredText);
  }
}

EngineString vpCTextButton::GetText() const {
  if (textEntry) return enteredText;
  return textSprite ? textSprite->GetText() : EngineString();
}

void vpCTextButton::SetupLabel(int size, int xOffset, int yOffset, const EngineString& font,
                               const EngineString& textKey, int alignment) {
  fontName = font;
  lineSize = size;
  TextSpriteSetup setup;
  setup.font = GetFont(font, size);
  setup.colour = MakeColour(1.0f, 1.0f, 1.0f, 1.0f);
  if (images[0]) {
    setup.width = static_cast<int16_t>(images[0]->GetWidth());
    setup.height = static_cast<int16_t>(images[0]->GetHeight());
  }
  setup.alignment = alignment;
  if (textSprite) vpISpriteBase::RemoveChild(sprite.get(), textSprite);
  textSprite = MakeTextSprite(setup);
  // This has to follow the making of the sprite, which receives the marked-up text; it also sets
  // the shortcut key from the label.
  ApplyShortcutMarkup(LookUpText(textKey));
  textSprite->SetPosition(vpPoint(xOffset, yOffset));
  if (topScreen) {
    textSprite->MoveToTopScreen();
    textSprite->SetStereoDepth(stereoDepth);
  }
  sprite->AddChild(textSprite);
}

void vpCTextButton::SelectAll() {
  if (!textEntry || placeholderShown || enteredText.IsEmpty()) return;
  textSelected = true;
  // The gold of the menus' highlights.
  if (textSprite) textSprite->SetColour(MakeColour(1.0f, 0.82f, 0.42f, 1.0f));
}

void vpCTextButton::ClearSelection() {
  if (!textSelected) return;
  textSelected = false;
  // White is the colour SetupLabel gives the label, so this restores the normal look.
  if (textSprite) textSprite->SetColour(MakeColour(1.0f, 1.0f, 1.0f, 1.0f));
}

bool vpCTextButton::TakesCharacters() { return textEntry && IsInTopModalWindow(); }

bool vpCTextButton::AnyFieldTakesCharacters() {
  if (!vpNGlobals::keyInputHandler) return false;
  for (vpIKeyListener* listener : vpNGlobals::keyInputHandler->GetListeners()) {
    // Other kinds of listener give null here and are passed over.
    auto* field = dynamic_cast<vpCTextButton*>(listener);
    if (field && field->TakesCharacters()) return true;
  }
  return false;
}

bool vpCTextButton::OnChar(int c) {
  if (!textEntry) return false;
  if (!IsInTopModalWindow()) return false;
  // Even a character refused further down clears the placeholder, so editing starts from an empty
  // text.
  if (placeholderShown) {
    enteredText = EngineString();
    placeholderShown = false;
    textDirty = true;
  }
  if (textSelected && c != vpNKeyCodes::kEnter) {
    // Backspace clears a selected text; a character replaces it (once it is accepted below).
    ClearSelection();
    if (c == vpNKeyCodes::kBackspace) {
      enteredText = EngineString();
      textDirty = true;
      return true;
    }
    if (c >= vpNKeyCodes::kSpace) {
      // The old text is set aside and the character goes through OnChar again, this time with no
      // selection, so it meets the usual checks. Starting from empty also makes room: with a limit
      // of 8 and eight characters selected, a new letter still fits. If it is refused, the old
      // text and its selection come back.
      const EngineString kept = enteredText;
      enteredText = EngineString();
      if (OnChar(c)) return true;
      enteredText = kept;
      SelectAll();
      return false;
    }
  }
  if (c == vpNKeyCodes::kBackspace) {
    if (enteredText.IsEmpty()) return false;
    enteredText.Erase(enteredText.Length() - 1, 1);
    textDirty = true;
    return true;
  }
  if (c == vpNKeyCodes::kEnter) {
    // The same action a click runs unless Enter has its own; either may delete this field.
    if (fncButtonAction* run = enterAction ? enterAction : action) (*run)();
    // The action may have destroyed this object, so no member is touched after it.
    return true;
  }
  // Control characters (C0, DEL, C1), surrogates and what the font cannot draw are no name.
  if (c < vpNKeyCodes::kSpace || (c >= 127 && c < 160) || (c >= 0xd800 && c < 0xe000) || c > 0x10ffff)
    return false;
  if (textSprite && !textSprite->ShowsCharacter(static_cast<uint32_t>(c))) return false;
  // The limit counts characters, however many bytes each takes.
  if (static_cast<uint32_t>(enteredText.Length()) >= maxLength) return false;
  // A leading space counts as used but is not added, so typing cannot begin the text with one.
  if (c == vpNKeyCodes::kSpace && enteredText.IsEmpty()) return true;
  enteredText.AppendChar(static_cast<uint32_t>(c));
  textDirty = true;
  PlayGuiSound("audio/sfx/click.ogg");
  return true;
}

void vpCTextButton::Update(int ms) {
  // However many characters arrive between two updates, the label is redrawn and the change action
  // run once. ApplyShortcutMarkup clears the flag before the action starts, so a change made by
  // the action itself is picked up next time. The action must leave this field alive, because the
  // base update follows.
  if (textEntry && textDirty) {
    ApplyShortcutMarkup(enteredText);
    if (changeAction) (*changeAction)();
  }
  vpCWindow::Update(ms);
}
