#pragma once
// A 2-vector operand.
#include "effects/vpCOperand.h"

class vpCOperandVec2 : public vpCOperand {
 public:
  vpCOperandVec2(float x_ = 0.0f, float y_ = 0.0f) : x(x_), y(y_) {}
  Kind GetKind() const override { return kVec2; }
  void Lerp(float t, vpCOperand* target, vpCOperand*& out) override;
  // With a 2-vector per component; with a number, that number on both components.
  void Subtract(vpCOperand* other, vpCOperand*& out) override;
  void Add(vpCOperand* other, vpCOperand*& out) override;
  // By a number.
  void Multiply(vpCOperand* other, vpCOperand*& out) override;
  // Both components by the other's value.
  void Divide(vpCOperand* other, vpCOperand*& out) override;
  void RandomRange(vpCOperand* other, vpCOperand*& out) override;
  void Assign(vpCOperand* other) override;
  vpCOperand* Clone() const override { return new vpCOperandVec2(x, y); }

  float x;
  float y;
};
