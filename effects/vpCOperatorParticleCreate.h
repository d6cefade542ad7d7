#pragma once
// The operator "CreateParticles": Makes particles at a rate: each evaluation adds the next value (else its
// argument) and makes one particle for each whole one gathered.
#include "core/vpTypeId.h"
#include "effects/vpCOperator.h"

class vpCNativeParticleSystem;

class vpCOperatorParticleCreate : public vpCOperator {
  VP_OPERATOR_IDENTITY(vpCOperatorParticleCreate)

 public:
  void Evaluate(vpCVariableMap* variables) override;
  vpCOperatorParticleCreate(const EngineString& name, vpCNativeParticleSystem* system);

  vpCNativeParticleSystem* system;
  float accumulator = 0.0f;
};
