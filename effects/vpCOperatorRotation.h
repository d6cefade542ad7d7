#pragma once
// The operator "f2dRotation": The unit direction at an angle: of the next value, else of its argument.
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorRotation : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorRotation)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
};
