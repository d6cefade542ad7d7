#pragma once
// The conversations and the hint dialogue as the scene sees them: named conversations of
// the string table shown in the conversation panel, and the small panel with one line that
// the hints and the inventory show.
#include "engine/EngineString.h"

// The string-table label (and voice file stem) of a line.
EngineString ConversationLineKey(const EngineString& name, int character, int message);
// The line's string-table text, or the missing-text mark when there is no such line.
EngineString ConversationLineText(const EngineString& name, int character, int message);
// Whether some character has the first message of the conversation.
bool HasConversation(const EngineString& name);
// Opens the panel on the conversation and shows its first line.
void OpenConversation(const EngineString& name);
// Shows the hint dialogue with the text (opening it when it is not shown yet).
void ShowHintDialogue(const EngineString& text);
void CloseHintDialogue();
