/*
 * Implements the screens interface by loading layouts through the window manager or forwarding to
 * free functions of the menus layer. Screens that need data are loaded first and filled
 * afterwards, once a cast has confirmed the window's class where its members are used. Without a
 * window manager, lookups give null and nothing is loaded.
 */
#include "menus/vpCScreens.h"

#include "core/vpNGlobals.h"
#include "gui/vpCFadePanel.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGCollectInventoryScreen.h"
#include "menus/vpCHOGInfoBoxMenu.h"
#include "menus/vpCHOGJournal.h"
#include "menus/vpCHOGMiniGameGUI.h"
#include "menus/vpCHOGScenePopupMenu.h"
#include "menus/vpCHOGTutorialDialogue.h"
#include "menus/vpNConversations.h"
#include "platform/vpCResourceFileName.h"
#include "play/vpCTutorialManager.h"

namespace {

vpCWindow* FindWindow(const char* name) {
  return vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName(name) : nullptr;
}

vpCWindow* LoadModal(const char* layout, vpCWindow* parent) {
  if (!vpNGlobals::windowManager) return nullptr;
  return vpNGlobals::windowManager->LoadLayout(vpCResourceFileName(layout).GetPath(), true, parent);
}

}  // namespace

// Returns false when the box could not be loaded, so a caller can tell that the message was not
// shown.
bool vpCScreens::ShowInfoBox(const EngineString& title, const EngineString& message, bool opaque) {
  if (!vpNGlobals::windowManager) return false;
  vpCWindow* box = vpNGlobals::windowManager->LoadLayout(EngineString("gui/layouts/menus/infoBox.txt"), true,
                                                         vpNGlobals::rootWindow);
  if (!box) return false;
  if (opaque && box->fadePanel) box->fadePanel->SetAlphaPercent(100);
  // No box is passed along, so the texts can only be set once the layout is loaded.
  SetInfoBoxTexts(title, message);
  return true;
}

bool vpCScreens::IsInfoBoxOpen() const { return FindWindow("InfoBoxWindow") != nullptr; }

// The leading :: picks the free function; without it this member would call itself without end.
// The same holds for the four forwarders below.
bool vpCScreens::HasConversation(const EngineString& name) { return ::HasConversation(name); }

void vpCScreens::OpenConversation(const EngineString& name) { ::OpenConversation(name); }

void vpCScreens::ShowHintDialogue(const EngineString& text) { ::ShowHintDialogue(text); }

void vpCScreens::CloseHintDialogue() { ::CloseHintDialogue(); }

void vpCScreens::OpenJournal() { ::OpenJournal(); }

void vpCScreens::ShowScenePopup(const vpPoint& at, const EngineString& destination) {
  if (!vpNGlobals::windowManager) return;
  // If the map window is not open, the parent passed on is null.
  if (auto* popup = dynamic_cast<vpCHOGScenePopupMenu*>(
          LoadModal("gui/layouts/game/scenePopup.txt", FindWindow("mapGUI"))))
    popup->ShowAt(at, destination);
}

void vpCScreens::OpenCollectScreen(vpIEntity* entity) {
  // The entity is handed over only if the load gave a window of the expected class.
  if (dynamic_cast<vpCHOGCollectInventoryScreen*>(
          LoadModal(vpCHOGCollectInventoryScreen::kLayout, vpNGlobals::rootWindow)))
    SetupCollectInventoryScreen(entity);
}

bool vpCScreens::IsCollectScreenOpen() const {
  return FindWindow(vpCHOGCollectInventoryScreen::kWindowName) != nullptr;
}

void vpCScreens::OpenTutorialDialogue(vpCTutorialManager* tutorials) {
  if (!vpNGlobals::windowManager) return;
  vpCWindow* loaded = vpNGlobals::windowManager->LoadLayout(
      vpCResourceFileName(vpCTutorialManager::kDialogueLayout).GetPath(), false,
      FindWindow("vpCHOGGameLevel"));
  // The dialogue's quit action reaches the tutorial through this pointer, so it must be set before
  // the button is used.
  if (auto* dialogue = dynamic_cast<vpCHOGTutorialDialogue*>(loaded)) dialogue->tutorialManager = tutorials;
}

void vpCScreens::SetPuzzleHelp(const EngineString& helpText, const EngineString& completedPicture) {
  vpCWindow* miniGameGUI = FindWindow("miniGameGUI");
  if (!miniGameGUI) return;
  auto* display = dynamic_cast<vpCHOGMiniGameGUI*>(miniGameGUI);
  // Text goes to a display of the right class, while empty text hides the help on whatever window
  // bears the name. Text for a window of another class changes nothing.
  if (display && !helpText.IsEmpty())
    display->SetHelpText(helpText);
  else if (helpText.IsEmpty())
    vpCHOGMiniGameGUI::HideHelpText(miniGameGUI);
  // Assigned even when empty, so a previous puzzle's picture does not linger.
  if (display) display->completedJigsawPicture = completedPicture;
}
