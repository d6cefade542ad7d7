#include "entity/vpISelectableMiniGameComponent.h"

vpISelectableMiniGameComponent::~vpISelectableMiniGameComponent() = default;

bool vpISelectableMiniGameComponent::CanSelect() { return false; }
void vpISelectableMiniGameComponent::Activate() {}
bool vpISelectableMiniGameComponent::Select(const vpPieceGroups&, vpIEntity*, int, int) { return false; }
void vpISelectableMiniGameComponent::OnSelectRefused(const vpPieceGroups&, vpIEntity*, int, int) {}
void vpISelectableMiniGameComponent::ApplyHighlight() {}
