#pragma once
// The player list ("gui/layouts/menus/choosePlayerMenu.txt", window
// "ChoosePlayerMenuWindow"): one latching slot button per player, as many as the layout
// has; a slot makes its player current at once, OK keeps the choice and saves, New makes a
// player, Delete removes the current one after a confirmation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGChoosePlayerMenu;

class fncChoosePlayerOKAction : public fncButtonAction {
 public:
  void operator()() override;
};
class fncChoosePlayerCreateAction : public fncButtonAction {
 public:
  void operator()() override;
};
class fncChoosePlayerDeleteAction : public fncButtonAction {
 public:
  void operator()() override;
  vpCHOGChoosePlayerMenu* menu = nullptr;
};
class fncChoosePlayerSlotAction : public fncButtonAction {
 public:
  explicit fncChoosePlayerSlotAction(int32_t index) : slot(index) {}
  void operator()() override;
  int32_t slot;
};
class fncChoosePlayerDeleteConfirmAction : public fncButtonAction {
 public:
  void operator()() override;
  bool confirm = false;
};

class vpCHOGChoosePlayerMenu : public vpIHOGMenu {
 public:
  vpCHOGChoosePlayerMenu();
  ~vpCHOGChoosePlayerMenu() override = default;

  VP_HOG_MENU_CLASS(vpCHOGChoosePlayerMenu)
  void BindControls() override;
  void Update(int ms) override;

  void BindProfileSlots();
  void RefreshChooseButtons();
  void RefreshProfileSlots();

  bool deleteConfirmPending = false;
  int32_t slotCount = 0;
  fncChoosePlayerOKAction okAction;
  fncChoosePlayerCreateAction createAction;
  fncChoosePlayerDeleteAction deleteAction;
  std::vector<std::unique_ptr<fncChoosePlayerSlotAction>> slotActions;
  fncChoosePlayerDeleteConfirmAction yesAction;
  fncChoosePlayerDeleteConfirmAction noAction;
};
