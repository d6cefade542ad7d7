/*
 * Fills the screen for a collected item and binds the button that closes it. The picture name and
 * the text key both come from the item's icon base name. The setup finds the panel and text box by
 * window name, so the layout has to be loaded first.
 */
#include "menus/vpCHOGCollectInventoryScreen.h"

#include "core/vpNGlobals.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCInventoryComponent.h"
#include "gui/vpCPanel.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpFileFunctions.h"

void vpCHOGCollectInventoryScreen::fncDoneAction::operator()() {
  CloseMenuWindow(vpCHOGCollectInventoryScreen::kWindowName, false);
}

void vpCHOGCollectInventoryScreen::BindControls() {
  if (vpCWindow* done = FindChildByName("CollectInventoryDoneButton")) done->SetAction(&doneAction);
}

void SetupCollectInventoryScreen(vpIEntity* entity) {
  vpCInventoryComponent* item = nullptr;
  // An entity without an inventory component leaves the screen as its layout made it.
  if (!GetComponent(entity, item) || !item) return;
  const EngineString base = item->GetIconBaseName();
  EngineString picture = EngineString("inventoryIcons/") + base + "B.png";
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return;
  if (auto* graphic = dynamic_cast<vpCPanel*>(windows->FindWindowByName("CollectInventoryItemGraphic"))) {
    // The "B" picture is preferred: base name "key" tries "keyB.png", then falls back to
    // "key.png".
    if (!FileExists(vpCResourceFileName(picture).GetPath(), false))
      picture = EngineString("inventoryIcons/") + base + ".png";
    graphic->ChangeImage(picture);
  }
  // The same base name gives the text key, such as "collect-key".
  if (auto* text = dynamic_cast<vpCTextBox*>(windows->FindWindowByName("CollectInventoryTxt")))
    text->SetTextByKey(EngineString("collect-") + base);
}
