#pragma once
// Flag lines of the component save text: "1" or "0" on a line of their own.
#include "core/vpPoint.h"
#include "engine/EngineString.h"

void SaveBoolLine(EngineString& text, bool value);
// Pops one line; the flag is true exactly when the line reads as the integer 1.
void LoadBoolLine(EngineString& text, bool& value);
// Pops a position line "x,y": the numbers are clamped to the range of positions, since
// the save text comes from the player's folder and may be damaged or edited.
vpPoint LoadPointLine(EngineString& text);
