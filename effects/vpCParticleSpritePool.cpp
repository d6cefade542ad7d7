/*
 * Moves entries between a free list and an in-use list. Splicing relinks the list node without
 * copying it, so an entry sits in one list at a time and the pool keeps its reference throughout.
 */
#include "effects/vpCParticleSpritePool.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "effects/vpCParticleSpritePF.h"

vpCParticleSpritePool* vpCParticleSpritePool::GetInstance() {
  if (!vpNGlobals::particleSpritePool) vpNGlobals::particleSpritePool = new vpCParticleSpritePool;
  return vpNGlobals::particleSpritePool;
}

std::shared_ptr<vpIParticleSprite> vpCParticleSpritePool::Acquire(const EngineString& scriptName) {
  // Release adds at the back, so searching from the front finds the sprite freed longest ago.
  auto it = std::find_if(freeList.begin(), freeList.end(),
                         [&](const Entry& entry) { return entry.scriptName == scriptName; });
  if (it != freeList.end()) {
    it->sprite->Restart();
    inUseList.splice(inUseList.end(), freeList, it);
  } else {
    inUseList.push_back(Entry{scriptName, MakeParticleSprite(scriptName)});
  }
  // Both branches put their entry at the back, which is what is returned here.
  return inUseList.back().sprite;
}

void vpCParticleSpritePool::Release(const std::shared_ptr<vpIParticleSprite>& sprite) {
  if (!sprite) return;
  // Restarted now, so that it does not animate while it is free (it is still until drawn).
  sprite->Restart();
  // Matched by pointer, since several sprites in use may share a script name.
  auto it = std::find_if(inUseList.begin(), inUseList.end(),
                         [&](const Entry& entry) { return entry.sprite == sprite; });
  if (it != inUseList.end()) freeList.splice(freeList.end(), inUseList, it);
}

// Sprites still held elsewhere survive this; if they were in use, a later Release only restarts
// them.
void vpCParticleSpritePool::ClearList(List& list) { list.clear(); }
