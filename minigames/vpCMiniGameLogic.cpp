#include "minigames/vpCMiniGameLogic.h"

vpCMiniGameLogic::vpCMiniGameLogic(vpCEntityManager* manager) : owner(manager) {}
vpCMiniGameLogic::~vpCMiniGameLogic() = default;

void vpCMiniGameLogic::Activate() { selectedEntity = nullptr; }
void vpCMiniGameLogic::ApplyLinkedProperty(vpCEntityLayer*, const vpSettingsMap&) {}
void vpCMiniGameLogic::ReadSettings(const vpSettingsMap&) {}
void vpCMiniGameLogic::SetUpPieces(const vpSettingsMap&, bool) {}
void vpCMiniGameLogic::ResetAll(bool) {}
bool vpCMiniGameLogic::BeginJigsawDrag(vpCHOGEntity*) { return false; }
bool vpCMiniGameLogic::PickUpJigsawPiece(vpCHOGEntity*) { return false; }
bool vpCMiniGameLogic::DropJigsawPiece(vpCHOGEntity*, bool) { return false; }
bool vpCMiniGameLogic::ClickJigsawPiece(vpCHOGEntity*) { return false; }
void vpCMiniGameLogic::OnSpotTheDiffMiss(const vpPoint&) {}
