#pragma once
// The heads-up display facade of a scene: it loads the layout named by the scene's "GUI"
// setting under the root window and answers the level logic, the inventory and the entity
// actions about it. Every request first checks that the loaded window is a vpCHOGGUI (the
// hidden-object display); with another kind of window (a mini-game's display) it does
// nothing and answers as a display without lists would.
#include <memory>

#include "core/vpPoint.h"
#include "engine/EngineString.h"

class vpCHOGEntity;
class vpCHOGGUI;
class vpCWindow;
class vpIFont;

class vpCGUI {
 public:
  vpCGUI(const EngineString& layoutFile, std::shared_ptr<vpIFont> listFont);
  virtual vpCWindow* FindChild(const EngineString& name);
  // Closes the display, not waiting for the screen fade.
  virtual ~vpCGUI();
  vpCGUI(const vpCGUI&) = delete;
  vpCGUI& operator=(const vpCGUI&) = delete;

  // The display's root window, or null (also once something else has closed it).
  vpCWindow* GetWindow() const;
  // The display as the hidden-object display, or null.
  vpCHOGGUI* GetHOGGUI() const;
  // The main list keeps the bare scene name.
  void SetSceneName(const EngineString& scenePath);

  // The flights of found items, once a frame from the level logic.
  void Update(int elapsedMs);
  // No flight running (the level logic waits for it before its completion test).
  bool AreTransitionsIdle() const;
  bool IsShoppingListBusy() const;
  // The main list's entries still to find ("the list has entries").
  int GetShoppingListEntryCount() const;
  // Entries of a plain list, slots of a deferred one.
  int GetShoppingListTotal() const;
  // Whether the point lies on the display rather than on the scene: the list panel counts
  // as scene, the background and the inventory panel as display.
  bool HitTestPanels(const vpPoint& point) const;
  void ShowListPanel();
  void ShowInventoryPanel();
  void ClearShoppingLists();
  bool IsInShoppingList(vpCHOGEntity* entity) const;
  // A collected item starts its flight to its entry.
  void AddToInventory(vpCHOGEntity* entity);
  void AddToShoppingList(vpCHOGEntity* entity);
  void ResetInventoryCounters();
  // The inventory bar: an item leaves it, the held item goes back to its slot, and the bar
  // shows in place of the list panel once it holds something.
  void RemoveFromInventoryBar(vpCHOGEntity* entity);
  void ReturnToInventoryBar(vpCHOGEntity* entity);
  void ShowInventory();
  // The main list's layout at the scene's start: a list of one item shows its sentence.
  void RelayoutShoppingList();
  void ItemFound(vpCHOGEntity* entity);
  // Writes the hint button's fill into the player's data now (the display writes it again
  // when it goes).
  void SaveHintCharge();

  vpCWindow* inventoryPanel = nullptr;  // "HOGGUIInvPanel", borrowed
  vpCWindow* listPanel = nullptr;       // "HOGGUIListPanel", borrowed
  vpCWindow* background = nullptr;      // "HOGGUIBackground", borrowed
  std::shared_ptr<vpIFont> listFont;

 private:
  // The inventory bar's shown flag follows its panel; the scroll buttons follow the flag.
  void SetBarShown(bool shown);

  vpCWindow* m_display = nullptr;  // the layout's root, borrowed from the window tree
  std::weak_ptr<int> m_displayAlive;
};

// Whether the box of b's picture holds the box of a's (boxes centred on the pictures'
// positions, of the pictures' sizes); an entity without a picture is never inside.
bool IsSpriteInside(vpCHOGEntity* a, vpCHOGEntity* b);
