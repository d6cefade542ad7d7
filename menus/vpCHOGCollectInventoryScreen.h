#pragma once
// The screen that presents a collected inventory item ("gui/layouts/game/collectInventory.txt",
// window "CollectInventoryWindow"): the item's large picture in "CollectInventoryItemGraphic",
// the text "collect-<icon base>" in "CollectInventoryTxt", and a Done button
// "CollectInventoryDoneButton" that closes it. The inventory manager waits for it to close
// before it presents the next item.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpIEntity;

class vpCHOGCollectInventoryScreen : public vpIHOGMenu {
 public:
  static constexpr const char* kLayout = "gui/layouts/game/collectInventory.txt";
  static constexpr const char* kWindowName = "CollectInventoryWindow";

  class fncDoneAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  vpCHOGCollectInventoryScreen() = default;
  ~vpCHOGCollectInventoryScreen() override = default;
  VP_HOG_MENU_CLASS(vpCHOGCollectInventoryScreen)
  void BindControls() override;

  fncDoneAction doneAction;
};

// Fills the open screen for a collected entity: "inventoryIcons/<base>B.png" when that
// file exists, else the bar icon; nothing for an entity that is no inventory item.
void SetupCollectInventoryScreen(vpIEntity* entity);
