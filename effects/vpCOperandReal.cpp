/*
 * Does the arithmetic of number operands. The binary operations check the other operand's kind
 * through AsReal and write numbers through Put, which reuses the output's operand when it is a
 * number already. When the other operand is null or does not fit, the output keeps whatever it
 * held, so an earlier result can still be there. Multiply also accepts a 2-vector and then yields
 * a 2-vector.
 */
#include "effects/vpCOperandReal.h"

#include <cmath>

#include "effects/vpCOperandVec2.h"

namespace {

// The other operand as a number, or null when it is none.
const vpCOperandReal* AsReal(const vpCOperand* other) {
  return other && other->GetKind() == vpCOperand::kReal ? static_cast<const vpCOperandReal*>(other) : nullptr;
}

// The cast holds because Output returns an operand of the model's kind, here a number.
void Put(std::unique_ptr<vpCOperand>& out, const vpCOperandReal& model, float v) {
  static_cast<vpCOperandReal*>(vpCOperand::Output(out, model))->value = v;
}

}  // namespace

void vpCOperandReal::Lerp(float t, vpCOperand* target, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandReal* w = AsReal(target)) Put(out, *this, value + (w->value - value) * t);
}

void vpCOperandReal::Subtract(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandReal* w = AsReal(other)) Put(out, *this, value - w->value);
}

void vpCOperandReal::Add(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandReal* w = AsReal(other)) Put(out, *this, value + w->value);
}

void vpCOperandReal::Multiply(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandReal* w = AsReal(other)) {
    Put(out, *this, value * w->value);
  } else if (other && other->GetKind() == kVec2) {
    // The vector serves as the model so that the output takes its kind: 2 times (3, 4) gives (6,
    // 8).
    const auto* v = static_cast<const vpCOperandVec2*>(other);
    auto* result = static_cast<vpCOperandVec2*>(Output(out, *v));
    result->x = v->x * value;
    result->y = v->y * value;
  }
}

void vpCOperandReal::Divide(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandReal* w = AsReal(other)) Put(out, *this, value / w->value);
}

// Equal values give 0, and so does a comparison with NaN.
void vpCOperandReal::Greater(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandReal* w = AsReal(other)) Put(out, *this, value > w->value ? 1.0f : 0.0f);
}

// Angle 0 gives (1, 0).
void vpCOperandReal::ToDirection(std::unique_ptr<vpCOperand>& out) {
  auto* result = static_cast<vpCOperandVec2*>(Output(out, vpCOperandVec2()));
  result->x = std::cos(value);
  result->y = std::sin(value);
}

// The leading :: reaches the free function past this method's own name. The other value goes
// first, so it is the one returned when the two lie closer than 0.01.
void vpCOperandReal::RandomRange(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandReal* w = AsReal(other)) Put(out, *this, ::RandomRange(w->value, value));
}

void vpCOperandReal::Assign(vpCOperand* other) {
  if (const vpCOperandReal* w = AsReal(other)) value = w->value;
}
