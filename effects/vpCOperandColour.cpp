/*
 * Blends, assigns and copies colours component by component. A null operand or one of another kind
 * changes nothing, neither the colour nor the output.
 */
#include "effects/vpCOperandColour.h"

vpCOperandColour::vpCOperandColour(float r_, float g_, float b_, float a_)
    : r(std::make_unique<vpCOperandReal>(r_)),
      g(std::make_unique<vpCOperandReal>(g_)),
      b(std::make_unique<vpCOperandReal>(b_)),
      a(std::make_unique<vpCOperandReal>(a_)) {}

// t is not clamped: 0 gives this colour, 1 the target, and values outside go beyond them. From 1
// to 0 at t = 0.25 a component becomes 1 + (0 - 1) * 0.25 = 0.75.
void vpCOperandColour::Lerp(float t, vpCOperand* target, std::unique_ptr<vpCOperand>& out) {
  if (!target || target->GetKind() != kColour) return;
  const auto* to = static_cast<const vpCOperandColour*>(target);
  auto* result = static_cast<vpCOperandColour*>(Output(out, *this));
  auto mix = [t](float from, float into) { return from + (into - from) * t; };
  result->r->value = mix(r->value, to->r->value);
  result->g->value = mix(g->value, to->g->value);
  result->b->value = mix(b->value, to->b->value);
  result->a->value = mix(a->value, to->a->value);
}

// Writes into the existing component operands, so pointers to them stay valid and the two colours
// share nothing.
void vpCOperandColour::Assign(vpCOperand* other) {
  if (!other || other->GetKind() != kColour) return;
  const auto* from = static_cast<const vpCOperandColour*>(other);
  r->value = from->r->value;
  g->value = from->g->value;
  b->value = from->b->value;
  a->value = from->a->value;
}

std::unique_ptr<vpCOperand> vpCOperandColour::Clone() const {
  return std::make_unique<vpCOperandColour>(r->value, g->value, b->value, a->value);
}
