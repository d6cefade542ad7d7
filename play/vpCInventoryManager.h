#pragma once
// The player's inventory in a scene: the items carried (each a copy of the scene entity it
// was collected from; the scene entity stays in its layer), the item held under the pointer
// (an item picked up from the bar, or an instant tool taken from the scene), and the queue of
// items found while the shopping list is on screen, which present themselves one at a time
// on the collect-inventory screen once the list is done. It drops held items on other items
// (combinations) and on locks, names the item under the pointer in the roll-over, and keeps
// its three lists in the player's data ("invData", "pendInvData", "presentingInvData",
// stored once per player). Owned by the level logic.
#include <memory>
#include <vector>

#include "core/vpPoint.h"
#include "engine/EngineString.h"

class vpCEntityLayer;
class vpCGUI;
class vpCHOGEntity;
class vpCLockComponent;
class vpCWindow;
class vpISprite;

class vpCInventoryManager {
 public:
  // What using the held item on a lock did.
  enum LockUse : int { kRefused = 0, kKeyUsed = 1, kLockOpened = 2 };
  static constexpr const char* kRollOverLayout = "gui/layouts/game/rollOverDialogue.txt";

  explicit vpCInventoryManager(vpCGUI* gui);
  virtual ~vpCInventoryManager();
  vpCInventoryManager(const vpCInventoryManager&) = delete;
  vpCInventoryManager& operator=(const vpCInventoryManager&) = delete;

  // The three saved lists, in this order, before the scene state is read.
  void LoadInventoryData(const EngineString& inventory, const EngineString& pending,
                         const EngineString& presenting);
  void GetInventoryData(EngineString& inventory, EngineString& pending, EngineString& presenting) const;
  void CopyInventoryList(EngineString& text) const;
  void CopyPendingList(EngineString& text) const;
  void CopyPresentingList(EngineString& text) const;
  void LoadInventoryList(EngineString text);
  void LoadPendingList(EngineString text);
  void LoadPresentingList(EngineString text);

  // The bar item under the point (not the held one), naming it in the roll-over; null
  // hides the roll-over.
  vpCHOGEntity* FindItemAt(const vpPoint& point, std::shared_ptr<vpISprite> hitMask = nullptr);
  // Picks up the bar item under the point; false when there is none.
  bool PickUpAt(const vpPoint& point, std::shared_ptr<vpISprite> hitMask = nullptr);
  // Drops the held item on a bar item it combines with; false when none takes it.
  bool DropAt(const vpPoint& point, std::shared_ptr<vpISprite> hitMask = nullptr);
  // Puts the held item back on the bar (an instant tool back where it was found, unless kept).
  void ReleaseHeld(bool keepInstantTool);
  // Collects a clicked inventory item or instant tool; true when an instant tool is now held.
  bool CollectEntity(vpCHOGEntity* entity);
  // Presents the queued items of the layer one at a time; true once nothing is left to
  // present and no collect screen is open.
  bool UpdateCollectQueue(vpCEntityLayer* layer);
  // The held item used on the lock entity: a LockUse, refused (0), taken with more keys
  // to come (1) or opening it (2).
  int UseHeldOnLock(const std::vector<vpCEntityLayer*>& layers, vpCEntityLayer* layer, vpCHOGEntity* lock);
  // Whether the inventory holds a key the lock still wants.
  bool HaveKeyFor(vpCLockComponent* lock) const;
  bool HaveKeyFor(vpCHOGEntity* lockEntity) const;
  // Reveals, over every layer, what each used key unlocks.
  void UnlockReadyItems(const std::vector<vpCEntityLayer*>& layers, vpCEntityLayer* layer);
  // The refusal text "<lock>-<item>" for the held item, in the hint dialogue; false when
  // the string table has none.
  bool TryCombine(vpCHOGEntity* lock);
  // One of "cantUse1" to "cantUse4", drawn from the shared random generator.
  void ShowCantUseMessage();
  // Hides the bar's roll-over text.
  void HideRollOver();
  // Refills the bar from the inventory (only once the shopping list has no entries).
  void ReturnItemToBar();
  void RestoreAfterLoad();
  // The collect-inventory screen for the entity.
  void ShowCollectScreen(vpCHOGEntity* entity);

  // Deleting an item takes its picture out of the tree it was shown in first.
  struct ItemDeleter {
    void operator()(vpCHOGEntity* entity) const;
  };
  using OwnedItem = std::unique_ptr<vpCHOGEntity, ItemDeleter>;
  using ItemList = std::vector<OwnedItem>;

  const ItemList& GetInventory() const { return m_inventory; }
  const ItemList& GetPending() const { return m_pending; }
  const ItemList& GetPresentingList() const { return m_presentingList; }
  bool IsPresenting() const { return m_presenting; }
  // Something found waits to be presented, or is being presented.
  bool HasItemsToPresent() const { return !m_pending.empty() || !m_presentingList.empty(); }
  vpCHOGEntity* GetToolSource() const { return m_toolSource; }
  vpCWindow* GetRollOver() const;

  // An item is ready once it is used, not a tool, and whole.
  static bool IsReady(const vpCHOGEntity* item);

  // The item the pointer carries, or null.
  vpCHOGEntity* heldEntity = nullptr;

 private:
  // A copy of the entity added to the inventory beside its kind; the copy.
  vpCHOGEntity* AddToInventory(vpCHOGEntity* entity);
  // The owned item with the entity's full name in the list, or null.
  static vpCHOGEntity* FindByName(const ItemList& list, const vpCHOGEntity* entity);
  void ShowRollOver(vpCHOGEntity* item);
  // An instant tool goes back where it was found; its copy is deleted.
  void PutToolBack();
  // Takes the entity out of the inventory list, hides and detaches its picture and deletes it.
  void DeleteFromInventory(vpCHOGEntity* entity);
  static void LoadList(EngineString text, ItemList& list);
  static void SaveList(const ItemList& list, EngineString& text, bool inventoryItemsOnly);
  void RevealFor(vpCHOGEntity* item, const std::vector<vpCEntityLayer*>& layers, vpCEntityLayer* layer);

  vpCHOGEntity* m_toolSource = nullptr;
  ItemList m_inventory;
  ItemList m_pending;
  bool m_presenting = false;
  ItemList m_presentingList;
  vpCWindow* m_rollOver = nullptr;  // in the window tree
  std::weak_ptr<int> m_rollOverAlive;
  vpCGUI* m_gui;  // borrowed, may be null
};

// Moves the entity's picture to the point (its stored position too).
void SetEntitySpritePosition(vpCHOGEntity* entity, const vpPoint& point);
