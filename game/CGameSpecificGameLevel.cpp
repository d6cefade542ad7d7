/*
 * Gives the scene window its level logic and, on a first visit, a story page on top.
 * CreateLevelLogic builds the logic from the window's own path, display, settings and act number,
 * then makes it known to a test manager if there is one. SceneLoadedHook works from the same
 * settings and path, together with the player's saved values. The other hooks add nothing.
 */
#include "game/CGameSpecificGameLevel.h"

#include "core/vpITestLogic.h"
#include "core/vpITestManager.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "game/CGameSpecificEntityManager.h"
#include "gui/vpCWindow.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpSettings.h"

CGameSpecificGameLevel::CGameSpecificGameLevel(vpCUserSettings* player) : vpCHOGGameLevel(player) {}
CGameSpecificGameLevel::~CGameSpecificGameLevel() = default;

void CGameSpecificGameLevel::CreateLevelLogic(vpCCursorManager* cursors) {
  levelLogic = std::make_unique<CGameSpecificEntityManager>(scenePath, hudFacade.get(), sceneSettings.get(),
                                                            cursors, static_cast<uint32_t>(actNumber));
  if (vpNGlobals::testManager) {
    // The manager gets the logic before the test is told, so a test can already reach it through
    // the manager inside OnLevelLogicCreated.
    vpNGlobals::testManager->SetLevelLogic(levelLogic.get());
    if (vpITestLogic* test = vpNGlobals::testManager->GetTestLogic()) test->OnLevelLogicCreated();
  }
}

void CGameSpecificGameLevel::UpdateHook(int) {}
// Answers true for every point, whatever lies under it.
bool CGameSpecificGameLevel::PointerMoveHook(const vpPoint&) { return true; }
void CGameSpecificGameLevel::SceneLoadedHook(const EngineString&, vpCCursorManager*) {
  // A scene may open a page of the story over itself on the player's first visit (its state
  // is saved only after this hook).
  const EngineString page = GetSetting(sceneSettings.get(), "storyPanel");
  // An empty saved value for this scene's path is what marks a first visit. With no player there
  // is nothing to check against, so no page opens.
  if (page.IsEmpty() || !userSettings || !userSettings->GetValue(scenePath).IsEmpty()) return;
  vpCWindow* panel = OpenMenu("gui/layouts/game/storyPanel.txt", vpNGlobals::rootWindow);
  if (!panel) {
    EngineLog::Writef("scene \"%s\": the story panel's layout gave no window", scenePath.c_str());
    return;
  }
  SetMenuText(panel->FindChildByName("StoryPanelText"), MenuText(page.c_str()));
}
void CGameSpecificGameLevel::GUICreatedHook(vpCCursorManager*) {}
