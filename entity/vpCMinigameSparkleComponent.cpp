#include "entity/vpCMinigameSparkleComponent.h"

#include "core/vpNGlobals.h"
#include "effects/TFxSprite.h"
#include "effects/vpCParticleSpritePF.h"
#include "effects/vpCParticleSpritePool.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpIParticleSprite.h"

namespace {

bool EffectLoaded(vpIParticleSprite& sprite) {
  auto* effect = dynamic_cast<vpCParticleSpritePF*>(&sprite);
  return !effect || !effect->GetFxSprite() || effect->GetFxSprite()->GetParticleSystem().IsLoaded();
}

void RemoveFromParent(const std::shared_ptr<vpIParticleSprite>& sprite) {
  if (sprite && sprite->parent) vpISpriteBase::RemoveChild(sprite->parent, sprite);
}

}  // namespace

vpCMinigameSparkleComponent::vpCMinigameSparkleComponent(vpIEntity* owner) : vpISceneComponent(owner) {}

vpCMinigameSparkleComponent::~vpCMinigameSparkleComponent() {
  if (!sprite) return;
  RemoveFromParent(sprite);
  // At shut-down the pool may be gone before the scene's entities.
  if (vpNGlobals::particleSpritePool) vpNGlobals::particleSpritePool->Release(sprite);
  sprite.reset();
  parent.reset();
}

void vpCMinigameSparkleComponent::Update(uint32_t) {
  // The sparkle plays to the end of its effect (a headless run walks its drawing too, so
  // effects run there as on the screen).
  if (state == kSparkling && (!sprite || sprite->IsDone())) StopSparkle();
}

vpIComponent* vpCMinigameSparkleComponent::Clone(vpIEntity* newOwner) const {
  return new vpCMinigameSparkleComponent(newOwner);
}

void vpCMinigameSparkleComponent::SetLayer(int newLayer) {
  layer = newLayer;
  if (sprite) sprite->SetLayer(newLayer);
}

void vpCMinigameSparkleComponent::AttachTo(std::shared_ptr<vpISpriteBase> newParent) {
  if (sprite && parent) RemoveFromParent(sprite);
  parent = std::move(newParent);
}

void vpCMinigameSparkleComponent::Detach() {
  if (sprite && parent) RemoveFromParent(sprite);
}

void vpCMinigameSparkleComponent::StartSparkle() {
  vpCParticleSpritePool* pool = vpCParticleSpritePool::GetInstance();
  if (sprite) {
    RemoveFromParent(sprite);
    if (pool) pool->Release(sprite);
    sprite.reset();
  }
  if (!pool) return;
  sprite = pool->Acquire("particles/sparkle.lua");
  if (!sprite) return;
  if (!EffectLoaded(*sprite)) {
    // An effect whose script could not be read never ends; the level-complete sequence
    // waits for sparkles to end, so the piece shows none.
    pool->Release(sprite);
    sprite.reset();
    state = kFinished;
    return;
  }
  sprite->SetLayer(layer);
  vpCSpriteComponent* picture = nullptr;
  if (GetComponent(GetOwner(), picture) && picture) sprite->SetPosition(picture->GetPosition());
  sprite->SetVisible(true);
  state = kSparkling;
  if (parent) parent->AddChild(sprite);
}

void vpCMinigameSparkleComponent::StopSparkle() {
  if (sprite) {
    RemoveFromParent(sprite);
    if (vpNGlobals::particleSpritePool) vpNGlobals::particleSpritePool->Release(sprite);
    sprite.reset();
  }
  state = kFinished;
}
