#include "entity/vpCTextComponent.h"

vpCTextComponent::vpCTextComponent(vpIEntity* owner) : vpISceneComponent(owner) {}
vpCTextComponent::~vpCTextComponent() = default;

vpIComponent* vpCTextComponent::Clone(vpIEntity* newOwner) const { return new vpCTextComponent(newOwner); }
