/*
 * Turns a fractional rate into whole particles by carrying the remainder in accumulator from one
 * evaluation to the next.
 */
#include "effects/vpCOperatorParticleCreate.h"

#include "effects/vpCNativeParticleSystem.h"
#include "effects/vpCVariableMap.h"

vpCOperatorParticleCreate::vpCOperatorParticleCreate(const EngineString& name,
                                                     vpCNativeParticleSystem* system_)
    : vpCOperator(name), system(system_) {}

void vpCOperatorParticleCreate::Evaluate(vpCVariableMap* variables) {
  vpCOperand* value = NextValueOrB(variables);
  if (!value) return;
  accumulator += value->GetValue();
  // At 0.4 per evaluation the sum runs 0.4, 0.8, 1.2: the third makes one particle and carries
  // about 0.2. Whole units are spent even when the system is full or creation is barred, so no
  // backlog bursts out later.
  while (accumulator >= 1.0f) {
    accumulator -= 1.0f;
    if (system && system->particles.size() < system->maxParticles &&
        (!variables || variables->creationAllowed))
      system->CreateParticle();
  }
}
