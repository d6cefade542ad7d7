#pragma once
// The operator "val": A value: the next operator's, else its argument.
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorValue : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorValue)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
};
