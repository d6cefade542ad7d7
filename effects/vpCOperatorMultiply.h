#pragma once
// The operator "*": The previous operator's argument times the next value (else its own argument).
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorMultiply : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorMultiply)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
};
