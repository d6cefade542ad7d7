#pragma once
// The operator "+": The previous operator's argument plus the next value (else its own argument).
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorAdd : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorAdd)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
};
