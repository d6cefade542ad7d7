#include "effects/vpCOperator.h"

#include "effects/vpCOperandStr.h"
#include "effects/vpCOperandVariable.h"

vpCOperator::vpCOperator(const EngineString& name) : id(name.IsEmpty() ? 0u : VariableIdHash(name)) {}

vpCOperator::~vpCOperator() {
  delete A;
  delete B;
  delete next;
}

vpCOperand* vpCOperator::Translate(vpCOperand* operand) {
  if (operand && operand->GetKind() == vpCOperand::kStr &&
      static_cast<vpCOperandStr*>(operand)->text == "seconds") {
    delete operand;
    return new vpCOperandVariable("seconds");
  }
  return operand;
}

bool vpCOperator::AddOperand(vpCOperand* operand) {
  if (next) return next->AddOperand(operand);
  if (B) return false;
  B = Translate(operand);
  return true;
}

void vpCOperator::Append(vpCOperator* op) {
  if (!op || op == this) return;
  if (next) {
    next->Append(op);
    return;
  }
  next = op;
  op->previous = this;
}

vpCOperand* vpCOperator::NextValue(vpCVariableMap* variables) {
  if (!next) return nullptr;
  next->Evaluate(variables);
  return next->A ? next->A->Evaluate(variables) : nullptr;
}

vpCOperand* vpCOperator::NextValueOrB(vpCVariableMap* variables) {
  if (vpCOperand* value = NextValue(variables)) return value;
  return B ? B->Evaluate(variables) : nullptr;
}

vpCOperand* vpCOperator::PreviousB(vpCVariableMap* variables) {
  return previous && previous->B ? previous->B->Evaluate(variables) : nullptr;
}

void vpCOperator::SetA(const vpCOperand* value) {
  if (!value || value == A) return;
  const vpCOperand::Kind kind = value->GetKind();
  if (A && A->GetKind() == kind && kind != vpCOperand::kVariable && kind != vpCOperand::kStr) {
    A->Assign(const_cast<vpCOperand*>(value));
    return;
  }
  delete A;
  A = value->Clone();
}
