#pragma once
// Flag lines of the component save text: "1" or "0" on a line of their own.
#include "engine/EngineString.h"

void SaveBoolLine(EngineString& text, bool value);
// Pops one line; the flag is true exactly when the line reads as the integer 1.
void LoadBoolLine(EngineString& text, bool& value);
