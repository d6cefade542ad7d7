/*
 * Pushes x and then y, the same order as TEmitterLocus.
 */
#include "effects/TEmitterUp.h"

bool TEmitterUp::Evaluate(TParticleEvalStack& stack) {
  stack.Push(value.x);
  stack.Push(value.y);
  return true;
}
