#pragma once
// The heads-up display of a hidden-object scene, the root of the layout a scene's "GUI"
// setting names (layout type "vpCHOGGUI", window "HOGGUI"): the shopping lists in their
// slot windows, the hint, options, journal and map buttons, and the flights of the items
// just found. Its lists are the main list ("item1", ...; deferred when the layout has a
// "listSize" window) and, with a "lostAndFound1" window, the lost-and-found list of bonus
// items. The level logic reaches it through the facade vpCGUI.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vpPoint.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCCollectedEntity;
class vpCInventoryBar;
class vpCGUI;
class vpCHOGEntity;
class vpCShoppingList;
class vpISceneComponent;

class vpCHOGGUI : public vpIHOGMenu {
 public:
  // The pause menu, modal under the root window.
  class fncOptionsAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  // A hint from the level logic.
  class fncHintAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  class fncJournalAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  // The scene "map".
  class fncMapAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  vpCHOGGUI();
  ~vpCHOGGUI() override;
  VP_HOG_MENU_CLASS(vpCHOGGUI)

  // The window pass: animations and children, then the lists' transitions.
  void Update(int ms) override;
  // The level logic's pass: the flights of found items.
  void Update(vpCGUI* display, int ms);
  void BindControls() override;

  void CountItemSlots();
  void ReadInventorySlotPositions();
  void CreateMainList();
  void CreateLostAndFoundList();
  void BindButtons();
  int CountSlots(const EngineString& prefix);

  // The flight of a collected item to its entry.
  void StartCollection(vpCHOGEntity* entity);
  // Puts a list item on its list (a bonus item on the lost-and-found list when there is one).
  void AddToShoppingList(vpCHOGEntity* entity);
  // Marks the entry of an item collected before (the restore path).
  void ItemFound(vpCHOGEntity* entity);
  // True for everything that is no list item; a list item only while its list has its name.
  bool IsInShoppingList(vpCHOGEntity* entity);
  void NotifyByShortName(vpCHOGEntity* entity, const EngineString& nameTail, bool unlocked);
  void ResetInventoryCounters();
  void AttachToHUD(vpISceneComponent* component);
  vpPoint GetInventorySlotPosition(size_t index) const;
  // The hint button's fill from and to the player's "hintTime" (-1 for a full button).
  void RestoreHintCharge();
  void SaveHintCharge();

  vpCShoppingList* GetMainList() const { return mainList.get(); }
  vpCShoppingList* GetLostAndFoundList() const { return lostAndFoundList.get(); }
  bool AreFlightsIdle() const { return collectionFlights.empty(); }

  fncOptionsAction optionsAction;
  fncHintAction hintAction;
  fncJournalAction journalAction;
  fncMapAction mapAction;
  // The inventory bar's scroll buttons, a slot at a time.
  class fncInventoryScrollAction : public fncButtonAction {
   public:
    fncInventoryScrollAction(vpCHOGGUI* owner, int32_t by) : m_owner(owner), m_by(by) {}
    void operator()() override;

   private:
    vpCHOGGUI* m_owner;
    int32_t m_by;
  };
  fncInventoryScrollAction scrollLeftAction{this, -1};
  fncInventoryScrollAction scrollRightAction{this, 1};
  std::unique_ptr<vpCInventoryBar> inventoryBar;
  std::vector<vpPoint> inventorySlotPositions;
  std::unique_ptr<vpCShoppingList> lostAndFoundList;
  std::unique_ptr<vpCShoppingList> mainList;
  std::vector<std::unique_ptr<vpCCollectedEntity>> collectionFlights;

 private:
  vpCShoppingList* ListFor(vpCHOGEntity* entity) const;
};
