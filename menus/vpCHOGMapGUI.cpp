/*
 * Drives the map screen, which offers the scene that waits in the player's settings. Setup takes
 * that scene's key and derives the rest from it: whether the continue button and info panel show,
 * the thumbnail file and the text keys. Continue reads the key afresh and goes to the scene it
 * resolves to.
 */
#include "menus/vpCHOGMapGUI.h"

#include "core/vpNGlobals.h"
#include "gui/vpCPanel.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGScenePopupMenu.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpFileFunctions.h"

namespace {

EngineString WaitingScene() {
  const vpCUserSettings* player = CurrentPlayerSettings();
  return player ? player->GetMapNewLevel() : EngineString();
}

}  // namespace

vpCHOGMapGUI::vpCHOGMapGUI() { optionsAction.display = this; }

void vpCHOGMapGUI::fncOptionsAction::operator()() {
  OpenMenu("gui/layouts/game/pauseMenu.txt", vpNGlobals::rootWindow);
}

void vpCHOGMapGUI::fncMapContinueAction::operator()() {
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene(ResolveDestination(WaitingScene()));
}

void vpCHOGMapGUI::fncMapClosePanelAction::operator()() {
  ShowMenuWindow(FindMenuWindow("GUIMapSceneInfoBg"), false);
  if (vpCWindow* map = FindMenuWindow("mapGUI")) map->blocksInput = false;
}

void vpCHOGMapGUI::BindControls() {
  if (vpCWindow* options = FindChildByName("GUIMapOptionsButton")) options->SetAction(&optionsAction);
  Setup();
}

void vpCHOGMapGUI::Setup() {
  const EngineString next = WaitingScene();
  // An empty key, which is also what a missing player gives, and kNoMoreLevels both mean there is
  // nothing to offer.
  const bool offer = !next.IsEmpty() && next != kNoMoreLevels;
  if (vpCWindow* go = FindChildByName("GUIMapContinueButton")) {
    go->SetAction(&continueAction);
    ShowMenuWindow(go, offer);
  }
  ShowMenuWindow(FindChildByName("GUIMapSceneInfoBg"), offer);
  if (vpCWindow* close = FindChildByName("GUIMapClosePanelButton")) close->SetAction(&closePanelAction);
  if (auto* thumbnail = dynamic_cast<vpCPanel*>(FindChildByName("GUIMapSceneThumbnail"))) {
    const EngineString image =
        vpCResourceFileName(EngineString::Format("gui/graphics/panels/mapThumbs/%s.png", next.c_str()))
            .GetPath();
    // The texts depend on the picture: for a key "attic", "attic.png" must exist before the title
    // "attic" and the description "attic-desc" are set. Otherwise all three keep what they had.
    if (!next.IsEmpty() && FileExists(image, false)) {
      thumbnail->ChangeImage(image);
      if (auto* title = dynamic_cast<vpCTextBox*>(FindChildByName("GUIMapSceneNameText")))
        title->SetTextByKey(next);
      if (auto* about = dynamic_cast<vpCTextBox*>(FindChildByName("GUIMapSceneDescriptionText")))
        about->SetTextByKey(next + "-desc");
    }
  }
  // Setup only ever turns this on; fncMapClosePanelAction turns it off again when the info panel
  // is hidden.
  if (offer) blocksInput = true;
}
