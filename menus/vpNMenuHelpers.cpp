/*
 * Wraps the global services in small calls that tolerate nulls, so that menus can work with
 * windows by name. A window is tested by dynamic cast for a text box and for a text button, and
 * the text or colour goes to whichever it is. Opening under a parent and closing lean on the same
 * name lookup. No state is kept here: the globals are read afresh on each call, and a missing
 * service gives a null, a fallback value or no action.
 */
#include "menus/vpNMenuHelpers.h"

#include "core/vpIGame.h"
#include "core/vpNGlobals.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCTextButton.h"
#include "gui/vpCWindowManager.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpICursor.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIStringTable.h"
#include "play/vpCCursorManager.h"

void SetMenuText(vpCWindow* window, const EngineString& text) {
  if (auto* textBox = dynamic_cast<vpCTextBox*>(window)) {
    textBox->SetText(text);
    return;
  }
  auto* textButton = dynamic_cast<vpCTextButton*>(window);
  if (textButton && textButton->textSprite) textButton->textSprite->SetText(text);
}

void SetMenuPlainText(vpCWindow* window, const EngineString& text) {
  // Two ways to show text literally: a text box gets its markup escaped first, while a text button
  // has a call of its own for it.
  if (auto* textBox = dynamic_cast<vpCTextBox*>(window)) textBox->SetText(EscapeTextMarkup(text));
  if (auto* textButton = dynamic_cast<vpCTextButton*>(window)) textButton->SetPlainText(text);
}

EngineString GetMenuText(vpCWindow* window) {
  if (auto* textBox = dynamic_cast<vpCTextBox*>(window)) return textBox->GetText();
  auto* textButton = dynamic_cast<vpCTextButton*>(window);
  return textButton && textButton->textSprite ? textButton->textSprite->GetText() : EngineString();
}

void SetTextColour(vpCWindow* textBox, std::shared_ptr<vpIColour> colour) {
  if (auto* box = dynamic_cast<vpCTextBox*>(textBox)) {
    if (box->textSprite) box->textSprite->SetColour(colour);
    return;
  }
  auto* textButton = dynamic_cast<vpCTextButton*>(textBox);
  if (textButton && textButton->textSprite) textButton->textSprite->SetColour(colour);
}

EngineString MenuText(const char* label) {
  if (vpNGlobals::stringTable) return vpNGlobals::stringTable->GetText(EngineString(label));
  return EngineString(label);
}

EngineString MenuTextWithValue(const char* label, const EngineString& value) {
  EngineString text = MenuText(label);
  // Only the first "%s" is replaced, by joining strings rather than formatting, so other percent
  // signs in the text stay as they are. "Hello %s!" has it at 6: the result is characters 0 to 5,
  // the escaped value, then the text from 8 on.
  const int at = text.Find("%s");
  if (at < 0) return text;
  return text.SubString(0, at) + EscapeTextMarkup(value) + text.SubString(at + 2);
}

void SetMenuCustomCursor(bool on) {
  vpCCursorManager* cursors = vpNGlobals::game ? vpNGlobals::game->GetCursorManager() : nullptr;
  if (cursors && cursors->GetCursor()) cursors->GetCursor()->SetCustomCursor(on);
}

vpCWindow* FindMenuWindow(const char* name) {
  return vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName(name) : nullptr;
}

void CloseMenuWindow(const char* name, bool afterFade) {
  // A window was found, so the window manager is known to exist here.
  if (vpCWindow* window = FindMenuWindow(name)) vpNGlobals::windowManager->CloseWindow(window, afterFade);
}

vpCWindow* OpenMenu(const char* layout, vpCWindow* parent) {
  if (!vpNGlobals::windowManager) return nullptr;
  return vpNGlobals::windowManager->LoadLayout(vpCResourceFileName(layout).GetPath(), true, parent);
}

vpCWindow* OpenMenuUnder(const char* layout, const char* parentName) {
  vpCWindow* parent = FindMenuWindow(parentName);
  // Without the parent nothing is loaded, rather than handing a null parent on to OpenMenu.
  return parent ? OpenMenu(layout, parent) : nullptr;
}

void ShowMenuWindow(vpCWindow* window, bool visible) {
  if (window && window->GetSprite()) window->GetSprite()->SetVisible(visible);
}

vpCUserSettings* CurrentPlayerSettings() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
}

EngineString CurrentPlayerName() {
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  if (!profiles) return EngineString();
  const int index = profiles->GetCurrentIndex();
  // A negative index means that no player is chosen.
  return index < 0 ? EngineString() : profiles->GetProfileName(index);
}

void SaveChangedProfiles() {
  if (vpNGlobals::profileManager) vpNGlobals::profileManager->SaveAll(false);
}
