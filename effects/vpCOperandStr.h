#pragma once
// A piece of text among the operands; a chain turns "seconds" into the time variable.
#include <memory>

#include "effects/vpCOperand.h"
#include "engine/EngineString.h"

class vpCOperandStr : public vpCOperand {
 public:
  explicit vpCOperandStr(const EngineString& t) : text(t) {}
  Kind GetKind() const override { return kStr; }
  std::unique_ptr<vpCOperand> Clone() const override { return std::make_unique<vpCOperandStr>(text); }

  EngineString text;
};
