#pragma once
// The operator "-": The previous operator's argument less the next value (else its own argument).
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorSubtract : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorSubtract)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
};
