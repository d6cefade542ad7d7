#include "core/vpRandom.h"

#include "core/vpNGlobals.h"

uint32_t RandomWord() {
  uint32_t& state = vpNGlobals::randomState;
  state = state * 214013u + 2531011u;
  return state ^ (state >> 16);
}

uint32_t RandomNumber(uint32_t n) {
  const uint32_t w = RandomWord();
  if (n == 0) return 0;  // keeps the draw sequence but never divides by zero
  return w % n;
}

uint32_t Random16() { return RandomWord() & 0xffffu; }
