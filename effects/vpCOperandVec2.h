#pragma once
// A 2-vector operand.
#include <memory>

#include "effects/vpCOperand.h"

class vpCOperandVec2 : public vpCOperand {
 public:
  vpCOperandVec2(float x_ = 0.0f, float y_ = 0.0f) : x(x_), y(y_) {}
  Kind GetKind() const override { return kVec2; }
  void Lerp(float t, vpCOperand* target, std::unique_ptr<vpCOperand>& out) override;
  // With a 2-vector per component; with a number, that number on both components.
  void Subtract(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  void Add(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  // By a number.
  void Multiply(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  // Both components by the other's value.
  void Divide(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  void RandomRange(vpCOperand* other, std::unique_ptr<vpCOperand>& out) override;
  void Assign(vpCOperand* other) override;
  std::unique_ptr<vpCOperand> Clone() const override { return std::make_unique<vpCOperandVec2>(x, y); }

  float x;
  float y;
};
