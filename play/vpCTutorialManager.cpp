#include "play/vpCTutorialManager.h"

vpCTutorialManager::vpCTutorialManager() = default;
vpCTutorialManager::~vpCTutorialManager() = default;

void vpCTutorialManager::GatherTutorialEntities(const std::vector<vpCEntityLayer*>&) {}
void vpCTutorialManager::ResetForLayer(vpCEntityLayer*) {}
void vpCTutorialManager::Update(int) {}
bool vpCTutorialManager::FilterClick(vpCHOGEntity*) { return false; }
void vpCTutorialManager::AfterClick() {}
bool vpCTutorialManager::AllowsEntity(vpCHOGEntity*) { return true; }
