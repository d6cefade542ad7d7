#include "entity/vpCActTriggerComponent.h"

vpCActTriggerComponent::vpCActTriggerComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCActTriggerComponent::~vpCActTriggerComponent() = default;

vpIComponent* vpCActTriggerComponent::Clone(vpIEntity* newOwner) const {
  auto* copy = new vpCActTriggerComponent(newOwner);
  copy->m_actList = m_actList;
  return copy;
}

void vpCActTriggerComponent::FillFromSettings(const vpSettingsMap&) {}
