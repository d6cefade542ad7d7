/*
 * Declares the colour kind of operand, which can be blended, assigned and cloned but inherits the
 * arithmetic of vpCOperand that does nothing.
 */
#pragma once
// A colour operand: four number operands, red, green, blue and alpha.
#include <memory>

#include "effects/vpCOperand.h"
#include "effects/vpCOperandReal.h"

class vpCOperandColour : public vpCOperand {
 public:
  vpCOperandColour(float r = 1.0f, float g = 1.0f, float b = 1.0f, float a = 1.0f);
  Kind GetKind() const override { return kColour; }
  void Lerp(float t, vpCOperand* target, std::unique_ptr<vpCOperand>& out) override;
  void Assign(vpCOperand* other) override;
  std::unique_ptr<vpCOperand> Clone() const override;

  // The methods read all four components without a null check, so each must stay set.
  std::unique_ptr<vpCOperandReal> r;
  std::unique_ptr<vpCOperandReal> g;
  std::unique_ptr<vpCOperandReal> b;
  std::unique_ptr<vpCOperandReal> a;
};
