#include "entity/vpCHintComponent.h"

vpCHintComponent::vpCHintComponent(vpIEntity* owner) : vpIMouseOverComponent(owner) {}
vpCHintComponent::~vpCHintComponent() = default;

vpIComponent* vpCHintComponent::Clone(vpIEntity* newOwner) const { return new vpCHintComponent(newOwner); }

void ShowEntityHint(vpIEntity*) {}
