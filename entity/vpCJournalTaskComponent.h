#pragma once
// A journal task (entities whose scene name begins with "!"): collecting the entity
// records its full name in the player's journal tasks, once.
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCJournalTaskComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCJournalTaskComponent)
 public:
  explicit vpCJournalTaskComponent(vpIEntity* owner);
  ~vpCJournalTaskComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  void OnCollected() override;
};
