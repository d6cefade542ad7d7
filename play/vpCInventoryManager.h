#pragma once
// The player's inventory in a scene: the held item, the inventory lists (stored once per
// player as "invData", "pendInvData" and "presentingInvData") and the queue of collected
// items that present themselves. Owned by the level logic. Until the inventory is built
// the lists are kept as the text they were given, so a save gives them back unchanged.
#include <vector>

#include "core/vpPoint.h"
#include "engine/EngineString.h"

class vpCGUI;
class vpCHOGEntity;
class vpCEntityLayer;

class vpCInventoryManager {
 public:
  explicit vpCInventoryManager(vpCGUI* gui);
  virtual ~vpCInventoryManager();
  vpCInventoryManager(const vpCInventoryManager&) = delete;
  vpCInventoryManager& operator=(const vpCInventoryManager&) = delete;

  // The three saved lists, in this order, before the scene state is read.
  void LoadInventoryData(const EngineString& inventory, const EngineString& pending,
                         const EngineString& presenting);
  void GetInventoryData(EngineString& inventory, EngineString& pending, EngineString& presenting) const;

  // Collects a clicked inventory item, instant tool or list item; false when it is not one.
  bool CollectEntity(vpCHOGEntity* entity);
  // Puts the held item back on the bar and forgets it.
  void ReleaseHeld(bool keepInstantTool);
  // Shows queued collected items one at a time; true once the queue is empty.
  bool UpdateCollectQueue(vpCEntityLayer* layer);
  void UnlockReadyItems(const std::vector<vpCEntityLayer*>& layers, vpCEntityLayer* layer);
  void ReturnItemToBar();
  void RestoreAfterLoad();
  bool PickUpAt(const vpPoint& point);
  // The item of the inventory bar under the point, or null.
  vpCHOGEntity* FindItemAt(const vpPoint& point);
  // Hides the bar's roll-over text.
  void HideRollOver();
  bool DropAt(const vpPoint& point);
  // The held item on a lock of the layer: 2 all keys in (the lock opens), 1 accepted with
  // more keys to come, 0 refused.
  int UseHeldOnLock(const std::vector<vpCEntityLayer*>& layers, vpCEntityLayer* layer, vpCHOGEntity* lock);
  // Whether the player holds a key the lock still wants.
  bool HaveKeyFor(vpCHOGEntity* lock);
  // The refusal text of the lock for the held item; false when it has none.
  bool TryCombine(vpCHOGEntity* lock);
  // One of the "cantUse" texts.
  void ShowCantUseMessage();

  // The item the pointer carries, or null.
  vpCHOGEntity* heldEntity = nullptr;

 protected:
  vpCGUI* m_gui;  // borrowed, may be null
  EngineString m_inventoryText;
  EngineString m_pendingText;
  EngineString m_presentingText;
};
