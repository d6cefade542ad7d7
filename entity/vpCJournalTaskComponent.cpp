#include "entity/vpCJournalTaskComponent.h"

vpCJournalTaskComponent::vpCJournalTaskComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCJournalTaskComponent::~vpCJournalTaskComponent() = default;

vpIComponent* vpCJournalTaskComponent::Clone(vpIEntity* newOwner) const {
  return new vpCJournalTaskComponent(newOwner);
}
