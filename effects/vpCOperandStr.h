#pragma once
// A piece of text among the operands; a chain turns "seconds" into the time variable.
#include "effects/vpCOperand.h"
#include "engine/EngineString.h"

class vpCOperandStr : public vpCOperand {
 public:
  explicit vpCOperandStr(const EngineString& t) : text(t) {}
  Kind GetKind() const override { return kStr; }
  vpCOperand* Clone() const override { return new vpCOperandStr(text); }

  EngineString text;
};
