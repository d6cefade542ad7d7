#pragma once
// A value the host feeds a particle script, such as the emitter's position: the script
// names it where an emitter takes a point or a direction, and the particle system
// evaluates it whenever it emits. Registered with TLuaParticleSystem::RegisterFunction.
#include <vector>

#include "engine/EngineString.h"

// The values a particle function gives, in order.
class TParticleEvalStack {
 public:
  void Clear() { m_values.clear(); }
  void Push(float value) { m_values.push_back(value); }
  size_t GetSize() const { return m_values.size(); }
  float Get(size_t index, float fallback = 0.0f) const {
    return index < m_values.size() ? m_values[index] : fallback;
  }

 private:
  std::vector<float> m_values;
};

class TParticleFunction {
 public:
  virtual ~TParticleFunction();
  virtual const char* GetClassName() const { return "TParticleFunction"; }
  // How many values Evaluate pushes.
  virtual int OutputCount() const { return 0; }
  // Pushes the values; false when it has none to give.
  virtual bool Evaluate(TParticleEvalStack& stack) = 0;

  EngineString name;
};
