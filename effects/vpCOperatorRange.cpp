/*
 * Draws a random value between B and C; both must be present, and a next operator plays no part in
 * the evaluation.
 */
#include "effects/vpCOperatorRange.h"

#include "effects/vpCVariableMap.h"

// Unlike the base, this keeps operands here even when a next operator exists.
bool vpCOperatorRange::AddOperand(std::unique_ptr<vpCOperand>& operand) {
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

void vpCOperatorRange::Evaluate(vpCVariableMap* variables) {
  if (!B || !C) return;
  // C is evaluated only if it is a variable; other kinds are used as they stand.
  vpCOperand* high = C->GetKind() == vpCOperand::kVariable ? C->Evaluate(variables) : C.get();
  vpCOperand* low = B->Evaluate(variables);
  if (low && high) low->RandomRange(high, A);
}
