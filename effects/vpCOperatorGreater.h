#pragma once
// The operator "fGreater": 1 when its argument B is greater than the next value (else its argument C), else
// 0.
#include <memory>

#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorGreater : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorGreater)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
  bool AddOperand(std::unique_ptr<vpCOperand>& operand) override;

  std::unique_ptr<vpCOperand> C;
};
