/*
 * Gives a particle its starting variables and later carries their values over to its sprite. Both
 * ends meet through hashed names, so the names here and in the constructor must match.
 * ApplyToSprite checks the kind of an operand before casting it, so a variable replaced by one of
 * another kind leaves that property of the sprite as it was.
 */
#include "effects/vpCNativeParticle.h"

#include <cmath>

#include "effects/vpCOperandColour.h"
#include "effects/vpCOperandReal.h"
#include "effects/vpCOperandVariable.h"
#include "effects/vpCOperandVec2.h"
#include "platform/vpCColourPF.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpISprite.h"

namespace {

// Truncates toward zero and holds the result within two thousand million either way, because
// converting an out-of-range float to an integer is undefined. NaN fails the first comparison and
// gives 0.
int32_t Whole(float v) {
  if (!(v > -2.0e9f)) return v != v ? 0 : -2000000000;
  return v > 2.0e9f ? 2000000000 : int32_t(v);
}

}  // namespace

vpCNativeParticle::vpCNativeParticle(vpCNativeParticleSystem* owner) : system(owner) {
  variables.Set(VariableIdHash("pScale"), std::make_unique<vpCOperandReal>(1.0f));
  variables.Set(VariableIdHash("pFrame"), std::make_unique<vpCOperandReal>(0.0f));
  variables.Set(VariableIdHash("pPosition"), std::make_unique<vpCOperandVec2>(0.0f, 0.0f));
  variables.Set(VariableIdHash("pUp"), std::make_unique<vpCOperandVec2>(0.0f, -1.0f));
  variables.Set(VariableIdHash("pColor"), std::make_unique<vpCOperandColour>(1.0f, 1.0f, 1.0f, 1.0f));
}

void vpCNativeParticle::ApplyToSprite() {
  // The flag decides, not which pointer is set, so it has to agree with the sprite that was handed
  // out.
  vpISpriteBase* sprite = animating ? static_cast<vpISpriteBase*>(animatingSprite.get())
                                    : static_cast<vpISpriteBase*>(imageSprite.get());
  if (!sprite) return;
  auto find = [this](const char* name, vpCOperand::Kind kind) {
    vpCOperand* v = variables.Find(VariableIdHash(name));
    return v && v->GetKind() == kind ? v : nullptr;
  };
  if (auto* p = static_cast<vpCOperandVec2*>(find("pPosition", vpCOperand::kVec2)))
    sprite->SetPosition(vpPoint(Whole(p->x), Whole(p->y)));
  // The angle is measured from straight up with y pointing down: (0, -1) gives atan2(0, 1) = 0,
  // and (1, 0) gives a quarter turn.
  if (auto* up = static_cast<vpCOperandVec2*>(find("pUp", vpCOperand::kVec2)))
    sprite->SetRotation(std::atan2(up->x, -up->y));
  if (auto* s = find("pScale", vpCOperand::kReal)) sprite->SetScale(s->GetValue());
  if (auto* c = static_cast<vpCOperandColour*>(find("pColor", vpCOperand::kColour)))
    sprite->SetColour(MakeColour(c->r->value, c->g->value, c->b->value, c->a->value));
}
