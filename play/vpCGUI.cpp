/*
 * Passes requests about the heads-up display on to the window that a layout produced, and answers
 * in its place when there is no such window. The window tree keeps that window; a life token taken
 * at load tells whether it still exists. Requests about lists, flights and the inventory bar go
 * through GetHOGGUI, which asks GetWindow first, and then reach the main list, the bar or the
 * display itself. The list panel and the inventory panel take turns, with the bar's shown flag
 * kept in step. A free function at the end compares the picture boxes of two entities.
 */
#include "play/vpCGUI.h"

#include <utility>

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIFont.h"
#include "platform/vpISprite.h"
#include "play/vpCHOGGUI.h"
#include "play/vpCInventoryBar.h"
#include "play/vpCShoppingList.h"

namespace {

// A hidden panel is not there to be hit.
bool PanelHit(vpCWindow* window, const vpPoint& point) {
  // A null window, or one that is no panel, fails the cast and counts as a miss, so callers may
  // pass a panel that the layout lacks.
  auto* panel = dynamic_cast<vpCPanel*>(window);
  return panel && panel->image && panel->image->IsVisibleWithParents() && panel->image->HitTest(point, 1);
}

void Hide(vpCWindow* window) {
  if (window) window->GetSprite()->SetVisible(false);
}

void Show(vpCWindow* window) {
  if (window) window->GetSprite()->SetVisible(true);
}

}  // namespace

vpCGUI::vpCGUI(const EngineString& layout, std::shared_ptr<vpIFont> font) : listFont(std::move(font)) {
  // An early return leaves m_displayAlive empty, and an empty weak pointer counts as expired, so
  // GetWindow then gives null just as it does after the window has gone.
  if (!vpNGlobals::windowManager) return;
  m_display = vpNGlobals::windowManager->LoadLayout(vpCResourceFileName(layout).GetPath(), false,
                                                    vpNGlobals::rootWindow);
  if (!m_display) {
    EngineLog::Write("heads-up display \"" + layout.ToStd() + "\": the layout gave no window");
    return;
  }
  m_displayAlive = m_display->GetLifeToken();
  inventoryPanel = m_display->FindChildByName("HOGGUIInvPanel");
  listPanel = m_display->FindChildByName("HOGGUIListPanel");
  background = m_display->FindChildByName("HOGGUIBackground");
  // Both panels start hidden; ShowListPanel or ShowInventoryPanel brings one of them up later.
  Hide(inventoryPanel);
  Hide(listPanel);
}

vpCGUI::~vpCGUI() {
  // Something else may have closed the window already; GetWindow gives null then, and it is not
  // closed a second time.
  if (vpCWindow* display = GetWindow())
    if (vpNGlobals::windowManager) vpNGlobals::windowManager->CloseWindow(display, false);
  listFont.reset();
}

vpCWindow* vpCGUI::GetWindow() const { return m_displayAlive.expired() ? nullptr : m_display; }

vpCHOGGUI* vpCGUI::GetHOGGUI() const { return dynamic_cast<vpCHOGGUI*>(GetWindow()); }

vpCWindow* vpCGUI::FindChild(const EngineString& name) {
  vpCWindow* display = GetWindow();
  return display ? display->FindChildByName(name) : nullptr;
}

void vpCGUI::SetSceneName(const EngineString& scenePath) {
  if (vpCHOGGUI* hud = GetHOGGUI())
    if (hud->GetMainList()) hud->GetMainList()->SetSceneName(scenePath);
}

void vpCGUI::Update(int elapsedMs) {
  if (vpCHOGGUI* hud = GetHOGGUI()) hud->Update(this, elapsedMs);
}

bool vpCGUI::AreTransitionsIdle() const {
  vpCHOGGUI* hud = GetHOGGUI();
  // Without a hidden-object display there is no flight to wait for, so the answer is idle.
  return !hud || hud->AreFlightsIdle();
}

bool vpCGUI::IsShoppingListBusy() const {
  vpCHOGGUI* hud = GetHOGGUI();
  return hud && hud->GetMainList() && hud->GetMainList()->IsBusy();
}

int vpCGUI::GetShoppingListEntryCount() const {
  vpCHOGGUI* hud = GetHOGGUI();
  return hud && hud->GetMainList() ? hud->GetMainList()->CountUnfound() : 0;
}

int vpCGUI::GetShoppingListTotal() const {
  vpCHOGGUI* hud = GetHOGGUI();
  return hud && hud->GetMainList() ? hud->GetMainList()->GetSize() : 0;
}

bool vpCGUI::HitTestPanels(const vpPoint& point) const {
  if (!GetWindow()) return false;
  // The list panel is asked before the others: a point that lies on both the list and the
  // background has to count as scene.
  if (listPanel && PanelHit(listPanel, point)) return false;
  return PanelHit(background, point) || PanelHit(inventoryPanel, point);
}

void vpCGUI::ShowListPanel() {
  if (inventoryPanel) {
    Hide(inventoryPanel);
    SetBarShown(false);
  }
  Show(listPanel);
}

void vpCGUI::ShowInventoryPanel() {
  if (inventoryPanel) {
    Show(inventoryPanel);
    SetBarShown(true);
  }
  Hide(listPanel);
}

void vpCGUI::SetBarShown(bool shown) {
  vpCHOGGUI* hud = GetHOGGUI();
  if (!hud || !hud->inventoryBar) return;
  hud->inventoryBar->shown = shown;
  hud->inventoryBar->UpdateScrollButtons();
}

void vpCGUI::ClearShoppingLists() {
  vpCHOGGUI* hud = GetHOGGUI();
  if (!hud) return;
  if (hud->GetMainList()) hud->GetMainList()->Clear();
  if (hud->GetLostAndFoundList()) hud->GetLostAndFoundList()->Clear();
}

bool vpCGUI::IsInShoppingList(vpCHOGEntity* entity) const {
  vpCHOGGUI* hud = GetHOGGUI();
  // Unlike the counts, which fall back to 0, this falls back to true: without a hidden-object
  // display an entity passes as listed.
  return !hud || hud->IsInShoppingList(entity);
}

void vpCGUI::AddToInventory(vpCHOGEntity* entity) {
  if (vpCHOGGUI* hud = GetHOGGUI()) hud->StartCollection(entity);
}

void vpCGUI::AddToShoppingList(vpCHOGEntity* entity) {
  if (vpCHOGGUI* hud = GetHOGGUI()) hud->AddToShoppingList(entity);
}

void vpCGUI::ResetInventoryCounters() {
  if (vpCHOGGUI* hud = GetHOGGUI()) hud->ResetInventoryCounters();
}

void vpCGUI::RemoveFromInventoryBar(vpCHOGEntity* entity) {
  vpCHOGGUI* hud = GetHOGGUI();
  if (hud && hud->inventoryBar) hud->inventoryBar->Remove(entity);
}

void vpCGUI::ReturnToInventoryBar(vpCHOGEntity* entity) {
  vpCHOGGUI* hud = GetHOGGUI();
  if (hud && hud->inventoryBar) hud->inventoryBar->ReturnToSlot(entity);
}

void vpCGUI::ShowInventory() {
  vpCHOGGUI* hud = GetHOGGUI();
  if (!hud || !hud->inventoryBar) return;
  // The panel comes up first, so the bar is already marked as shown when it refreshes. Without an
  // inventory panel the bar is emptied instead.
  ShowInventoryPanel();
  if (inventoryPanel)
    hud->inventoryBar->Refresh();
  else
    hud->inventoryBar->RemoveAll();
}

void vpCGUI::RelayoutShoppingList() {
  vpCHOGGUI* hud = GetHOGGUI();
  if (hud && hud->GetMainList()) hud->GetMainList()->Relayout();
}

void vpCGUI::ItemFound(vpCHOGEntity* entity) {
  if (vpCHOGGUI* hud = GetHOGGUI()) hud->ItemFound(entity);
}

void vpCGUI::SaveHintCharge() {
  if (vpCHOGGUI* hud = GetHOGGUI()) hud->SaveHintCharge();
}

bool IsSpriteInside(vpCHOGEntity* a, vpCHOGEntity* b) {
  vpCSpriteComponent* inner = nullptr;
  vpCSpriteComponent* outer = nullptr;
  // An entity without a sprite component ends the test here. A component whose picture is missing
  // goes on with a size of 0 by 0, a single point at its position.
  if (!GetComponent(a, inner) || !inner || !GetComponent(b, outer) || !outer) return false;
  auto box = [](vpCSpriteComponent* part, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) {
    const vpPoint at = part->GetPosition();
    const int32_t w = part->GetSprite() ? static_cast<int32_t>(part->GetSprite()->GetWidth()) : 0;
    const int32_t h = part->GetSprite() ? static_cast<int32_t>(part->GetSprite()->GetHeight()) : 0;
    // The right edge is taken from the left one, so halving an odd size loses nothing: a picture
    // 51 wide at x = 100 spans 75 to 126.
    left = at.x - w / 2;
    top = at.y - h / 2;
    right = left + w;
    bottom = top + h;
  };
  int32_t al, at, ar, ab, bl, bt, br, bb;
  box(inner, al, at, ar, ab);
  box(outer, bl, bt, br, bb);
  // Edges that coincide count as inside, so two boxes of the same size and place hold each other.
  return bl <= al && br >= ar && bt <= at && bb >= ab;
}
