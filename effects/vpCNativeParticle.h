#pragma once
// One particle of a native particle system: its variables (filled with the defaults, then
// the system's base variables) and the sprite that shows it.
#include <memory>

#include "effects/vpCVariableMap.h"

class vpCNativeParticleSystem;
class vpISprite;
class vpIAnimatingSprite;

class vpCNativeParticle {
 public:
  // "pScale" 1, "pFrame" 0, "pPosition" (0, 0), "pUp" (0, -1), "pColor" (1, 1, 1, 1).
  explicit vpCNativeParticle(vpCNativeParticleSystem* owner);
  // Position, turn, scale and colour of the sprite from the variables.
  void ApplyToSprite();

  bool alive = true;
  vpCVariableMap variables;
  vpCNativeParticleSystem* system;
  std::shared_ptr<vpISprite> imageSprite;
  std::shared_ptr<vpIAnimatingSprite> animatingSprite;
  bool animating = false;
};
