#include "effects/vpCOperatorRange.h"

#include "effects/vpCVariableMap.h"

vpCOperatorRange::~vpCOperatorRange() { delete C; }

bool vpCOperatorRange::AddOperand(vpCOperand* operand) {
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

void vpCOperatorRange::Evaluate(vpCVariableMap* variables) {
  if (!B || !C) return;
  vpCOperand* high = C->GetKind() == vpCOperand::kVariable ? C->Evaluate(variables) : C;
  vpCOperand* low = B->Evaluate(variables);
  if (low && high) low->RandomRange(high, A);
}
