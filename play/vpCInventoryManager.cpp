#include "play/vpCInventoryManager.h"

vpCInventoryManager::vpCInventoryManager(vpCGUI* display) : gui(display) {}
vpCInventoryManager::~vpCInventoryManager() = default;

void vpCInventoryManager::LoadInventoryData(const EngineString& inventory, const EngineString& pending,
                                            const EngineString& presenting) {
  inventoryText = inventory;
  pendingText = pending;
  presentingText = presenting;
}

void vpCInventoryManager::GetInventoryData(EngineString& inventory, EngineString& pending,
                                           EngineString& presenting) const {
  inventory = inventoryText;
  pending = pendingText;
  presenting = presentingText;
}

bool vpCInventoryManager::CollectEntity(vpCHOGEntity*) { return false; }
void vpCInventoryManager::ReleaseHeld(bool) { heldEntity = nullptr; }
bool vpCInventoryManager::UpdateCollectQueue(vpCEntityLayer*) { return true; }
void vpCInventoryManager::UnlockReadyItems(const std::vector<vpCEntityLayer*>&, vpCEntityLayer*) {}
void vpCInventoryManager::ReturnItemToBar() {}
void vpCInventoryManager::RestoreAfterLoad() {}
bool vpCInventoryManager::PickUpAt(const vpPoint&) { return false; }
bool vpCInventoryManager::DropAt(const vpPoint&) { return false; }
