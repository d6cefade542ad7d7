/*
 * Collecting the entity adds its full name to the current player's journal tasks; a clone copies
 * nothing from the original.
 */
#include "entity/vpCJournalTaskComponent.h"

#include "core/vpNGlobals.h"
#include "entity/EntityNames.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"

vpCJournalTaskComponent::vpCJournalTaskComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCJournalTaskComponent::~vpCJournalTaskComponent() = default;

vpIComponent* vpCJournalTaskComponent::Clone(vpIEntity* newOwner) const {
  return new vpCJournalTaskComponent(newOwner);
}

void vpCJournalTaskComponent::OnCollected() {
  vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  // With no profile manager or no current user, the task is not recorded.
  if (player) player->AddJournalTask(GetEntityName(GetOwner()));
}
