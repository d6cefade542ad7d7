#pragma once
// Recycles particle sprites by script name, so that an effect shown again reuses a sprite
// whose script is already there: a released sprite is restarted and kept free; acquiring
// takes the oldest free one of that script, or makes a new one.
#include <list>
#include <memory>

#include "engine/EngineString.h"

class vpIParticleSprite;

class vpCParticleSpritePool {
 public:
  struct Entry {
    EngineString scriptName;
    std::shared_ptr<vpIParticleSprite> sprite;
  };
  using List = std::list<Entry>;

  // The pool of vpNGlobals::particleSpritePool, made when there is none.
  static vpCParticleSpritePool* GetInstance();

  // Never empty.
  std::shared_ptr<vpIParticleSprite> Acquire(const EngineString& scriptName);
  // Restarts the sprite and takes it back; the caller detaches it from its parent first
  // and drops its own reference. A sprite the pool does not hold is only restarted.
  void Release(const std::shared_ptr<vpIParticleSprite>& sprite);
  // Empties one of the two lists, dropping the pool's references.
  void ClearList(List& list);

  List inUseList;
  List freeList;
};
