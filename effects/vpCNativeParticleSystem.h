#pragma once
// The particle system of the operator machine: particles made by its operator lists and
// shown by sprites handed out in turn.
#include <cstddef>
#include <memory>
#include <vector>

#include "effects/vpCNativeParticle.h"
#include "effects/vpCVariableMap.h"
#include "engine/EngineString.h"

class vpCOperator;
class vpISprite;
class vpIAnimatingSprite;

class vpCNativeParticleSystem {
 public:
  vpCNativeParticleSystem();
  ~vpCNativeParticleSystem();
  // A new particle: the base variables copied in, the next sprite in turn (shown, drawn
  // additively for the blend "kBlendAdditiveAlpha", or an animating sprite started), the two
  // operator lists run on it, and its variables applied to the sprite.
  vpCNativeParticle* CreateParticle();

  bool active = false;
  size_t maxParticles = 0;
  EngineString blendMode;
  vpCVariableMap baseVariables;
  // The heads of operator chains.
  std::vector<std::unique_ptr<vpCOperator>> initOperators;
  std::vector<std::unique_ptr<vpCOperator>> startOperators;
  std::vector<std::unique_ptr<vpCNativeParticle>> particles;
  std::vector<std::shared_ptr<vpISprite>> imageSprites;
  std::vector<std::shared_ptr<vpIAnimatingSprite>> animatingSprites;
  bool useAnimatingSprites = false;
  size_t nextSprite = 0;
};
