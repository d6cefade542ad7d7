#include "core/vpRandom.h"

#include "core/vpNGlobals.h"

namespace {
constexpr uint32_t kMultiplier = 214013u;
constexpr uint32_t kIncrement = 2531011u;
}  // namespace

uint32_t RandomWord() {
  uint32_t& state = vpNGlobals::randomState;
  state = state * kMultiplier + kIncrement;
  return state ^ (state >> 16);
}

uint32_t RandomNumber(uint32_t n) {
  const uint32_t w = RandomWord();
  if (n == 0) return 0;  // keeps the draw sequence but never divides by zero
  return w % n;
}

uint32_t Random16() { return RandomWord() & 0xffffu; }

void SkipRandomDraws(uint32_t count) {
  // n steps of x -> a x + c are one step of x -> A x + C; squaring doubles n.
  uint32_t a = kMultiplier, c = kIncrement, multiplier = 1u, increment = 0u;
  for (; count != 0; count >>= 1) {
    if (count & 1u) {
      multiplier *= a;
      increment = increment * a + c;
    }
    c *= a + 1u;
    a *= a;
  }
  vpNGlobals::randomState = vpNGlobals::randomState * multiplier + increment;
}
