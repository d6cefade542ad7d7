#include "menus/vpCHOGConversationPanel.h"

#include "core/vpCResourceFileName.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindowManager.h"
#include "gui/vpNScenePause.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"
#include "platform/vpIStringTable.h"

namespace {

const char* const kConversationLayout = "gui/layouts/game/conversation.txt";
const char* const kHintLayout = "gui/layouts/game/hintDialogue.txt";
const char* const kMissingText = "#####";

// The line's text, or the missing-text mark (also while no string table is loaded).
EngineString LineText(const EngineString& name, int character, int message) {
  if (!vpNGlobals::stringTable) return kMissingText;
  return vpNGlobals::stringTable->GetText(ConversationLineKey(name, character, message));
}

bool IsMaleCharacter() {
  vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  return player && player->maleCharacter;
}

}  // namespace

EngineString ConversationLineKey(const EngineString& name, int character, int message) {
  return EngineString::Format("%sc%dm%d", name.c_str(), character, message);
}

void fncConversationNextAction::operator()() {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  auto* panel = windows
                    ? dynamic_cast<vpCHOGConversationPanel*>(windows->FindWindowByName("ConversationPanel"))
                    : nullptr;
  if (panel) panel->ShowNextLine();
}

vpCHOGConversationPanel::vpCHOGConversationPanel() { HoldScenePause(); }

vpCHOGConversationPanel::~vpCHOGConversationPanel() { ReleaseScenePause(); }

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
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->StopSpeech();
  vpCWindow* text = FindChildByName("ConvTxt");
  if (!text) return;
  ++message;
  if (character < 1 || character > kMaxCharacters) character = 1;
  EngineString line = LineText(conversationName, character, message);
  const int start = character;
  while (line == kMissingText) {
    character = character % kMaxCharacters + 1;
    if (character == start) {
      // Nobody has this message: the conversation is over. Closing may delete this panel.
      if (vpNGlobals::windowManager) vpNGlobals::windowManager->CloseWindow(this, false);
      return;
    }
    line = LineText(conversationName, character, message);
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
  if (!FileExists(image, false))
    image = vpCResourceFileName(EngineString::Format("gui/graphics/characters/character%d%c.png", character,
                                                     IsMaleCharacter() ? 'M' : 'F'))
                .GetPath();
  if (auto* mugShot = dynamic_cast<vpCPanel*>(FindChildByName("MugShot"))) {
    const bool exists = FileExists(image, false);
    if (exists) mugShot->ChangeImage(image);
    mugShot->GetSprite()->SetVisible(exists);
  }
}

bool HasConversation(const EngineString& name) {
  for (int c = 1; c <= vpCHOGConversationPanel::kMaxCharacters; ++c)
    if (LineText(name, c, 1) != kMissingText) return true;
  return false;
}

void OpenConversation(const EngineString& name) {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return;
  vpCWindow* window = windows->LoadLayout(kConversationLayout, true, vpNGlobals::rootWindow);
  auto* panel = dynamic_cast<vpCHOGConversationPanel*>(window);
  if (!panel) {
    if (window) {
      EngineLog::Writef("%s: the layout's root is not a vpCHOGConversationPanel", kConversationLayout);
      windows->CloseWindow(window, false);
    }
    return;
  }
  panel->conversationName = name;
  panel->ShowNextLine();
}

void ShowHintDialogue(const EngineString& text) {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return;
  if (!windows->FindWindowByName("hintDialoguePanel"))
    windows->LoadLayout(kHintLayout, false, vpNGlobals::rootWindow);
  SetMenuText(windows->FindWindowByName("hintDialogueText"), text);
}

void CloseHintDialogue() {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return;
  if (vpCWindow* panel = windows->FindWindowByName("hintDialoguePanel")) windows->CloseWindow(panel, false);
}
