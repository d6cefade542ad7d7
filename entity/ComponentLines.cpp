#include "entity/ComponentLines.h"

#include "core/vpStringHelpers.h"

void SaveBoolLine(EngineString& text, bool value) { text += value ? "1\n" : "0\n"; }

void LoadBoolLine(EngineString& text, bool& value) {
  EngineString line = StrPopToken(text, "\n");
  value = StringToInt(line) == 1;
}
