/*
 * Pushes the two outputs, x first, and always returns true.
 */
#include "effects/TEmitterLocus.h"

bool TEmitterLocus::Evaluate(TParticleEvalStack& stack) {
  stack.Push(value.x);
  stack.Push(value.y);
  return true;
}
