#pragma once
// The operator "/": The previous operator's argument divided by the next value (else its own argument).
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorDivide : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorDivide)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
};
