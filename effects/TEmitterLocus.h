#pragma once
// "dLocus" of the particle scripts: the effect sprite's place on the screen, set at each
// draw from its world transform.
#include "engine/TParticleFunction.h"
#include "engine/TVec2.h"

class TEmitterLocus : public TParticleFunction {
 public:
  TEmitterLocus() : value(400.0f, 300.0f) {}
  const char* GetClassName() const override { return "TEmitterLocus"; }
  int OutputCount() const override { return 2; }
  bool Evaluate(TParticleEvalStack& stack) override;

  TVec2 value;
};
