#include "play/vpCGUI.h"

#include <utility>

#include "platform/vpIFont.h"

vpCGUI::vpCGUI(const EngineString& layout, std::shared_ptr<vpIFont> font)
    : m_layoutFile(layout), m_listFont(std::move(font)) {}

vpCGUI::~vpCGUI() = default;

void vpCGUI::SetSceneName(const EngineString&) {}
void vpCGUI::Update(int) {}
bool vpCGUI::AreTransitionsIdle() const { return true; }
bool vpCGUI::IsShoppingListBusy() const { return false; }
int vpCGUI::GetShoppingListEntryCount() const { return 0; }
int vpCGUI::GetShoppingListTotal() const { return 0; }
bool vpCGUI::HitTestPanels(const vpPoint&) const { return false; }
void vpCGUI::ClearShoppingLists() {}
bool vpCGUI::IsInShoppingList(vpCHOGEntity*) const { return true; }
void vpCGUI::AddToInventory(vpCHOGEntity*) {}
void vpCGUI::AddToShoppingList(vpCHOGEntity*) {}
void vpCGUI::ResetInventoryCounters() {}
void vpCGUI::ItemFound(vpCHOGEntity*) {}
