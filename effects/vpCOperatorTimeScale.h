#pragma once
// The operator "fTimeScale": A value scaled by the time in seconds: (next value, else B) x time / 1000.
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorTimeScale : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorTimeScale)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
};
