#include "play/vpCShoppingList.h"

vpCShoppingList::vpCShoppingList() = default;
vpCShoppingList::~vpCShoppingList() = default;

bool vpCShoppingList::Contains(const EngineString&) const { return false; }
void vpCShoppingList::NotifyEntry(const EngineString&, int) {}
