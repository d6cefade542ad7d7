/*
 * Shared behaviour of the chain's operators: taking operands, linking and fetching inputs.
 * Operands and appended operators travel along next to the tail, while values are pulled back the
 * other way: an operator evaluates its next one and reads that one's A, or falls back on its own
 * B.
 */
#include "effects/vpCOperator.h"

#include "effects/vpCOperandStr.h"
#include "effects/vpCOperandVariable.h"

vpCOperator::vpCOperator(const EngineString& name) : id(name.IsEmpty() ? 0u : VariableIdHash(name)) {}

vpCOperator::~vpCOperator() = default;

std::unique_ptr<vpCOperand> vpCOperator::Translate(std::unique_ptr<vpCOperand> operand) {
  if (operand && operand->GetKind() == vpCOperand::kStr &&
      static_cast<vpCOperandStr*>(operand.get())->text == "seconds")
    return std::make_unique<vpCOperandVariable>("seconds");
  return operand;
}

bool vpCOperator::AddOperand(std::unique_ptr<vpCOperand>& operand) {
  if (next) return next->AddOperand(operand);
  // Checked before the move, so a refused operand is still whole for the caller.
  if (B) return false;
  B = Translate(std::move(operand));
  return true;
}

void vpCOperator::Append(std::unique_ptr<vpCOperator> op) {
  if (!op) return;
  if (next) {
    next->Append(std::move(op));
    return;
  }
  // Set while op still points at the operator; after the move below it is empty.
  op->previous = this;
  next = std::move(op);
}

vpCOperand* vpCOperator::NextValue(vpCVariableMap* variables) {
  if (!next) return nullptr;
  next->Evaluate(variables);
  // A is read only after next's Evaluate, which is what fills it.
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
  // A null value keeps the earlier A.
  if (!value || value == A.get()) return;
  const vpCOperand::Kind kind = value->GetKind();
  // A of the same kind is overwritten in place, which spares an allocation; variables and texts
  // are cloned afresh.
  if (A && A->GetKind() == kind && kind != vpCOperand::kVariable && kind != vpCOperand::kStr) {
    A->Assign(const_cast<vpCOperand*>(value));
    return;
  }
  A = value->Clone();
}
