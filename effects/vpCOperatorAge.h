#pragma once
// The operator "fAge": The age: a new number holding the variables' time.
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorAge : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorAge)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
};
