/*
 * Connects the puzzle display's help and close buttons. The help text's key is stored when
 * SetHelpText is called and looked up only when the help button is pressed, so the window shows
 * the latest key. Closing asks for the game type scene and also ends a running test.
 */
#include "game/CGameSpecificMiniGameGUI.h"

#include "core/vpIScreenFade.h"
#include "core/vpITestManager.h"
#include "core/vpNGlobals.h"
#include "game/CMiniGameHelpMenu.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpCHOGCore.h"

// The help action keeps a pointer back to this display to reach its key; being a member, it cannot
// outlive it.
CGameSpecificMiniGameGUI::CGameSpecificMiniGameGUI() : helpAction(this) {}
CGameSpecificMiniGameGUI::~CGameSpecificMiniGameGUI() = default;

void CGameSpecificMiniGameGUI::BindControls() {
  vpCHOGMiniGameGUI::BindControls();
  if (vpCWindow* help = FindChildByName("GUIMinigameHelpButton")) help->SetAction(&helpAction);
  if (vpCWindow* close = FindChildByName("GUIMinigameCloseButton")) close->SetAction(&closeAction);
}

void CGameSpecificMiniGameGUI::SetHelpText(const EngineString& key) { helpTextKey = key; }

void CGameSpecificMiniGameGUI::fncHelpAction::operator()() {
  vpCWindow* window = OpenMenu("gui/miniGameHelpWindow/miniGameHelpWindow.txt", vpNGlobals::rootWindow);
  // A window of another class stays open but gets no text.
  if (auto* help = dynamic_cast<CMiniGameHelpMenu*>(window)) help->ShowHelpText(m_hud->helpTextKey);
}

void CGameSpecificMiniGameGUI::fncCloseAction::operator()() {
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene("gameTypeMenu");
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeOut(false);
  // StopTestLogic is called only while the manager holds a test, so closing in normal play skips
  // it.
  if (vpNGlobals::testManager && vpNGlobals::testManager->GetTestLogic())
    vpNGlobals::testManager->StopTestLogic();
}
