/*
 * Turns a conversation name into string-table labels and puts the resulting text into one of two
 * panels. The conversation panel receives just the name and is then asked for its first line,
 * while the hint panel has a text control that is filled directly. Both go through the window
 * manager in the globals, and opening or closing without one does nothing.
 */
#include "menus/vpNConversations.h"

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGConversationPanel.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpIStringTable.h"
#include "platform/vpSettings.h"

namespace {

const char* const kConversationLayout = "gui/layouts/game/conversation.txt";
const char* const kHintLayout = "gui/layouts/game/hintDialogue.txt";

}  // namespace

EngineString ConversationLineText(const EngineString& name, int character, int message) {
  if (!vpNGlobals::stringTable) return MissingText();
  return vpNGlobals::stringTable->GetText(ConversationLineKey(name, character, message));
}

EngineString ConversationLineKey(const EngineString& name, int character, int message) {
  // The name "intro" with character 2 and message 3 gives "introc2m3".
  return EngineString::Format("%sc%dm%d", name.c_str(), character, message);
}

bool HasConversation(const EngineString& name) {
  // Characters count from 1. Message 1 stands for the whole conversation, so one that begins at
  // message 2 counts as absent.
  for (int c = 1; c <= vpCHOGConversationPanel::kMaxCharacters; ++c)
    if (ConversationLineText(name, c, 1) != MissingText()) return true;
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
  // Looked up after the load, so a panel opened just now and one already open are filled the same
  // way.
  SetMenuText(windows->FindWindowByName("hintDialogueText"), text);
}

void CloseHintDialogue() {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return;
  if (vpCWindow* panel = windows->FindWindowByName("hintDialoguePanel")) windows->CloseWindow(panel, false);
}
