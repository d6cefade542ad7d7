/*
 * Does the arithmetic of 2-vector operands, one component at a time. AsVec2 checks the other
 * operand's kind and Put stores both results in an output of the vector kind. An operand that an
 * operation does not take leaves the output as it was.
 */
#include "effects/vpCOperandVec2.h"

namespace {

const vpCOperandVec2* AsVec2(const vpCOperand* other) {
  return other && other->GetKind() == vpCOperand::kVec2 ? static_cast<const vpCOperandVec2*>(other) : nullptr;
}

// x and y come in by value, already computed, so out may hold one of the operands without
// upsetting the result.
void Put(std::unique_ptr<vpCOperand>& out, const vpCOperandVec2& model, float x, float y) {
  auto* result = static_cast<vpCOperandVec2*>(vpCOperand::Output(out, model));
  result->x = x;
  result->y = y;
}

}  // namespace

void vpCOperandVec2::Lerp(float t, vpCOperand* target, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandVec2* w = AsVec2(target)) Put(out, *this, x + (w->x - x) * t, y + (w->y - y) * t);
}

// A number applies to both components: (5, 7) minus 2 gives (3, 5).
void vpCOperandVec2::Subtract(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandVec2* w = AsVec2(other))
    Put(out, *this, x - w->x, y - w->y);
  else if (other && other->GetKind() == kReal)
    Put(out, *this, x - other->GetValue(), y - other->GetValue());
}

void vpCOperandVec2::Add(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandVec2* w = AsVec2(other))
    Put(out, *this, x + w->x, y + w->y);
  else if (other && other->GetKind() == kReal)
    Put(out, *this, x + other->GetValue(), y + other->GetValue());
}

// Two vectors have no product here; a number times a vector is handled in
// vpCOperandReal::Multiply.
void vpCOperandVec2::Multiply(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (other && other->GetKind() == kReal) Put(out, *this, x * other->GetValue(), y * other->GetValue());
}

void vpCOperandVec2::Divide(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (other) Put(out, *this, x / other->GetValue(), y / other->GetValue());
}

// Each component gets its own draw, so the point falls in the box between the two vectors: for (0,
// 0) and (2, 1), x runs from 0 to 1.99 and y from 0 to 0.99.
void vpCOperandVec2::RandomRange(vpCOperand* other, std::unique_ptr<vpCOperand>& out) {
  if (const vpCOperandVec2* w = AsVec2(other))
    Put(out, *this, ::RandomRange(w->x, x), ::RandomRange(w->y, y));
}

void vpCOperandVec2::Assign(vpCOperand* other) {
  if (const vpCOperandVec2* w = AsVec2(other)) {
    x = w->x;
    y = w->y;
  }
}
