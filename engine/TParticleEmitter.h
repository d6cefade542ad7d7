#pragma once
// One emitter of a particle effect: what an effect script's Emitter{...} declares, and
// the particles it has emitted, kept as plain data and moved in one loop. The fields and
// their units are those of the script format (docs/formats.md): seconds, pixels of the
// space the effect draws in, degrees.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/TColor.h"
#include "engine/TRect.h"
#include "engine/TVec2.h"

struct lua_State;
class TParticleFunction;
class TTexture;

class TParticleEmitter {
 public:
  // A value drawn evenly from [low, high].
  struct Range {
    float low = 0.0f;
    float high = 0.0f;
  };
  struct Particle {
    float x, y;    // where it is; relative to the emitter point when it follows
    float vx, vy;  // pixels per second
    float age, life;
    float rotation, spin;  // degrees, degrees per second
    float size;            // the scale factor drawn from scaleFactor, times the space scale
  };
  // The effect's own random numbers (never the game's shared generator).
  class Random {
   public:
    explicit Random(uint32_t seed = 1) : m_state(seed ? seed : 1) {}
    float Next();  // [0, 1)
    float Pick(const Range& range) { return range.low + (range.high - range.low) * Next(); }

   private:
    uint32_t m_state;
  };
  // Finds the registered particle function behind a script's handle (null: none).
  using FunctionLookup = std::function<TParticleFunction*(void* handle)>;

  // Fields a script may not exceed.
  static constexpr int kMaxParticles = 100000;
  static constexpr int kMaxBurst = 100000;

  // Reads the emitter table at the stack index; false with a message naming the field.
  bool Configure(lua_State* L, int table, const FunctionLookup& lookup, std::string& error);

  // Moves the emitter on by dt seconds: emits (the new particles spread along the way
  // from the last emission point to the current one) and moves every particle, dropping
  // those whose life is over. spaceScale is the drawing space's scale, for the sizes;
  // particleBudget the most particles it may hold afterwards.
  void Update(float dt, Random& random, float spaceScale, int particleBudget);
  // The emitter has no more particles to give (its duration is over).
  bool IsFinished() const;
  bool IsDone() const { return IsFinished() && particles.empty(); }
  // The current emission point in the drawing space.
  TVec2 GetPoint() const;

  // What the script declared.
  std::shared_ptr<TTexture> texture;
  TRect cell;  // the part of the picture drawn; empty: the whole picture
  bool additive = true;
  float rate = 10.0f;
  int burst = 0;
  float delay = 0.0f;
  float duration = -1.0f;  // negative: emits for ever
  int maxParticles = 1000;
  Range life{1.0f, 1.0f};
  TParticleFunction* at = nullptr;  // null: the fixed point atPoint
  TVec2 atPoint;
  TParticleFunction* up = nullptr;  // null: the fixed direction upDirection
  TVec2 upDirection{0.0f, -1.0f};
  TVec2 offset;
  TVec2 spreadBox;
  float spreadRadius = 0.0f;
  Range speed;
  float direction = 0.0f;
  float cone = 360.0f;
  TVec2 velocity;
  TVec2 gravity;
  float drag = 0.0f;
  Range rotation;
  Range spin;
  std::vector<TColor> colours{TColor()};
  std::vector<float> alphas{1.0f};
  std::vector<float> scales{1.0f};
  Range scaleFactor{1.0f, 1.0f};
  bool follow = false;

  // Its state.
  double time = 0.0;
  double pending = 0.0;  // particles owed by the rate, below one
  bool burstDone = false;
  bool hasLastPoint = false;
  TVec2 lastPoint;
  TVec2 currentPoint;
  std::vector<Particle> particles;

 private:
  void Emit(int count, const TVec2& from, const TVec2& to, const TVec2& upVector, float dt, Random& random,
            float spaceScale);
};
