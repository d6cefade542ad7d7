#pragma once
// An item of the list of things to find: it can be collected only while its display text
// stands on its list, and it plays the find sound.
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpIItemList;

class vpCCollectionListComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCCollectionListComponent)
 public:
  explicit vpCCollectionListComponent(vpIEntity* owner);
  ~vpCCollectionListComponent() override;
  void Init() override;
  void PostLoad() override;
  bool OnClick() override;
  // A fresh component: not collected, on no list.
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  // The find sound ("sfxCollectHOGList", else "audio/sfx/find.ogg").
  void OnCollected() override;

  // Passes the entity's display text and the value to its list's entry.
  void NotifyListEntry(int value);

  // The list the display put the item on (borrowed); null for items never listed.
  vpIItemList* shoppingList = nullptr;
};
