#pragma once
// The shared random generator over vpNGlobals::randomState (one linear congruential
// generator for play and tests, so a recorded game replays the same draws).
#include <cstdint>

// One step; gives the output word (state xor state >> 16).
uint32_t RandomWord();
// A number below n; 0 when n is 0 (the step is still taken).
uint32_t RandomNumber(uint32_t n);
// The low 16 bits of one output word.
uint32_t Random16();
// The state as after count steps, without making them one by one.
void SkipRandomDraws(uint32_t count);
// The seed is set through the platform adapter's SetRandomSeed, which lets the input
// recorder exchange it; tests may set vpNGlobals::randomState directly.
