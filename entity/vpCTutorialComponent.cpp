/*
 * Hit-tests a tutorial step against its entity's sprite component alone. A missing, hidden or
 * empty sprite is a plain miss, with no second try on an animation and no CanBeHit question.
 */
#include "entity/vpCTutorialComponent.h"

#include "entity/ComponentLookups.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpISprite.h"

vpCTutorialComponent::vpCTutorialComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCTutorialComponent::~vpCTutorialComponent() = default;

vpIComponent* vpCTutorialComponent::Clone(vpIEntity* newOwner) const {
  return new vpCTutorialComponent(newOwner);
}

bool vpCTutorialComponent::HitTest(const vpPoint& point, int alphaThreshold,
                                   std::shared_ptr<vpISprite> hitMask) {
  vpCSpriteComponent* picture = nullptr;
  if (!GetComponent(GetOwner(), picture) || !picture || !picture->IsVisible() || !picture->GetSprite())
    return false;
  const std::shared_ptr<vpISprite>& sprite = picture->GetSprite();
  // With a mask, the point and the alpha threshold play no part; only the overlap of the two
  // pictures counts.
  return hitMask ? SpritesOverlap(sprite.get(), hitMask) : sprite->HitTest(point, alphaThreshold);
}
