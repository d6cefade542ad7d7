/*
 * Leaves the game's start, level and factory hooks empty and passes a pending scene on to vpCGame.
 */
#include "game/CGameSpecificGame.h"

CGameSpecificGame::CGameSpecificGame() = default;

CGameSpecificGame::~CGameSpecificGame() = default;

void CGameSpecificGame::OnStart() {}

void CGameSpecificGame::CreateLevel() {}

void CGameSpecificGame::TakePendingScene() { vpCGame::TakePendingScene(); }

void CGameSpecificGame::CreateFactories() {}
