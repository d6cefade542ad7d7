/*
 * Decides whether the pointer, or a mask picture, touches an entity. The visible sprite is tried
 * first and the animation second, and a touch counts only when CanBeHit agrees. Derived classes
 * can narrow the hit area through CanBeHit without repeating the picture tests.
 */
#include "entity/vpIMouseOverComponent.h"

#include "entity/ComponentLookups.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpISprite.h"

vpIMouseOverComponent::~vpIMouseOverComponent() = default;

bool vpIMouseOverComponent::HitTest(const vpPoint& point, int alphaThreshold,
                                    std::shared_ptr<vpISprite> hitMask) {
  vpCSpriteComponent* spriteComponent = nullptr;
  if (GetComponent(GetOwner(), spriteComponent) && spriteComponent && spriteComponent->IsVisible()) {
    const std::shared_ptr<vpISprite>& sprite = spriteComponent->GetSprite();
    const bool hit = hitMask ? SpritesOverlap(sprite.get(), hitMask) : sprite->HitTest(point, alphaThreshold);
    // A miss or a refusal by CanBeHit does not end the test here; the animating sprite still gets
    // its turn.
    if (hit && CanBeHit(point)) return true;
  }
  vpCAnimatingSpriteComponent* animating = nullptr;
  if (GetComponent(GetOwner(), animating) && animating) {
    // Tested whether or not it shows.
    const std::shared_ptr<vpIAnimatingSprite>& animation = animating->GetAnimation();
    if (!animation) return false;
    const bool hit = hitMask ? animation->HitTestSprite(hitMask)
                             : animation->HitTest(point, static_cast<unsigned>(alphaThreshold));
    // The animation has the last word, as no further picture is tried.
    return hit && CanBeHit(point);
  }
  return false;
}

bool vpIMouseOverComponent::CanBeHit(const vpPoint&) { return true; }
