/*
 * Raises the map's expired flag on a nonzero next value; it does not clear the flag, and B is not
 * consulted.
 */
#include "effects/vpCOperatorExpire.h"

#include "effects/vpCVariableMap.h"

void vpCOperatorExpire::Evaluate(vpCVariableMap* variables) {
  vpCOperand* value = NextValue(variables);
  if (value && value->GetValue() != 0.0f && variables && variables->expired) *variables->expired = true;
}
