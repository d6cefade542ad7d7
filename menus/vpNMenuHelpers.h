#pragma once
// Small operations the message boxes and screens share.
#include "engine/EngineString.h"

class vpCWindow;

// Sets the text of a text-showing element (a text box, text button or text field); other windows
// show no text and are left alone. A null window is skipped.
void SetMenuText(vpCWindow* window, const EngineString& text);
// The text of the string-table label (the label itself when no table is loaded).
EngineString MenuText(const char* label);
// Switches the game's own cursor on or off through the cursor manager, when there is one.
void SetMenuCustomCursor(bool on);
