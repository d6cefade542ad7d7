/*
 * Adds the incoming value to the previous operator's B; if either is missing, A keeps its earlier
 * result.
 */
#include "effects/vpCOperatorAdd.h"

#include "effects/vpCVariableMap.h"

void vpCOperatorAdd::Evaluate(vpCVariableMap* variables) {
  vpCOperand* left = PreviousB(variables);
  vpCOperand* right = NextValueOrB(variables);
  if (left && right) left->Add(right, A);
}
