#pragma once
// The operator "=": Sets the variable named by its own name: to the next value, to the variable the next
// operator names, or to its argument; without any, A becomes a copy of the variable.
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorModify : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorModify)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
  bool AddOperand(std::unique_ptr<vpCOperand>& operand) override;
};
