#pragma once
// A number operand.
#include "effects/vpCOperand.h"

class vpCOperandReal : public vpCOperand {
 public:
  explicit vpCOperandReal(float v = 0.0f) : value(v) {}
  Kind GetKind() const override { return kReal; }
  void Lerp(float t, vpCOperand* target, vpCOperand*& out) override;
  void Subtract(vpCOperand* other, vpCOperand*& out) override;
  void Add(vpCOperand* other, vpCOperand*& out) override;
  // With a number, the product; with a 2-vector, that vector scaled by this number.
  void Multiply(vpCOperand* other, vpCOperand*& out) override;
  void Divide(vpCOperand* other, vpCOperand*& out) override;
  // 1 when this is the greater, else 0.
  void Greater(vpCOperand* other, vpCOperand*& out) override;
  // The unit 2-vector at this angle (radians).
  void ToDirection(vpCOperand*& out) override;
  void RandomRange(vpCOperand* other, vpCOperand*& out) override;
  void Assign(vpCOperand* other) override;
  float GetValue() const override { return value; }
  vpCOperand* Clone() const override { return new vpCOperandReal(value); }
  void SetValue(float v) { value = v; }

  float value;
};
