#pragma once
// The operator "fFade": A value that moves between keys over time: the keys' values (or their sub-operators'
// results) at whole milliseconds, read at the time its time operand gives.
#include <memory>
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
    std::unique_ptr<vpCOperand> value;
    std::unique_ptr<vpCOperator> sub;
  };
  bool AddOperand(std::unique_ptr<vpCOperand>& operand) override;
  void Append(std::unique_ptr<vpCOperator> op) override;

  std::vector<Key> keys;
  std::unique_ptr<vpCOperand> timeOperand;
};
