#pragma once
// The operator "fFade": A value that moves between keys over time: the keys' values (or their sub-operators'
// results) at whole milliseconds, read at the time its time operand gives.
#include <vector>

#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCOperatorFade : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorFade)

 public:
  using vpCOperator::vpCOperator;
  void Evaluate(vpCVariableMap* variables) override;
  struct Key {
    int32_t timeMs = 0;
    vpCOperand* value = nullptr;
    vpCOperator* sub = nullptr;
  };
  bool AddOperand(vpCOperand* operand) override;
  void Append(vpCOperator* op) override;
  ~vpCOperatorFade() override;

  std::vector<Key> keys;
  vpCOperand* timeOperand = nullptr;
};
