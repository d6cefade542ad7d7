#pragma once
// A named variable: its value is looked up, at evaluation, in the variables given (then in
// their parent), or computed by an index operator; "seconds" is the variables' time.
#include <cstdint>
#include <memory>

#include "effects/vpCOperand.h"
#include "effects/vpCOperandReal.h"
#include "engine/EngineString.h"

class vpCOperator;

class vpCOperandVariable : public vpCOperand {
 public:
  explicit vpCOperandVariable(const EngineString& name, std::unique_ptr<vpCOperator> index = nullptr);
  explicit vpCOperandVariable(uint32_t id);
  ~vpCOperandVariable() override;
  Kind GetKind() const override { return kVariable; }
  vpCOperand* Evaluate(vpCVariableMap* variables) override;
  std::unique_ptr<vpCOperand> Clone() const override {
    return std::make_unique<vpCOperandVariable>(variableId);
  }

  uint32_t variableId;
  std::unique_ptr<vpCOperator> indexOperator;
  std::unique_ptr<vpCOperandReal> timeOperand;
};

// The id of a variable name: h = h * 65599 + c over its bytes (as signed chars), folded
// with its upper half; 0 for the empty name.
uint32_t VariableIdHash(const EngineString& name);
