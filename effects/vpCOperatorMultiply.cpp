/*
 * Multiplies the previous operator's B by the incoming value; if either is missing, A stays as it
 * was.
 */
#include "effects/vpCOperatorMultiply.h"

#include "effects/vpCVariableMap.h"

void vpCOperatorMultiply::Evaluate(vpCVariableMap* variables) {
  vpCOperand* left = PreviousB(variables);
  vpCOperand* right = NextValueOrB(variables);
  // A result that is itself a variable is evaluated once more before it serves as factor.
  if (right && right->GetKind() == vpCOperand::kVariable) right = right->Evaluate(variables);
  if (left && right) left->Multiply(right, A);
}
