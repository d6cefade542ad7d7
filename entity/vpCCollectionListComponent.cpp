/*
 * Ties the collect click to the item's list: the entity's display text is looked up there, and a
 * match goes on to the inherited Collect, which calls OnCollected here for the sound. The same
 * text addresses the entry in NotifyListEntry.
 */
#include "entity/vpCCollectionListComponent.h"

#include "core/vpNGlobals.h"
#include "entity/EntityNames.h"
#include "entity/vpIItemList.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpSettings.h"

vpCCollectionListComponent::vpCCollectionListComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCCollectionListComponent::~vpCCollectionListComponent() = default;

// The display text is worked out once, so the list and the click compare the same text.
void vpCCollectionListComponent::Init() { (void)GetEntityDisplayName(GetOwner()); }
void vpCCollectionListComponent::PostLoad() { (void)GetEntityDisplayName(GetOwner()); }

bool vpCCollectionListComponent::OnClick() {
  // An item on no list ignores the click. Collect itself does not look at the list, so calling it
  // directly bypasses this test.
  if (!shoppingList || !shoppingList->Contains(GetEntityDisplayName(GetOwner()))) return false;
  return Collect();
}

vpIComponent* vpCCollectionListComponent::Clone(vpIEntity* newOwner) const {
  return new vpCCollectionListComponent(newOwner);
}

void vpCCollectionListComponent::OnCollected() {
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  const EngineString sound =
      GetSettingOr(core ? core->appSettings : nullptr, "sfxCollectHOGList", "audio/sfx/find.ogg");
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->PlaySound(sound, false, false, 0);
}

void vpCCollectionListComponent::NotifyListEntry(int value) {
  if (shoppingList) shoppingList->NotifyEntry(GetEntityDisplayName(GetOwner()), value);
}
