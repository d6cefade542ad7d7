#pragma once
// A number operand.
#include <memory>

#include "effects/vpCOperand.h"

class vpCOperandReal : public vpCOperand {
 public:
  explicit vpCOperandReal(float v = 0.0f) : value(v) {}
  Kind GetKind() const override { return kReal; }
  void Lerp(float t, vpCOperand* target, std::unique_ptr<vpCOperand>& out) override;
  void Subtract(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  void Add(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  // With a number, the product; with a 2-vector, that vector scaled by this number.
  void Multiply(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  void Divide(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  // 1 when this is the greater, else 0.
  void Greater(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  // The unit 2-vector at this angle (radians).
  void ToDirection(std::unique_ptr<vpCOperand>& out) override;
  void RandomRange(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  void Assign(vpCOperand* other) override;
  float GetValue() const override { return value; }
  std::unique_ptr<vpCOperand> Clone() const override { return std::make_unique<vpCOperandReal>(value); }
  void SetValue(float v) { value = v; }

  float value;
};
