#include "play/vpCInventoryManager.h"

vpCInventoryManager::vpCInventoryManager(vpCGUI* display) : m_gui(display) {}
vpCInventoryManager::~vpCInventoryManager() = default;

void vpCInventoryManager::LoadInventoryData(const EngineString& inventory, const EngineString& pending,
                                            const EngineString& presenting) {
  m_inventoryText = inventory;
  m_pendingText = pending;
  m_presentingText = presenting;
}

void vpCInventoryManager::GetInventoryData(EngineString& inventory, EngineString& pending,
                                           EngineString& presenting) const {
  inventory = m_inventoryText;
  pending = m_pendingText;
  presenting = m_presentingText;
}

bool vpCInventoryManager::CollectEntity(vpCHOGEntity*) { return false; }
void vpCInventoryManager::ReleaseHeld(bool) { heldEntity = nullptr; }
bool vpCInventoryManager::UpdateCollectQueue(vpCEntityLayer*) { return true; }
void vpCInventoryManager::UnlockReadyItems(const std::vector<vpCEntityLayer*>&, vpCEntityLayer*) {}
void vpCInventoryManager::ReturnItemToBar() {}
void vpCInventoryManager::RestoreAfterLoad() {}
bool vpCInventoryManager::PickUpAt(const vpPoint&) { return false; }
bool vpCInventoryManager::DropAt(const vpPoint&) { return false; }
vpCHOGEntity* vpCInventoryManager::FindItemAt(const vpPoint&) { return nullptr; }
void vpCInventoryManager::HideRollOver() {}
int vpCInventoryManager::UseHeldOnLock(const std::vector<vpCEntityLayer*>&, vpCEntityLayer*, vpCHOGEntity*) {
  return 0;
}
bool vpCInventoryManager::HaveKeyFor(vpCHOGEntity*) { return false; }
bool vpCInventoryManager::TryCombine(vpCHOGEntity*) { return false; }
void vpCInventoryManager::ShowCantUseMessage() {}
