/*
 * Steps a conversation through its string-table lines. The button's action finds the panel by name
 * and calls ShowNextLine, which raises the message number, searches the characters for one who has
 * that message, then shows the text and picture and starts the voice. When nobody has it, the
 * panel closes itself. The character and message fields carry the position from one press to the
 * next, and the picture and voice are chosen from them, so both come after the search.
 */
#include "menus/vpCHOGConversationPanel.h"

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCAnimatedPanel.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNConversations.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"
#include "platform/vpSettings.h"

namespace {

const char* const kConversationLayout = "gui/layouts/game/conversation.txt";

bool IsMaleCharacter() {
  vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  return player && player->maleCharacter;
}

}  // namespace

void fncConversationNextAction::operator()() {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  auto* panel = windows
                    ? dynamic_cast<vpCHOGConversationPanel*>(windows->FindWindowByName("ConversationPanel"))
                    : nullptr;
  if (panel) panel->ShowNextLine();
}

vpCHOGConversationPanel::vpCHOGConversationPanel() = default;

vpCHOGConversationPanel::~vpCHOGConversationPanel() = default;

void vpCHOGConversationPanel::Update(int ms) { vpIHOGMenu::Update(ms); }

void vpCHOGConversationPanel::BindControls() {
  // Its own button first, so a second panel never takes the first one's.
  vpCWindow* done = FindChildByName("ConversatoinPanleDoneButton");
  if (!done && vpNGlobals::windowManager)
    done = vpNGlobals::windowManager->FindWindowByName("ConversatoinPanleDoneButton");
  if (done)
    done->SetAction(&nextAction);
  else
    EngineLog::Writef("%s: the conversation panel has no \"ConversatoinPanleDoneButton\"",
                      kConversationLayout);
}

void vpCHOGConversationPanel::ShowNextLine() {
  // The previous line's voice is stopped first, so it also ends on the call that closes the panel.
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->StopSpeech();
  vpCWindow* text = FindChildByName("ConvTxt");
  if (!text) return;
  // Raised before the lookup: from its initial 0, the first call asks for message 1.
  ++message;
  // The search below ends by coming back to its start, which only works from 1 to 25. From 30, 30
  // % 25 + 1 gives 6, and the loop would never meet 30 again.
  if (character < 1 || character > kMaxCharacters) character = 1;
  EngineString line = ConversationLineText(conversationName, character, message);
  const int start = character;
  while (line == MissingText()) {
    // Steps 24 to 25 and 25 to 1 (25 % 25 + 1). The last speaker was tried before the loop, so one
    // character can speak several messages in a row.
    character = character % kMaxCharacters + 1;
    if (character == start) {
      // Nobody has this message: the conversation is over. Closing may delete this panel.
      if (vpNGlobals::windowManager) vpNGlobals::windowManager->CloseWindow(this, false);
      return;
    }
    line = ConversationLineText(conversationName, character, message);
  }
  SetMenuText(text, line);
  ShowCharacterPicture();
  if (vpNGlobals::audioManager)
    vpNGlobals::audioManager->PlaySound(
        EngineString::Format("audio/speech/%s.ogg",
                             ConversationLineKey(conversationName, character, message).c_str()),
        false, true, 2);
}

void vpCHOGConversationPanel::ShowCharacterPicture() {
  EngineString image =
      vpCResourceFileName(EngineString::Format("gui/graphics/characters/character%d.png", character))
          .GetPath();
  // Character 7 uses "character7.png" if there is one, else "character7M.png" or "character7F.png"
  // by the player's setting; with no player it is the F picture.
  if (!FileExists(image, false))
    image = vpCResourceFileName(EngineString::Format("gui/graphics/characters/character%d%c.png", character,
                                                     IsMaleCharacter() ? 'M' : 'F'))
                .GetPath();
  if (auto* mugShot = dynamic_cast<vpCPanel*>(FindChildByName("MugShot"))) {
    // With no picture file at all the sprite is hidden, so the last speaker's face doesn't stay
    // beside someone else's line.
    const bool exists = FileExists(image, false);
    if (exists) mugShot->ChangeImage(image);
    mugShot->GetSprite()->SetVisible(exists);
  }
  if (auto* animation = dynamic_cast<vpCAnimatedPanel*>(FindChildByName("MugShotAnim")))
    animation->SetScript(EngineString::Format("gui/graphics/characters/character%d.xml", character));
}
