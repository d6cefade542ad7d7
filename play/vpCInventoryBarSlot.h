#pragma once
// One slot of the inventory bar: the items of one kind (the first names the slot; an item
// in pieces keeps only its first entity), with its icon and the counter of its view
// position ("invCount<n>" and "invCount<n>Panel" under "HOGGUI"): the number of copies, or
// "held/required" for an item in pieces.
#include <cstdint>
#include <deque>

class vpCHOGGUI;
class vpCTextBox;
class vpCWindow;
class vpIEntity;

class vpCInventoryBarSlot {
 public:
  vpCInventoryBarSlot(vpIEntity* entity, vpCHOGGUI* display);

  // The item's bar icon, drawn on the heads-up display.
  void SetIcon(vpIEntity* entity);
  void Add(vpIEntity* entity);
  // The first item not used up, or null.
  vpIEntity* GetFrontEntity() const;
  // Takes out the first used-up item of a slot holding several; false for one item or none.
  bool RemoveSpent();
  void FindCountWindows();
  void UpdateCountDisplay();
  // Shows the front item at view position k with its counter.
  void Show(int32_t k);
  void Hide();

  std::deque<vpIEntity*> entities;  // not owned
  vpCTextBox* countText = nullptr;
  vpCWindow* countPanel = nullptr;
  bool countShown = false;
  vpCHOGGUI* display;
  // The view position it was last shown at, plus 1 (0 before it ever was).
  int32_t number = 0;
};
