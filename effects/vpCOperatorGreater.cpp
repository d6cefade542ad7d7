/*
 * Compares B with a limit: the next operator's value, or C when that gives none. If either side is
 * missing, A stays as it was.
 */
#include "effects/vpCOperatorGreater.h"

#include "effects/vpCVariableMap.h"

// Unlike the base, this keeps operands here even when a next operator exists.
bool vpCOperatorGreater::AddOperand(std::unique_ptr<vpCOperand>& operand) {
  // B, then C; further operands are refused (and stay the caller's).
  if (!B) {
    B = Translate(std::move(operand));
    return true;
  }
  if (!C) {
    C = Translate(std::move(operand));
    return true;
  }
  return false;
}

void vpCOperatorGreater::Evaluate(vpCVariableMap* variables) {
  vpCOperand* right = NextValue(variables);
  if (!right && C) right = C->Evaluate(variables);
  vpCOperand* left = B ? B->Evaluate(variables) : nullptr;
  if (left && right) left->Greater(right, A);
}
