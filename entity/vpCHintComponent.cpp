/*
 * Builds a hint label from an entity and shows the text found under it.
 */
#include "entity/vpCHintComponent.h"

#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCLockComponent.h"
#include "platform/vpIStringTable.h"

vpCHintComponent::vpCHintComponent(vpIEntity* owner) : vpIMouseOverComponent(owner) {}
vpCHintComponent::~vpCHintComponent() = default;

vpIComponent* vpCHintComponent::Clone(vpIEntity* newOwner) const { return new vpCHintComponent(newOwner); }

EngineString EntityHintKey(vpIEntity* entity) {
  EngineString key = GetEntityShortName(entity);
  vpCLockComponent* lock = nullptr;
  // A lock's label comes from what remains, so it replaces the short name.
  if (GetComponent(entity, lock) && lock) key = lock->BuildRemainingName();
  return EngineString::Format("%s%s", "hint-", key.c_str());
}

void ShowEntityHint(vpIEntity* entity) {
  if (!entity || !vpNGlobals::stringTable) return;
  const EngineString text = vpNGlobals::stringTable->GetText(EntityHintKey(entity));
  // The text ##### counts as no hint, so no dialogue opens for it.
  if (text != "#####" && vpNGlobals::screens) vpNGlobals::screens->ShowHintDialogue(text);
}
