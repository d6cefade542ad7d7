#pragma once
// The operator "fRange": A random value between its two arguments, B and C.
#include <memory>

#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorRange : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorRange)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
  bool AddOperand(std::unique_ptr<vpCOperand>& operand) override;

  std::unique_ptr<vpCOperand> C;
};
