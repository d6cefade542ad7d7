#pragma once
// An item the player carries in the inventory; some items are made of several pieces.
#include <cstdint>

#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCInventoryComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCInventoryComponent)
 public:
  explicit vpCInventoryComponent(vpIEntity* owner);
  ~vpCInventoryComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  // Pieces that make the item whole; -1 for an item without pieces.
  int32_t GetRequiredCount() const { return m_requiredCount; }
  int32_t GetHeldCount() const { return m_heldCount; }
  void SetRequiredCount(int32_t count) { m_requiredCount = count; }
  void SetHeldCount(int32_t count) { m_heldCount = count; }

 private:
  int32_t m_requiredCount = -1;
  int32_t m_heldCount = 0;
};
