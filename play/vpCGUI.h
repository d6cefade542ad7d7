#pragma once
// The heads-up display facade of a hidden-object scene: the layout named by the scene's
// "GUI" setting with its shopping lists, inventory bar and hint button. The level logic
// asks it about its lists and hands it found items. Until the display is built, the
// facade shows nothing and answers as a display without lists would.
#include <memory>

#include "core/vpPoint.h"
#include "engine/EngineString.h"

class vpCWindow;
class vpCHOGEntity;
class vpIFont;

class vpCGUI {
 public:
  vpCGUI(const EngineString& layoutFile, std::shared_ptr<vpIFont> listFont);
  virtual ~vpCGUI();
  vpCGUI(const vpCGUI&) = delete;
  vpCGUI& operator=(const vpCGUI&) = delete;

  // The display's root window (a vpCHOGGUI in hidden-object scenes), or null.
  vpCWindow* GetWindow() const { return m_window; }
  // The main shopping list keeps the bare scene name.
  void SetSceneName(const EngineString& scenePath);

  void Update(int elapsedMs);
  bool AreTransitionsIdle() const;
  bool IsShoppingListBusy() const;
  // Unfound entries of the main list.
  int GetShoppingListEntryCount() const;
  int GetShoppingListTotal() const;
  bool HitTestPanels(const vpPoint& point) const;
  void ClearShoppingLists();
  // Whether the entity stands on one of the lists; a display without lists refuses nothing.
  bool IsInShoppingList(vpCHOGEntity* entity) const;
  void AddToInventory(vpCHOGEntity* entity);
  // The level step's list fill, one entity at a time, then the counters.
  void AddToShoppingList(vpCHOGEntity* entity);
  void ResetInventoryCounters();
  // Marks the entry of an item found earlier (a restored scene).
  void ItemFound(vpCHOGEntity* entity);

 protected:
  EngineString m_layoutFile;
  std::shared_ptr<vpIFont> m_listFont;
  vpCWindow* m_window = nullptr;  // borrowed from the window tree
};
