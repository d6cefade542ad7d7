/*
 * Multiplies the incoming value by the map's time in seconds: a time of 2500 gives the factor 2.5.
 */
#include "effects/vpCOperatorTimeScale.h"

#include "effects/vpCOperandReal.h"
#include "effects/vpCVariableMap.h"

void vpCOperatorTimeScale::Evaluate(vpCVariableMap* variables) {
  vpCOperand* value = NextValueOrB(variables);
  if (!value || !variables) return;
  vpCOperandReal seconds(float(variables->time) / 1000.0f);
  value->Multiply(&seconds, A);
}
