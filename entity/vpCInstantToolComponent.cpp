/*
 * Gives an entity a pick-up that counts as hit at whatever point it is tested, and whose picture
 * can be exchanged for a carried one. It works through the owner's sprite and attribute
 * components, looked up at each call and passed over when absent, so it has no fields of its own
 * for Clone to copy.
 */
#include "entity/vpCInstantToolComponent.h"

#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpISprite.h"

vpCInstantToolComponent::vpCInstantToolComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCInstantToolComponent::~vpCInstantToolComponent() = default;

void vpCInstantToolComponent::Init() {
  vpCAttributeComponent* attributes = nullptr;
  if (GetComponent(GetOwner(), attributes) && attributes) {
    attributes->AddBool("remain", true);
    attributes->SetBool("remain", true);
  }
}

vpIComponent* vpCInstantToolComponent::Clone(vpIEntity* newOwner) const {
  return new vpCInstantToolComponent(newOwner);
}

bool vpCInstantToolComponent::CanBeHit(const vpPoint&) { return true; }

void vpCInstantToolComponent::SetIcon() {
  EngineString path = EngineString("inventoryIcons/") + GetEntityShortName(GetOwner()) + ".png";
  // The ending is cut at the last dot so that "C" can go before it: a short name "key" gives
  // "inventoryIcons/key.png", then "inventoryIcons/keyC.png".
  const int dot = path.Find(".", EngineString::kBackwards);
  if (dot >= 0) path = path.Left(dot);
  path += "C.png";
  vpCSpriteComponent* sprite = nullptr;
  if (!FileExists(path, false) || !GetComponent(GetOwner(), sprite) || !sprite || !sprite->GetSprite())
    return;
  sprite->GetSprite()->LoadHitMask(path);
  sprite->GetSprite()->ChangeImage(path);
}

void vpCInstantToolComponent::SetSpriteVisible(bool visible) {
  vpCSpriteComponent* sprite = nullptr;
  if (GetComponent(GetOwner(), sprite) && sprite) sprite->SetVisible(visible);
}
