/*
 * Writes and reads fields of the component save text; loading consumes the text from its front, so
 * fields must be read in the order they were saved.
 */
#include "entity/ComponentLines.h"

#include <algorithm>

#include "core/vpStringHelpers.h"
#include "engine/TLimits.h"

void SaveBoolLine(EngineString& text, bool value) { text += value ? "1\n" : "0\n"; }

void LoadBoolLine(EngineString& text, bool& value) {
  EngineString line = StrPopToken(text, "\n");
  value = StringToInt(line) == 1;
}

vpPoint LoadPointLine(EngineString& text) {
  const int limit = static_cast<int>(TLimits::kPosition);
  // Popped in separate statements, because x must leave the text before y.
  const int x = StringToInt(StrPopToken(text, ","));
  const int y = StringToInt(StrPopToken(text, "\n"));
  return vpPoint(std::clamp(x, -limit, limit), std::clamp(y, -limit, limit));
}
