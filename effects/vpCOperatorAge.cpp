/*
 * Puts the map's time into a fresh A at each evaluation, or 0 without a map.
 */
#include "effects/vpCOperatorAge.h"

#include "effects/vpCOperandReal.h"
#include "effects/vpCVariableMap.h"

void vpCOperatorAge::Evaluate(vpCVariableMap* variables) {
  A = std::make_unique<vpCOperandReal>(variables ? float(variables->time) : 0.0f);
}
