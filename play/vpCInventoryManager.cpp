/*
 * Owns copies of the things the player carries, in three lists. CollectEntity puts a find into
 * m_pending while the item list is on screen, else into m_inventory. UpdateCollectQueue moves
 * pending entries through m_presentingList into m_inventory, one collect screen at a time. The
 * held thing, heldEntity, is a plain pointer into m_inventory and must be cleared when its entry
 * is deleted. An instant tool is held as a copy, with m_toolSource pointing at the scene's own
 * entity. ReturnItemToBar rebuilds the bar from m_inventory after changes.
 */
#include "play/vpCInventoryManager.h"

#include <algorithm>

#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntityRecord.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHOGEntityFactory.h"
#include "entity/vpCInstantToolComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCPanel.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"
#include "platform/vpIStringTable.h"
#include "platform/vpITextSprite.h"
#include "play/EntityClicks.h"
#include "play/vpCGUI.h"
#include "play/vpCHOGEntityActions.h"
#include "play/vpCHOGGUI.h"
#include "play/vpCInventoryBar.h"
#include "play/vpNMenuSprites.h"

namespace {

vpCInventoryComponent* InventoryPart(const vpCHOGEntity* entity) {
  vpCInventoryComponent* item = nullptr;
  return GetComponent(entity, item) ? item : nullptr;
}

vpCSpriteComponent* SpritePart(const vpCHOGEntity* entity) {
  vpCSpriteComponent* sprite = nullptr;
  return GetComponent(entity, sprite) ? sprite : nullptr;
}

vpCWindow* FindWindow(const char* name) {
  return vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName(name) : nullptr;
}

vpCInventoryBar* BarOf(vpCGUI* gui) {
  vpCHOGGUI* display = gui ? gui->GetHOGGUI() : nullptr;
  return display ? display->inventoryBar.get() : nullptr;
}

// An empty list counts as off the screen, so finds then go straight into the inventory.
bool ListOnScreen(vpCGUI* gui) { return gui && gui->GetShoppingListEntryCount() != 0; }

// The string-table text of the label, or empty when the table has none.
EngineString TableText(const EngineString& label) {
  if (!vpNGlobals::stringTable) return EngineString();
  const EngineString text = vpNGlobals::stringTable->GetText(label);
  return text == MissingText() ? EngineString() : text;
}

}  // namespace

void SetEntitySpritePosition(vpCHOGEntity* entity, const vpPoint& point) {
  if (vpCSpriteComponent* sprite = SpritePart(entity)) {
    sprite->SetScenePosition(point);
    sprite->SetPosition(point);
  }
}

vpCInventoryManager::vpCInventoryManager(vpCGUI* display) : m_gui(display) {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  // Without a window manager or the layout, everything but the roll-over still works, as its users
  // check GetRollOver for null.
  if (!windows) return;
  m_rollOver =
      windows->LoadLayout(vpCResourceFileName(kRollOverLayout).GetPath(), false, vpNGlobals::rootWindow);
  if (!m_rollOver) return;
  m_rollOverAlive = m_rollOver->GetLifeToken();
  if (m_rollOver->GetSprite()) m_rollOver->GetSprite()->SetLayer(1);
  m_rollOver->layer = 1;
  if (m_rollOver->parent) m_rollOver->parent->SortChildren();
  HideRollOver();
}

void vpCInventoryManager::ItemDeleter::operator()(vpCHOGEntity* entity) const {
  // The sprite is taken off the display before its entity is deleted, so that nothing goes on
  // drawing it.
  if (vpCSpriteComponent* sprite = SpritePart(entity)) sprite->Detach();
  delete entity;
}

vpCInventoryManager::~vpCInventoryManager() {
  // A result that is not null also means that the window manager exists, so it needs no check of
  // its own here.
  if (vpCWindow* rollOver = GetRollOver()) vpNGlobals::windowManager->CloseWindow(rollOver, false);
}

vpCWindow* vpCInventoryManager::GetRollOver() const {
  // The window may be closed by others while m_rollOver still holds its address. The expired life
  // token shows this, so users must come through here and not read the member directly.
  return m_rollOver && !m_rollOverAlive.expired() && vpNGlobals::windowManager ? m_rollOver : nullptr;
}

// An item is ready once it is used, is no tool, and either has a required count of -1 or is
// complete. With 3 required, 3 held is ready and 2 held is not. A required count of 0 is never
// ready.
bool vpCInventoryManager::IsReady(const vpCHOGEntity* item) {
  const vpCInventoryComponent* part = InventoryPart(item);
  if (!part || !part->used || part->isTool) return false;
  return part->requiredCount == -1 || (part->requiredCount > 0 && part->requiredCount == part->heldCount);
}

// ---- Saving and restoring ----

void vpCInventoryManager::SaveList(const ItemList& list, EngineString& text, bool inventoryItemsOnly) {
  vpCHOGEntityActions::FncEnitySave save(&text);
  for (const OwnedItem& entity : list) {
    // A held instant tool's copy lives only while it is held.
    if (inventoryItemsOnly && !InventoryPart(entity.get())) continue;
    save(entity.get());
  }
}

// Copies of instant tools are put into this list alone, so the filter is on only here.
void vpCInventoryManager::CopyInventoryList(EngineString& text) const { SaveList(m_inventory, text, true); }
void vpCInventoryManager::CopyPendingList(EngineString& text) const { SaveList(m_pending, text, false); }
void vpCInventoryManager::CopyPresentingList(EngineString& text) const {
  SaveList(m_presentingList, text, false);
}

void vpCInventoryManager::LoadList(EngineString text, ItemList& list) {
  // Emptied before the factory is checked, so a load that cannot go on leaves no items of an
  // earlier state.
  list.clear();
  if (!vpNGlobals::entityFactory) return;
  // The records are found in one pass: popping each off the front of a long list would copy
  // its rest for every item.
  ForEachEntityRecord(text, [&list](EngineString& record) {
    // The cast is unchecked, so the factory must make entities of this very type.
    OwnedItem entity(static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEmptyEntity()));
    LoadEntityComponents(record, entity.get());
    // A record that reads nothing (damaged text) gives no item.
    if (!entity->GetComponents().empty()) list.push_back(std::move(entity));
  });
}

void vpCInventoryManager::LoadInventoryList(EngineString text) { LoadList(std::move(text), m_inventory); }
void vpCInventoryManager::LoadPendingList(EngineString text) { LoadList(std::move(text), m_pending); }
void vpCInventoryManager::LoadPresentingList(EngineString text) {
  LoadList(std::move(text), m_presentingList);
}

void vpCInventoryManager::LoadInventoryData(const EngineString& inventory, const EngineString& pending,
                                            const EngineString& presenting) {
  LoadInventoryList(inventory);
  LoadPendingList(pending);
  LoadPresentingList(presenting);
}

void vpCInventoryManager::GetInventoryData(EngineString& inventory, EngineString& pending,
                                           EngineString& presenting) const {
  // Saving adds each entity to the text it is given, so text left from an earlier call would stay
  // in front.
  inventory.Clear();
  pending.Clear();
  presenting.Clear();
  CopyInventoryList(inventory);
  CopyPendingList(pending);
  CopyPresentingList(presenting);
}

void vpCInventoryManager::RestoreAfterLoad() {
  vpIEntity::FncComponentPostLoad postLoad;
  for (const OwnedItem& entity : m_inventory) entity->ForEachComponent(postLoad);
  for (const OwnedItem& entity : m_pending) entity->ForEachComponent(postLoad);
}

// ---- The roll-over ----

void vpCInventoryManager::HideRollOver() {
  if (vpCWindow* rollOver = GetRollOver())
    if (rollOver->GetSprite()) rollOver->GetSprite()->SetVisible(false);
}

void vpCInventoryManager::ShowRollOver(vpCHOGEntity* item) {
  vpCWindow* rollOver = GetRollOver();
  vpCSpriteComponent* sprite = SpritePart(item);
  if (!rollOver || !sprite) return;
  auto* text = dynamic_cast<vpCTextBox*>(rollOver->FindChildByName("rollOverText"));
  if (text) text->SetText(GetEntityDisplayName(item));
  const vpPoint at = sprite->GetScreenPosition();
  // The window sits 55 above the item's own position: an item at y 600 puts it at 545.
  rollOver->SetPosition(vpPoint(at.x, at.y - 55));
  // The width can be measured only after SetText above has put in the new name. A name 84 wide
  // gives a plate of 100.
  if (text && text->textSprite) {
    // The plate grows or shrinks with the name along; its own height holds the line.
    text->width = text->textSprite->GetTextWidth() + 16;
    if (auto* panel = dynamic_cast<vpCPanel*>(text->parent); panel && panel->image)
      panel->image->SetWidth(text->width);
  }
  if (rollOver->GetSprite()) rollOver->GetSprite()->SetVisible(true);
}

// The search also drives the roll-over: the first hit in list order shows it and a miss hides it.
// Entries without an inventory part, such as the copy of an instant tool, are passed over.
vpCHOGEntity* vpCInventoryManager::FindItemAt(const vpPoint& point, std::shared_ptr<vpISprite> hitMask) {
  vpCHOGEntityActions::FncComponentMouseOver over(point, hitMask, heldEntity);
  for (const OwnedItem& item : m_inventory) {
    if (!InventoryPart(item.get()) || !over(item.get())) continue;
    ShowRollOver(item.get());
    return item.get();
  }
  HideRollOver();
  return nullptr;
}

// ---- Holding and dropping ----

bool vpCInventoryManager::PickUpAt(const vpPoint& point, std::shared_ptr<vpISprite> hitMask) {
  vpCHOGEntity* item = FindItemAt(point, std::move(hitMask));
  if (!item) return false;
  heldEntity = item;
  // FindItemAt returns only entities with an inventory part, so the pointer needs no check. It has
  // also just shown the roll-over, which has to go while the item is carried.
  InventoryPart(item)->UpdateIcon(true);
  HideRollOver();
  return true;
}

bool vpCInventoryManager::DropAt(const vpPoint& point, std::shared_ptr<vpISprite> hitMask) {
  vpCHOGEntity* held = heldEntity;
  vpCInventoryComponent* heldItem = InventoryPart(held);
  // This leaves out a held instant tool, which has no inventory part and cannot be combined. Every
  // false result in this method leaves the held thing in hand.
  if (!heldItem) return false;
  vpCHOGEntity* target = FindItemAt(point, std::move(hitMask));
  if (!target) return false;
  // The result is the entity that went into the other one, which may be the held item or the
  // target. Null means that the two do not go together.
  vpCHOGEntity* absorbed = heldItem->CombineWith(target);
  if (!absorbed) return false;
  HideRollOver();
  if (m_gui) m_gui->RemoveFromInventoryBar(absorbed);
  if (vpCInventoryBar* bar = BarOf(m_gui)) {
    bar->RemoveAll();
    m_gui->ShowListPanel();
  }
  ReturnItemToBar();
  if (m_gui) m_gui->ShowInventory();
  // Cleared only after the rebuild, which still treats the item as held and gives it the held
  // icon. When the held item is the one that remains, the step below takes that back.
  heldEntity = nullptr;
  // The held item that took the other in goes back to its slot with its bar icon.
  if (absorbed != held) {
    heldItem->UpdateIcon(false);
    if (m_gui) m_gui->ReturnToInventoryBar(held);
  }
  return true;
}

// A held inventory item goes back to the bar whatever the flag says. The flag matters only for an
// instant tool: when true the tool stays in hand, otherwise its copy is deleted and the scene's
// own tool shows again.
void vpCInventoryManager::ReleaseHeld(bool keepInstantTool) {
  vpCHOGEntity* held = heldEntity;
  if (!held) return;
  if (vpCInventoryComponent* item = InventoryPart(held)) {
    item->UpdateIcon(false);
    if (m_gui) m_gui->ReturnToInventoryBar(held);
    heldEntity = nullptr;
    return;
  }
  if (keepInstantTool) return;
  PutToolBack();
  heldEntity = nullptr;
}

void vpCInventoryManager::DeleteFromInventory(vpCHOGEntity* entity) {
  // The erase below destroys the entity, so a held pointer to it must be gone by then. An entity
  // that is not in the list is not deleted, but it is no longer held either.
  if (heldEntity == entity) heldEntity = nullptr;
  auto it = std::find_if(m_inventory.begin(), m_inventory.end(),
                         [entity](const OwnedItem& item) { return item.get() == entity; });
  if (it == m_inventory.end()) return;
  if (vpCSpriteComponent* sprite = SpritePart(entity)) sprite->SetVisible(false);
  m_inventory.erase(it);
}

void vpCInventoryManager::PutToolBack() {
  vpCHOGEntity* copy = heldEntity;
  // The scene's tool was hidden, not removed, when it was picked up, so it only has to be shown
  // again. It is then forgotten, so that a later call does not touch it.
  if (m_toolSource) {
    vpCInstantToolComponent* tool = nullptr;
    if (GetComponent(m_toolSource, tool) && tool) tool->SetSpriteVisible(true);
  }
  m_toolSource = nullptr;
  if (copy) DeleteFromInventory(copy);
}

// ---- Collecting ----

vpCHOGEntity* vpCInventoryManager::FindByName(const ItemList& list, const vpCHOGEntity* entity) {
  const EngineString& name = GetEntityName(entity);
  for (const OwnedItem& item : list)
    if (GetEntityName(item.get()) == name) return item.get();
  return nullptr;
}

vpCHOGEntity* vpCInventoryManager::AddToInventory(vpCHOGEntity* entity) {
  // The list owns a copy, and the entity passed in stays with its owner. The plain pointer is
  // taken now because the move below leaves owned empty.
  OwnedItem owned(CloneEntityComponents(entity));
  vpCHOGEntity* copy = owned.get();
  const EngineString& fullName = GetEntityName(entity);
  const EngineString& shortName = GetEntityShortName(entity);
  auto at = std::find_if(m_inventory.begin(), m_inventory.end(), [&fullName](const OwnedItem& item) {
    return GetEntityName(item.get()) == fullName;
  });
  // An entry of the same full name is the best neighbour. Only without one is a looser match by
  // short name tried.
  if (at == m_inventory.end()) {
    // Related pieces sit side by side.
    at = std::find_if(m_inventory.begin(), m_inventory.end(), [&](const OwnedItem& item) {
      // An entry with the short name "lamp" fits a new full name containing "lamp". The other way
      // round, a new short name "lamp" fits an entry whose name contains "-lamp". Empty short
      // names are ruled out first, so that they cannot match everything.
      const EngineString& itemShort = GetEntityShortName(item.get());
      return (!itemShort.IsEmpty() && fullName.Find(itemShort) >= 0) ||
             (!shortName.IsEmpty() && GetEntityName(item.get()).Find(EngineString("-") + shortName) >= 0);
    });
  }
  // The copy goes in front of the entry found, or at the end when there is none. The bar is then
  // rebuilt so that its slots follow the order of the list.
  m_inventory.insert(at, std::move(owned));
  ReturnItemToBar();
  return copy;
}

void vpCInventoryManager::ShowCollectScreen(vpCHOGEntity* entity) {
  if (vpNGlobals::screens) vpNGlobals::screens->OpenCollectScreen(entity);
}

// True means only that an instant tool was picked up and is now held. An item that went into a
// list gives false, just like an entity that cannot be collected, so false must not be read as a
// failure.
bool vpCInventoryManager::CollectEntity(vpCHOGEntity* entity) {
  if (!entity) return false;
  // A new tool would overwrite heldEntity and m_toolSource, and the old tool could then no longer
  // be put back, so the hand is emptied first.
  if (heldEntity) ReleaseHeld(false);
  const bool listOnScreen = ListOnScreen(m_gui);
  // While the list is on screen, earlier finds may still wait in m_pending, so these are looked
  // through before the inventory.
  vpCHOGEntity* owned = listOnScreen ? FindByName(m_pending, entity) : nullptr;
  if (!owned) owned = FindByName(m_inventory, entity);
  vpCInventoryComponent* ownedItem = InventoryPart(owned);
  // This is one more piece of an item already owned. With the list on screen it waits as a further
  // pending copy and is counted when it is presented. Otherwise the count rises at once, say from
  // 2 to 3 of 5, and no new entry is made.
  if (ownedItem && ownedItem->requiredCount > 0) {
    if (listOnScreen) {
      m_pending.emplace_back(CloneEntityComponents(entity));
    } else {
      ++ownedItem->heldCount;
      ShowCollectScreen(entity);
      ReturnItemToBar();
    }
    return false;
  }
  // Here the item is either the first of its name or one without a required count, which may be
  // owned several times as separate entries.
  if (InventoryPart(entity)) {
    if (listOnScreen) {
      m_pending.emplace_back(CloneEntityComponents(entity));
    } else {
      AddToInventory(entity);
      ShowCollectScreen(entity);
    }
    return false;
  }
  vpCInstantToolComponent* tool = nullptr;
  if (!GetComponent(entity, tool) || !tool) return false;
  m_toolSource = entity;
  // Hidden rather than removed, because PutToolBack shows the same entity again when the tool is
  // dropped unused.
  tool->SetSpriteVisible(false);
  tool->Uncollect();
  vpCHOGEntity* copy = AddToInventory(entity);
  // Set only after AddToInventory, whose rebuild of the bar releases whatever is held while the
  // list is on screen. Set earlier, the new copy would be deleted there at once.
  heldEntity = copy;
  vpCInstantToolComponent* copyTool = nullptr;
  if (GetComponent(copy, copyTool) && copyTool) copyTool->SetIcon();
  vpCSpriteComponent* sprite = SpritePart(copy);
  if (sprite) {
    // The copy is no inventory item and gets no slot on the bar, so its sprite is put on a display
    // here.
    if (vpCHOGGUI* display = m_gui ? m_gui->GetHOGGUI() : nullptr) {
      display->AttachToHUD(sprite);
    } else if (vpCWindow* miniGameDisplay = FindWindow("miniGameGUI")) {
      ShareWindowSprite(miniGameDisplay, sprite);
    }
    sprite->SetVisible(true);
  }
  return true;
}

void vpCInventoryManager::ReturnItemToBar() {
  vpCSpriteComponent* heldSprite = SpritePart(heldEntity);
  // Taken before the rebuild, which may move the held item's sprite to its slot. It is put back at
  // the end, so the item does not jump out of the player's hand.
  const vpPoint heldAt = heldSprite ? heldSprite->GetPosition() : vpPoint();
  vpCInventoryBar* bar = BarOf(m_gui);
  if (bar) {
    bar->RemoveAll();
    m_gui->ShowListPanel();
  }
  // While the list is on screen the bar stays empty and nothing may be held.
  if (ListOnScreen(m_gui)) {
    ReleaseHeld(false);
    return;
  }
  if (bar) {
    for (const OwnedItem& item : m_inventory) {
      // Only inventory items go on the bar; a held instant tool's copy is no such item.
      const vpCInventoryComponent* part = InventoryPart(item.get());
      // Used items stay in m_inventory, where UnlockReadyItems still looks for them, but they get
      // no slot.
      if (part && !part->used) bar->Add(item.get());
    }
  }
  if (m_gui) m_gui->ShowInventory();
  // The path that releases the held thing has returned above, so heldSprite still belongs to
  // heldEntity here.
  if (heldEntity && heldSprite) {
    SetEntitySpritePosition(heldEntity, heldAt);
    if (vpCInventoryComponent* part = InventoryPart(heldEntity)) part->UpdateIcon(true);
  }
}

// ---- The collect queue ----

bool vpCInventoryManager::UpdateCollectQueue(vpCEntityLayer* layer) {
  // Made to be called again and again: a call presents one item at the most, and none while a
  // collect screen is open. True means that no screen is open and nothing is left to show for this
  // layer, though items of other layers may still be pending. False means that the queue is still
  // busy.
  const bool screenOpen = vpNGlobals::screens && vpNGlobals::screens->IsCollectScreenOpen();
  if (m_pending.empty() && m_presentingList.empty()) {
    if (!screenOpen) m_presenting = false;
    return !screenOpen;
  }
  // A pass whose items have all been shown is over, even with items of other layers still
  // waiting, so later finds reach the inventory.
  if (m_presentingList.empty() && m_presenting && !screenOpen) m_presenting = false;
  // The flag stays set for the whole pass, so the layer is matched against the pending items once,
  // not again after each collect screen.
  if (m_presentingList.empty() && !m_presenting) {
    m_presenting = true;
    if (layer && !m_pending.empty()) {
      layer->ForEachEntity([this](vpCHOGEntity* entity) {
        const EngineString& name = GetEntityName(entity);
        const EngineString& folder = GetEntityFolder(entity);
        for (auto it = m_pending.begin(); it != m_pending.end();) {
          // Both name and folder must agree, so items from other layers stay pending. All pending
          // copies that fit are moved, which keeps every piece of a counted item. The erase
          // already gives the next entry, so only the other branch steps on.
          if (GetEntityName(it->get()) == name && GetEntityFolder(it->get()) == folder) {
            m_presentingList.push_back(std::move(*it));
            it = m_pending.erase(it);
          } else {
            ++it;
          }
        }
      });
    }
  }
  if (screenOpen) return false;
  if (m_presentingList.empty()) return true;
  // Taken off the list before its screen opens, so that no entry is presented twice.
  OwnedItem first = std::move(m_presentingList.front());
  m_presentingList.erase(m_presentingList.begin());
  const vpCInventoryComponent* part = InventoryPart(first.get());
  vpCHOGEntity* owned = FindByName(m_inventory, first.get());
  if (part && part->requiredCount > 0 && owned) {
    // One more of a counted item the inventory already holds: the copy goes once shown.
    if (vpCInventoryComponent* ownedItem = InventoryPart(owned)) ++ownedItem->heldCount;
    ShowCollectScreen(first.get());
    return false;
  }
  // The pointer is kept because the move empties first, while the entity itself lives on in
  // m_inventory. Unlike AddToInventory, this appends the item without looking for related pieces.
  vpCHOGEntity* added = first.get();
  m_inventory.push_back(std::move(first));
  ReturnItemToBar();
  ShowCollectScreen(added);
  return false;
}

// ---- Locks and keys ----

bool vpCInventoryManager::HaveKeyFor(vpCLockComponent* lock) const {
  if (!lock) return false;
  // Used items are asked about too, so whether they still count as a key is decided by AcceptsItem
  // alone.
  return std::any_of(m_inventory.begin(), m_inventory.end(),
                     [lock](const OwnedItem& item) { return lock->AcceptsItem(item.get()); });
}

bool vpCInventoryManager::HaveKeyFor(vpCHOGEntity* lockEntity) const {
  vpCLockComponent* lock = nullptr;
  return GetComponent(lockEntity, lock) && HaveKeyFor(lock);
}

void vpCInventoryManager::RevealFor(vpCHOGEntity* item, const std::vector<vpCEntityLayer*>& layers,
                                    vpCEntityLayer* current) {
  for (vpCEntityLayer* each : layers) {
    if (!each) continue;
    // A new action is made for each layer, because its first argument tells whether that layer is
    // the current one.
    vpCHOGEntityActions::FncRevealLockedEntity reveal(each == current, item);
    each->ForEachEntity(reveal);
  }
}

void vpCInventoryManager::UnlockReadyItems(const std::vector<vpCEntityLayer*>& layers,
                                           vpCEntityLayer* layer) {
  // Revealing may not change the list; a copy keeps the walk safe all the same.
  std::vector<vpCHOGEntity*> items;
  for (const OwnedItem& item : m_inventory) items.push_back(item.get());
  for (vpCHOGEntity* item : items)
    if (IsReady(item)) RevealFor(item, layers, layer);
}

// The result kRefused means that nothing was changed. With kKeyUsed the lock took the key but
// still waits for others, and with kLockOpened this was the last key and the lock has been
// clicked.
int vpCInventoryManager::UseHeldOnLock(const std::vector<vpCEntityLayer*>& layers, vpCEntityLayer* layer,
                                       vpCHOGEntity* lockEntity) {
  vpCLockComponent* lock = nullptr;
  vpCHOGEntity* held = heldEntity;
  if (!held || !GetComponent(lockEntity, lock) || !lock || !lock->AcceptsItem(held)) return kRefused;
  vpCInventoryComponent* item = InventoryPart(held);
  // MarkKeyUsed stands first because it has to run for tools as well, and a failed test in front
  // of it would skip the call. A tool is not marked as used and stays on the bar for further
  // locks.
  if (lock->MarkKeyUsed(held) && item && !item->isTool) item->used = true;
  if (item) {
    if (!item->isTool && m_gui) m_gui->RemoveFromInventoryBar(held);
    // IsReady asks for the used mark, so this check must come after the line that sets it. An item
    // with only 2 of 3 pieces reveals nothing yet.
    if (IsReady(held)) UnlockReadyItems(layers, layer);
  }
  vpCInstantToolComponent* tool = nullptr;
  if (GetComponent(held, tool) && tool) {
    // An instant tool stays in hand as long as some lock in this layer accepts it. Without a layer
    // it counts as no longer wanted.
    const bool stillWanted = layer && layer->FindEntity([held](vpCHOGEntity* entity) -> vpCHOGEntity* {
      vpCLockComponent* other = nullptr;
      return GetComponent(entity, other) && other && other->AcceptsItem(held) ? entity : nullptr;
    });
    if (!stillWanted) {
      // Revealing still needs the copy, so it comes before the deletion, which destroys the copy
      // and clears heldEntity. From then on held must not be used.
      RevealFor(held, layers, layer);
      DeleteFromInventory(held);
      vpCHOGEntity* source = m_toolSource;
      // Forgotten before the click, so that nothing the click sets off can put the tool back.
      m_toolSource = nullptr;
      if (source) ClickEntity(source, m_gui, nullptr);
      // The sound is played only when the window "HOGGUI" does not exist, and an empty setting
      // keeps it silent.
      if (!FindWindow("HOGGUI") && vpNGlobals::audioManager) {
        const EngineString sound = vpNGlobals::core
                                       ? GetSetting(vpNGlobals::core->appSettings, "sfxUseInsInvMiniGame")
                                       : EngineString();
        if (!sound.IsEmpty()) vpNGlobals::audioManager->PlaySound(sound, false, false, 0);
      }
    }
  }
  if (lock->AllKeysUsed()) {
    ClickEntity(lockEntity, m_gui, nullptr);
    return kLockOpened;
  }
  return kKeyUsed;
}

// Looks for a message written for just this pair and shows it, without changing the item or the
// lock. False means that nothing is held, no lock was given or the table has no such message.
bool vpCInventoryManager::TryCombine(vpCHOGEntity* lockEntity) {
  if (!heldEntity || !lockEntity) return false;
  const EngineString& lockName = GetEntityName(lockEntity);
  // Only the last part of each name counts. The lock "LOCK-attic-door" gives "door", and the held
  // "INV-attic-rod+hook" gives first "rod+hook" and then "hook", so the label looked up is
  // "door-hook".
  const EngineString a = lockName.SubString(lockName.Find("-", EngineString::kBackwards) + 1);
  EngineString b = GetEntityName(heldEntity);
  b = b.SubString(b.Find("-", EngineString::kBackwards) + 1);
  b = b.SubString(b.Find("+", EngineString::kBackwards) + 1);
  const EngineString text = TableText(EngineString::Format("%s-%s", a.c_str(), b.c_str()));
  if (text.IsEmpty()) return false;
  if (vpNGlobals::screens) vpNGlobals::screens->ShowHintDialogue(text);
  return true;
}

void vpCInventoryManager::ShowCantUseMessage() {
  // The draw gives 0 to 3, so the label is one of "cantUse1" to "cantUse4". One that the table
  // lacks shows nothing, and no other is tried.
  const uint32_t n = 1 + RandomNumber(4);
  const EngineString text = TableText(EngineString::Format("cantUse%u", n));
  if (!text.IsEmpty() && vpNGlobals::screens) vpNGlobals::screens->ShowHintDialogue(text);
}
