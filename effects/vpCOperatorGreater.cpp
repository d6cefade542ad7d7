#include "effects/vpCOperatorGreater.h"

#include "effects/vpCVariableMap.h"

vpCOperatorGreater::~vpCOperatorGreater() { delete C; }

bool vpCOperatorGreater::AddOperand(vpCOperand* operand) {
  // B, then C; further operands are refused (and stay the caller's).
  if (!B) {
    B = Translate(operand);
    return true;
  }
  if (!C) {
    C = Translate(operand);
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
