#pragma once
// The operator "fExpire": Flags the particle expired when the next value is not zero.
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorExpire : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorExpire)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
};
