#include "game/CGameSpecificGameLevel.h"

#include "autotest/vpCTestManager.h"
#include "autotest/vpITestLogic.h"
#include "core/vpNGlobals.h"
#include "game/CGameSpecificEntityManager.h"

CGameSpecificGameLevel::CGameSpecificGameLevel(vpCUserSettings* player) : vpCHOGGameLevel(player) {}
CGameSpecificGameLevel::~CGameSpecificGameLevel() = default;

void CGameSpecificGameLevel::CreateLevelLogic(vpCCursorManager* cursors) {
  levelLogic = std::make_unique<CGameSpecificEntityManager>(scenePath, hudFacade.get(), sceneSettings.get(),
                                                            cursors, static_cast<uint32_t>(actNumber));
  if (vpNGlobals::testManager) {
    vpNGlobals::testManager->levelLogic = levelLogic.get();
    if (vpNGlobals::testManager->testLogic) vpNGlobals::testManager->testLogic->OnLevelLogicCreated();
  }
}

void CGameSpecificGameLevel::UpdateHook(int) {}
bool CGameSpecificGameLevel::PointerMoveHook(const vpPoint&) { return true; }
void CGameSpecificGameLevel::SceneLoadedHook(const EngineString&, vpCCursorManager*) {}
void CGameSpecificGameLevel::GUICreatedHook(vpCCursorManager*) {}
