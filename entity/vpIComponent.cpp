/*
 * Gives every step of a component's life an empty default, so a class overrides just what it
 * needs. Save and Load are empty together: a class that writes lines must also consume them.
 */
#include "entity/vpIComponent.h"

vpIComponent::~vpIComponent() = default;

void vpIComponent::InitLua(const vpSettingsMap&) {}
void vpIComponent::Init() {}
void vpIComponent::PostInit() {}
void vpIComponent::Save(EngineString&) {}
void vpIComponent::Load(EngineString&) {}
void vpIComponent::PostLoad() {}
void vpIComponent::Update(uint32_t) {}
bool vpIComponent::OnClick() { return false; }
