#pragma once
// The inventory bar of the heads-up display: one slot per kind of item carried, shown at
// the slot positions the layout marks ("inv1", "inv2", ...). With more slots than
// positions the scroll buttons "HOGGUIInvScrollLeft" and "HOGGUIInvScrollRight" move the
// view a slot at a time; the first slot in view is kept in the player's
// "firstInventorySlot" across scenes. Owned by the heads-up display.
#include <cstdint>
#include <memory>
#include <vector>

#include "play/vpCInventoryBarSlot.h"

class vpCButton;
class vpCHOGGUI;
class vpIEntity;

class vpCInventoryBar {
 public:
  explicit vpCInventoryBar(vpCHOGGUI* display);
  // Keeps the scroll position in the player's data.
  ~vpCInventoryBar();
  vpCInventoryBar(const vpCInventoryBar&) = delete;
  vpCInventoryBar& operator=(const vpCInventoryBar&) = delete;

  // A new slot for a new kind (the caller then shows the bar), or one more item in its slot.
  void Add(vpIEntity* entity);
  void Remove(vpIEntity* entity);
  // Places and shows the slots in view, hides the others.
  void Refresh();
  void UpdateScrollButtons();
  // The held item back at its slot (when its slot is in view).
  void ReturnToSlot(vpIEntity* entity);
  void RemoveAll();
  void PlaceAtSlot(vpIEntity* entity, int32_t k);
  vpCInventoryBarSlot* FindSlotByName(vpIEntity* entity);
  // One slot to the left (-1) or right (+1).
  void Scroll(int32_t by);

  // The number of slot positions of the display.
  int32_t PositionCount() const;
  // firstVisible kept within the slots there are.
  void ClampFirstVisible();

  vpCHOGGUI* display;
  vpCButton* scrollLeftButton = nullptr;
  vpCButton* scrollRightButton = nullptr;
  bool shown = false;
  int32_t firstVisible = 0;
  std::vector<std::unique_ptr<vpCInventoryBarSlot>> slots;
};
