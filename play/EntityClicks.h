#pragma once
// The click on a scene entity and the collect it leads to, shared by the level logic, the
// entity actions and the inventory.
class vpCHOGEntity;
class vpCGUI;

// The click on an entity: its first mouse-over part takes it; a collectable collects. A
// mini-game piece that takes the click becomes *chosenPiece, one that refuses it (but a dot)
// is chosen no more; without chosenPiece no piece is chosen.
bool ClickEntity(vpCHOGEntity* entity, vpCGUI* gui, vpCHOGEntity** chosenPiece);
// Collects a collectable (one the display's lists refuse stays); a mini-game piece is given
// its highlight instead.
void TryCollectEntity(vpCHOGEntity* entity, vpCGUI* gui);
