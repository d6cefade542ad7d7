#include "menus/vpNMenuHelpers.h"

#include "app/vpCGame.h"
#include "core/vpNGlobals.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCTextButton.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpICursor.h"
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

EngineString MenuText(const char* label) {
  if (vpNGlobals::stringTable) return vpNGlobals::stringTable->GetText(EngineString(label));
  return EngineString(label);
}

void SetMenuCustomCursor(bool on) {
  vpCCursorManager* cursors = vpNGlobals::game ? vpNGlobals::game->GetCursorManager() : nullptr;
  if (cursors && cursors->GetCursor()) cursors->GetCursor()->SetCustomCursor(on);
}
