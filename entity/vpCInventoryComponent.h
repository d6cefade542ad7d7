#pragma once
// An item the player carries in the inventory bar ("INV-", and "TLZ-" for tools that are
// never used up). Some items come in pieces ("INV-coin-3": three pieces make it whole).
// It chooses the item's icon and combines two items whose names name each other.
#include <cstdint>

#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCHOGEntity;

class vpCInventoryComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCInventoryComponent)
 public:
  // Draw layers of the icon on the heads-up display: on the bar, and held under the pointer.
  static constexpr int kBarLayer = 2;
  static constexpr int kHeldLayer = 5;

  explicit vpCInventoryComponent(vpIEntity* owner);
  ~vpCInventoryComponent() override;
  // Reads the piece count and the tool flag from the name.
  void Init() override;
  // requiredCount and heldCount ("%d" lines), then reserved, used, isTool and collected.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // The copy keeps every field but collected.
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool CanBeHit(const vpPoint& point) override;

  // The short name, cut before its piece count once the item is whole.
  EngineString GetIconBaseName() const;
  // "inventoryIcons/" + the icon base name + ".png".
  EngineString GetIconPath() const;
  // The carried ("C") or bar icon, when that file exists; the draw layer in every case.
  void UpdateIcon(bool carried);
  // Combines with the other item when one name holds "-" and the other's short name: the
  // shortened name is the result, the absorbed item is returned (and marked used unless a
  // tool). Null when the names do not name each other.
  vpCHOGEntity* CombineWith(vpCHOGEntity* other);

  // Whole: no pieces, or every piece held.
  bool IsComplete() const { return requiredCount == -1 || requiredCount == 0 || requiredCount == heldCount; }

  // The piece count of a short name ("coin-3" gives 3); -1 when it has none.
  static int32_t PieceCountOf(const EngineString& shortName);

  int32_t GetRequiredCount() const { return requiredCount; }
  int32_t GetHeldCount() const { return heldCount; }
  void SetRequiredCount(int32_t count) { requiredCount = count; }
  void SetHeldCount(int32_t count) { heldCount = count; }

  bool isTool = false;
  bool reserved = false;
  bool used = false;
  int32_t requiredCount = -1;
  int32_t heldCount = 0;
};
