#pragma once
// Adds a task to the player's journal.
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCJournalTaskComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCJournalTaskComponent)
 public:
  explicit vpCJournalTaskComponent(vpIEntity* owner);
  ~vpCJournalTaskComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
