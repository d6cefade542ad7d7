/*
 * Owns an entity's components in a map by type id and runs each life step over them through small
 * function objects. AddComponent gets a component from the global factory and hands it to
 * InsertComponent, the one place that stores into the map and settles duplicates. Cloning goes the
 * same way, so a copy never replaces what the new entity already holds.
 */
#include "entity/vpIEntity.h"

#include "core/vpNGlobals.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpIComponent.h"

vpIEntity::~vpIEntity() {
  for (auto& entry : m_components) {
    delete entry.second;
    // Cleared at once, so a component destroyed later that looks up this one finds null and not a
    // freed pointer.
    entry.second = nullptr;
  }
  m_components.clear();
}

// The held component is looked for first, so a repeated call needs no factory. Null comes back
// when there is no factory or it cannot make the type.
vpIComponent* vpIEntity::AddComponent(uint32_t typeId) {
  auto found = m_components.find(typeId);
  if (found != m_components.end() && found->second) return found->second;
  if (!vpNGlobals::componentFactory) return nullptr;
  vpIComponent* component = vpNGlobals::componentFactory->Create(this, typeId);
  if (!component) return nullptr;
  return InsertComponent(typeId, component);
}

vpIComponent* vpIEntity::GetComponent(uint32_t typeId) const {
  auto found = m_components.find(typeId);
  return found == m_components.end() ? nullptr : found->second;
}

vpIComponent* vpIEntity::InsertComponent(uint32_t typeId, vpIComponent* component) {
  auto found = m_components.find(typeId);
  if (found != m_components.end() && found->second) {
    // Inserting the component that is already held must not delete it, hence the pointer
    // comparison.
    if (component != found->second) delete component;
    return found->second;
  }
  if (!component) return nullptr;
  // Also fills an entry that exists but holds null.
  m_components[typeId] = component;
  return component;
}

void vpIEntity::RemoveComponent(uint32_t typeId) {
  auto found = m_components.find(typeId);
  if (found == m_components.end()) return;
  vpIComponent* component = found->second;
  // The entry leaves the map before the delete, so a lookup made from the component's destructor
  // no longer finds it.
  m_components.erase(found);
  delete component;
}

// The function object must not remove the component it is visiting: erasing that entry would
// invalidate the loop's iterator.
void vpIEntity::ForEachComponent(FncForEachComponent& fnc) {
  for (auto& entry : m_components) fnc(entry.first, entry.second);
}

void vpIEntity::FncComponentInitLua::operator()(uint32_t, vpIComponent* component) {
  if (component) component->InitLua(m_settings);
}

void vpIEntity::FncComponentInit::operator()(uint32_t, vpIComponent* component) {
  if (component) component->Init();
}

void vpIEntity::FncComponentPostInit::operator()(uint32_t, vpIComponent* component) {
  if (component) component->PostInit();
}

void vpIEntity::FncComponentSave::operator()(uint32_t, vpIComponent* component) {
  if (!component) return;
  // The id line tells a reader which component the following lines belong to; type id 7 gives "7"
  // on a line of its own, then whatever Save appends.
  m_text += EngineString::Format("%u\n", component->GetTypeID());
  component->Save(m_text);
}

void vpIEntity::FncComponentPostLoad::operator()(uint32_t, vpIComponent* component) {
  if (component) component->PostLoad();
}

void vpIEntity::FncComponentUpdate::operator()(uint32_t, vpIComponent* component) {
  if (component) component->Update(m_elapsedMs);
}

void vpIEntity::FncComponentClone::operator()(uint32_t, vpIComponent* component) {
  if (!component || !m_newEntity) return;
  vpIComponent* copy = component->Clone(m_newEntity);
  // InsertComponent takes ownership of the copy and deletes it when the new entity already has
  // that type.
  if (copy) m_newEntity->InsertComponent(component->GetTypeID(), copy);
}
