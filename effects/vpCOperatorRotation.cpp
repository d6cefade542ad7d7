/*
 * Converts the incoming value through ToDirection; without a value A is left alone.
 */
#include "effects/vpCOperatorRotation.h"

#include "effects/vpCVariableMap.h"

void vpCOperatorRotation::Evaluate(vpCVariableMap* variables) {
  if (vpCOperand* value = NextValueOrB(variables)) value->ToDirection(A);
}
