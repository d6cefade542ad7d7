/*
 * Flies a pooled particle sprite to a target and then runs an action. StartEffect takes the sprite
 * and sets the flying state, BuildPath supplies the action, duration and path, and Update moves
 * the sprite until Finish. Both set-up calls belong before the next Update: on a fresh component
 * the duration is 0, so an Update between them would end the flight at once.
 */
#include "entity/vpCCollectionTrailComponent.h"

#include "core/vpNGlobals.h"
#include "effects/vpCParticleSpritePool.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCHookPath.h"
#include "platform/vpIParticleSprite.h"

namespace {

int32_t Whole(float v) {
  // Written as a negated test so that NaN lands here too and becomes 0. The limits keep the cast
  // within int32_t, where an out-of-range float would be undefined: -3.0e9 gives -2000000000, 12.7
  // gives 12.
  if (!(v > -2.0e9f)) return v != v ? 0 : -2000000000;
  return v > 2.0e9f ? 2000000000 : int32_t(v);
}

}  // namespace

vpCCollectionTrailComponent::vpCCollectionTrailComponent(vpIEntity* owner) : vpISceneComponent(owner) {}

vpCCollectionTrailComponent::~vpCCollectionTrailComponent() {
  path.reset();
  completionAction.reset();
  ReturnSprite();
}

vpIComponent* vpCCollectionTrailComponent::Clone(vpIEntity* newOwner) const {
  return new vpCCollectionTrailComponent(newOwner);
}

void vpCCollectionTrailComponent::ReturnSprite() {
  if (!sprite) return;
  // Taken out of the scene first, so the pool does not get a sprite still hanging under a parent.
  if (sprite->parent) vpISpriteBase::RemoveChild(sprite->parent, sprite);
  // At shut-down the pool may be gone before the scene's entities.
  if (vpNGlobals::particleSpritePool) vpNGlobals::particleSpritePool->Release(sprite);
  sprite.reset();
}

void vpCCollectionTrailComponent::StartEffect(const EngineString& definitionFile) {
  // The sprite of a flight under way goes back to the pool, not only out of the picture.
  ReturnSprite();
  sprite = vpCParticleSpritePool::GetInstance()->Acquire(definitionFile);
  vpCSpriteComponent* picture = nullptr;
  if (GetComponent(GetOwner(), picture) && picture) sprite->SetPosition(picture->GetPosition());
  sprite->SetVisible(true);
  state = kFlying;
  if (parent) parent->AddChild(sprite);
}

void vpCCollectionTrailComponent::BuildPath(const vpPoint& target, uint32_t flightMs,
                                            FncCollectionAction* action) {
  // Takes ownership even if there is no picture below; an earlier action still waiting is deleted
  // without running.
  completionAction.reset(action);
  elapsedMs = 0;
  vpCSpriteComponent* picture = nullptr;
  // The duration stays as it was, 0 on a fresh component, in which case the next Update of a
  // started effect finishes and runs the action.
  if (!GetComponent(GetOwner(), picture) || !picture) return;
  durationMs = flightMs;
  const vpPoint from = picture->GetScreenPosition();
  path =
      std::make_unique<vpCHookPath>(TVec2(float(from.x), float(from.y)),
                                    TVec2(float(target.x), float(target.y)), float(flightMs), 50.0f, 10.0f);
}

void vpCCollectionTrailComponent::Update(uint32_t ms) {
  if (state != kFlying) return;
  // An effect that has played out ends the flight early, whatever time is left.
  if (sprite && sprite->IsDone()) {
    Finish();
    return;
  }
  elapsedMs += ms;
  // With a duration of 500 and steps of 16, the 31st step reaches 496 and still moves the sprite;
  // the 32nd reaches 512 and finishes without another move.
  if (elapsedMs >= durationMs) {
    Finish();
    return;
  }
  if (path && sprite) {
    const TVec2 at = path->Advance(ms);
    sprite->SetPosition(vpPoint(Whole(at.x), Whole(at.y)));
  }
}

void vpCCollectionTrailComponent::Finish() {
  ReturnSprite();
  // Set before the action runs, so a new flight started by the action keeps its kFlying state.
  state = kFinished;
  // The action may end the entity and this component with it: it runs last, and from a
  // hold of its own.
  std::unique_ptr<FncCollectionAction> action = std::move(completionAction);
  if (action) (*action)();
}

void vpCCollectionTrailComponent::SetLayer(int layer) {
  if (sprite) sprite->SetLayer(layer);
}

bool vpCCollectionTrailComponent::IsVisible() { return sprite && sprite->IsVisibleWithParents(); }

void vpCCollectionTrailComponent::SetVisible(bool visible) {
  if (sprite) sprite->SetVisible(visible);
}

void vpCCollectionTrailComponent::AttachTo(std::shared_ptr<vpISpriteBase> newParent) {
  parent = std::move(newParent);
  if (parent && sprite) parent->AddChild(sprite);
}

void vpCCollectionTrailComponent::Detach() {
  if (parent && sprite) vpISpriteBase::RemoveChild(parent.get(), sprite);
}
