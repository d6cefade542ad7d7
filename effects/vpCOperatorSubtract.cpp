/*
 * Takes the incoming value from the previous operator's B; if either is missing, A stays as it
 * was.
 */
#include "effects/vpCOperatorSubtract.h"

#include "effects/vpCVariableMap.h"

void vpCOperatorSubtract::Evaluate(vpCVariableMap* variables) {
  vpCOperand* left = PreviousB(variables);
  vpCOperand* right = NextValueOrB(variables);
  if (left && right) left->Subtract(right, A);
}
