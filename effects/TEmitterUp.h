#pragma once
// "dUp" of the particle scripts: the effect sprite's up direction on the screen, set at
// each draw from its world transform.
#include "engine/TParticleFunction.h"
#include "engine/TVec2.h"

class TEmitterUp : public TParticleFunction {
 public:
  TEmitterUp() : value(0.0f, -1.0f) {}
  const char* GetClassName() const override { return "TEmitterUp"; }
  int OutputCount() const override { return 2; }
  bool Evaluate(TParticleEvalStack& stack) override;

  TVec2 value;
};
