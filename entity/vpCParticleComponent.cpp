/*
 * Shows a particle effect for an entity through one sprite borrowed from a shared pool.
 * DefineParticle stores the definition path, Init exchanges that path for a sprite, and the scene
 * methods then forward to it. Placing and attaching also need the usable flag, while layer and
 * visibility need only a sprite. Init and the destructor both let go of a sprite through
 * ReturnToPool.
 */
#include "entity/vpCParticleComponent.h"

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "effects/vpCParticleSpritePool.h"
#include "entity/ComponentLines.h"
#include "entity/ComponentLookups.h"
#include "entity/DefinitionFiles.h"
#include "entity/EntityNames.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIParticleSprite.h"

namespace {

// Empties the caller's pointer through the reference, so a second call does nothing. The sprite
// leaves its parent first; otherwise it would still hang there when the pool hands it on.
void ReturnToPool(std::shared_ptr<vpIParticleSprite>& sprite) {
  if (!sprite) return;
  if (sprite->parent) vpISpriteBase::RemoveChild(sprite->parent, sprite);
  // At shut-down the pool may be gone before the scene's entities.
  if (vpNGlobals::particleSpritePool) vpNGlobals::particleSpritePool->Release(sprite);
  sprite.reset();
}

}  // namespace

vpCParticleComponent::vpCParticleComponent(vpIEntity* owner) : vpISceneComponent(owner) {}

vpCParticleComponent::~vpCParticleComponent() { ReturnToPool(sprite); }

void vpCParticleComponent::Init() {
  if (definition.IsEmpty() || !FileExists(definition, false)) return;
  // A sprite held before goes back to the pool; dropped, it would stay in use for ever.
  ReturnToPool(sprite);
  sprite = vpCParticleSpritePool::GetInstance()->Acquire(definition);
  if (!sprite->ReservedTrue()) return;
  vpCSpriteComponent* picture = nullptr;
  // Without a picture the sprite keeps the position it came with.
  if (GetComponent(GetOwner(), picture) && picture) sprite->SetPosition(picture->GetPosition());
  usable = true;
}

void vpCParticleComponent::PostLoad() { Init(); }

void vpCParticleComponent::SetLayer(int layer) {
  if (sprite) sprite->SetLayer(layer);
}

bool vpCParticleComponent::IsVisible() { return sprite && sprite->IsVisibleWithParents(); }

void vpCParticleComponent::SetVisible(bool visible) {
  if (sprite) sprite->SetVisible(visible);
}

void vpCParticleComponent::SetPosition(const vpPoint& position) {
  // Load and DefineParticle can set usable before Init has taken a sprite, so both are tested.
  if (usable && sprite) sprite->SetPosition(position);
}

vpPoint vpCParticleComponent::GetPosition() {
  return usable && sprite ? sprite->GetPosition() : vpPoint(0, 0);
}

void vpCParticleComponent::AttachTo(std::shared_ptr<vpISpriteBase> newParent) {
  if (usable && sprite && newParent) newParent->AddChild(sprite);
}

void vpCParticleComponent::Detach() {
  if (sprite && sprite->parent) vpISpriteBase::RemoveChild(sprite->parent, sprite);
}

void vpCParticleComponent::Save(EngineString& text) {
  SaveBoolLine(text, usable);
  text += definition;
  text += "\n";
}

// Reads the lines in the order Save wrote them. PostLoad needs the definition from here to take a
// sprite.
void vpCParticleComponent::Load(EngineString& text) {
  LoadBoolLine(text, usable);
  definition = StrPopToken(text, "\n");
}

vpIComponent* vpCParticleComponent::Clone(vpIEntity* newOwner) const {
  return new vpCParticleComponent(newOwner);
}

bool vpCParticleComponent::IsUsable() { return usable; }

void DefineParticle(vpIEntity* entity, const EngineString& folder) {
  if (!entity) return;
  const vpDefinitionResult found = ResolveParticleDefinitionFile(folder, GetEntityName(entity));
  if (!found.found) return;
  vpCParticleComponent* particle = nullptr;
  if (GetComponent(entity, particle) && particle) {
    particle->usable = true;
  } else {
    particle =
        dynamic_cast<vpCParticleComponent*>(entity->AddComponent(vpCParticleComponent::StaticTypeID()));
    if (!particle) return;
  }
  // Only the path is stored; the sprite is taken at the next Init.
  particle->definition = found.path;
}
