#include "play/vpCHOGEntityActions.h"

#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntityRecord.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCActTriggerComponent.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCBonusComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCEntityManager.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHintComponent.h"
#include "entity/vpCInputBlockingComponent.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCRandomSelectionComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "entity/vpCTutorialComponent.h"
#include "entity/vpIBoomerangComponent.h"
#include "entity/vpIMouseOverComponent.h"
#include "entity/vpISceneComponent.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"
#include "play/vpCGUI.h"
#include "play/vpCHOGGameLevel.h"

namespace {

// The text of the entity's act trigger; false when it has none.
bool ActTriggerText(const vpCHOGEntity* entity, EngineString& text, const vpCActTriggerComponent*& trigger) {
  vpCActTriggerComponent* found = nullptr;
  if (!GetComponent(entity, found) || !found) return false;
  trigger = found;
  text = found->GetActList();
  return true;
}

std::vector<vpISceneComponent*> DrawableParts(const vpCHOGEntity* entity) {
  std::vector<vpISceneComponent*> parts;
  for (const auto& [typeId, component] : entity->GetComponents())
    if (auto* part = dynamic_cast<vpISceneComponent*>(component)) parts.push_back(part);
  return parts;
}

bool AttributeBool(const vpCHOGEntity* entity, const char* key) {
  vpCAttributeComponent* attributes = nullptr;
  return GetComponent(entity, attributes) && attributes && attributes->GetBool(key);
}

// The tail of a name from its last "-" on, "-" included; empty without one.
EngineString NameTail(const EngineString& name) {
  const int dash = name.Find("-", EngineString::kBackwards);
  return dash < 0 ? EngineString() : name.SubString(dash);
}

}  // namespace

bool vpCHOGEntityActions::PassesActFilter(const vpCHOGEntity* entity, uint32_t act) {
  EngineString text;
  const vpCActTriggerComponent* trigger = nullptr;
  if (!ActTriggerText(entity, text, trigger)) return true;
  return text.IsEmpty() || trigger->IsActiveInAct(act);
}

bool vpCHOGEntityActions::PassesStrictActFilter(const vpCHOGEntity* entity, uint32_t act) {
  EngineString text;
  const vpCActTriggerComponent* trigger = nullptr;
  if (!ActTriggerText(entity, text, trigger)) return true;
  return !text.IsEmpty() && trigger->IsActiveInAct(act);
}

vpCHOGEntity* vpCHOGEntityActions::FncEntityNotCollected::operator()(vpCHOGEntity* entity) {
  if (!entity || !PassesStrictActFilter(entity, m_act)) return nullptr;
  if (entity->GetComponent(vpCTutorialComponent::StaticTypeID()) ||
      entity->GetComponent(vpCInputBlockingComponent::StaticTypeID()))
    return nullptr;
  if (m_listOnly && !entity->GetComponent(vpCCollectionListComponent::StaticTypeID())) return nullptr;
  auto* plain =
      dynamic_cast<vpCCollectableComponent*>(entity->GetComponent(vpCCollectableComponent::StaticTypeID()));
  if (plain) {
    if (!plain->IsCollected()) return entity;
  } else if (auto* first = GetFirstComponentImplementing<vpCCollectableComponent>(entity)) {
    if (!first->IsCollected() && !entity->GetComponent(vpCBonusComponent::StaticTypeID())) return entity;
  }
  if (auto* piece = GetFirstComponentImplementing<vpIBoomerangComponent>(entity))
    if (!piece->IsSolved()) return entity;
  vpCAnimatingSpriteComponent* animation = nullptr;
  if (GetComponent(entity, animation) && animation && animation->GetHoldUntilCollect() &&
      animation->GetState() != vpCAnimatingSpriteComponent::kNotStarted &&
      animation->GetState() != vpCAnimatingSpriteComponent::kCollected)
    return entity;
  return nullptr;
}

vpCHOGEntity* vpCHOGEntityActions::FncEntityInShoppingList::operator()(vpCHOGEntity* entity) {
  if (!entity || !PassesActFilter(entity, m_act)) return nullptr;
  return entity->GetComponent(vpCCollectionListComponent::StaticTypeID()) ? entity : nullptr;
}

vpCHOGEntity* vpCHOGEntityActions::FncEntityUseable::operator()(vpCHOGEntity* entity) {
  if (!entity) return nullptr;
  EngineString text;
  const vpCActTriggerComponent* trigger = nullptr;
  if (ActTriggerText(entity, text, trigger)) {
    if (!text.IsEmpty()) {
      if (!trigger->IsActiveInAct(m_act)) return nullptr;
    } else if (auto* first = GetFirstComponentImplementing<vpCCollectableComponent>(entity)) {
      if (!first->IsCollected()) return entity;
    }
  }
  if (AttributeBool(entity, "hidden")) return nullptr;
  if (entity->GetComponent(vpCHintComponent::StaticTypeID())) return entity;
  if (entity->GetComponent(vpCNavigationComponent::StaticTypeID())) return entity;
  vpCSubSceneComponent* subScene = nullptr;
  if (GetComponent(entity, subScene) && subScene) {
    const uint32_t key = static_cast<uint32_t>(subScene->GetKey());
    if (key != 0 && key > m_key && m_manager && m_manager->IsSubSceneActive(subScene, m_key)) return entity;
  }
  return nullptr;
}

vpCHOGEntity* vpCHOGEntityActions::FncEntityMiniGameComponent::operator()(vpCHOGEntity* entity) {
  if (!entity || !PassesActFilter(entity, m_act)) return nullptr;
  return EntityHasComponentImplementing<vpIBoomerangComponent>(entity) ? entity : nullptr;
}

void vpCHOGEntityActions::FncEntityActiveSubScenes::operator()(vpCHOGEntity* entity) {
  vpCSubSceneComponent* subScene = nullptr;
  if (!entity || !m_keys || !GetComponent(entity, subScene) || !subScene) return;
  if (!m_manager || !m_manager->IsSubSceneActive(subScene, -1)) return;
  const uint32_t key = static_cast<uint32_t>(subScene->GetKey());
  for (uint32_t held : *m_keys)
    if (held == key) return;
  m_keys->push_back(key);
}

vpCHOGEntity* vpCHOGEntityActions::FncSpriteLessEntGet::operator()(vpCHOGEntity* entity) {
  vpCSpriteComponent* sprite = nullptr;
  if (!entity || !entity->GetComponent(vpCAttributeComponent::StaticTypeID())) return nullptr;
  if (!GetComponent(entity, sprite) || !sprite || sprite->GetSprite()) return nullptr;
  const EngineString& name = GetEntityName(entity);
  if (name == m_name) return entity;
  if (m_exactOnly) return nullptr;
  const EngineString tail = NameTail(name);
  return !tail.IsEmpty() && tail == NameTail(m_name) ? entity : nullptr;
}

void vpCHOGEntityActions::FncSpriteComponentShow::operator()(vpCHOGEntity* entity) {
  if (!entity) return;
  const std::vector<vpISceneComponent*> parts = DrawableParts(entity);
  if (parts.empty()) return;
  for (const auto& [typeId, component] : entity->GetComponents()) {
    auto* collectable = dynamic_cast<vpCCollectableComponent*>(component);
    if (collectable && collectable->IsCollected()) return;
  }
  if (!PassesActFilter(entity, m_act) || AttributeBool(entity, "hidden")) return;
  vpCSubSceneComponent* subScene = nullptr;
  if (GetComponent(entity, subScene) && subScene &&
      !(m_manager && m_manager->IsSubSceneActive(subScene, m_key)))
    return;
  for (size_t i = parts.size(); i-- > 0;) {
    vpISceneComponent* part = parts[i];
    if (!part->IsShowable()) continue;
    if (parts.size() > 1) {
      // A tiny picture beside another drawable part only marks a position.
      if (auto* sprite = dynamic_cast<vpCSpriteComponent*>(part)) {
        const std::shared_ptr<vpISprite>& image = sprite->GetSprite();
        if (!image || image->GetWidth() <= 2 || image->GetHeight() <= 2) continue;
      }
    }
    part->SetVisible(true);
  }
}

void vpCHOGEntityActions::FncSpriteComponentHide::operator()(vpCHOGEntity* entity) {
  if (!entity) return;
  for (vpISceneComponent* part : DrawableParts(entity)) part->SetVisible(false);
}

void vpCHOGEntityActions::FncDrawOrderSet::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_layer) return;
  const std::vector<vpISceneComponent*> parts = DrawableParts(entity);
  for (size_t i = parts.size(); i-- > 0;) parts[i]->AttachTo(m_layer->rootSprite);
}

void vpCHOGEntityActions::FncResetOriginToScreenCentre::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_layer) return;
  if (entity == m_layer->GetBackground()) {
    vpCSpriteComponent* sprite = nullptr;
    GetComponent(entity, sprite);
    const vpPoint position = sprite ? sprite->GetPosition() : vpPoint(0, 0);
    if (m_layer == m_mainLayer && m_sceneOrigin) *m_sceneOrigin = position;
    m_origin = position;
    const vpPoint sceneOrigin = m_sceneOrigin ? *m_sceneOrigin : vpPoint(0, 0);
    if (m_layer->rootSprite) m_layer->rootSprite->SetPosition(position - sceneOrigin);
    if (sprite) sprite->SetPosition(vpPoint(0, 0));
    return;
  }
  const std::vector<vpISceneComponent*> parts = DrawableParts(entity);
  for (size_t i = parts.size(); i-- > 0;) parts[i]->SetPosition(parts[i]->GetPosition() - m_origin);
}

void vpCHOGEntityActions::FncEffectComplete::operator()(vpCHOGEntity* entity) {
  vpCAnimatingSpriteComponent* animation = nullptr;
  if (!entity || !GetComponent(entity, animation) || !animation || !animation->GetHoldUntilCollect()) return;
  if (animation->GetState() == vpCAnimatingSpriteComponent::kPlayingOnce && animation->GetAnimation() &&
      animation->GetAnimation()->IsDone())
    animation->SetState(vpCAnimatingSpriteComponent::kCollecting);
  if (animation->GetState() != vpCAnimatingSpriteComponent::kCollecting) return;
  animation->SetVisible(false);
  animation->SetState(vpCAnimatingSpriteComponent::kCollected);
  if (m_done) *m_done = true;
  TryCollectEntity(entity, m_gui);
  if (vpCHOGGameLevel* level = vpCHOGGameLevel::Find()) level->inputBlocked = false;
}

void vpCHOGEntityActions::FncEntityPauseSFXAnim::operator()(vpCHOGEntity* entity) {
  vpCAnimatingSpriteComponent* animation = nullptr;
  if (!entity || !GetComponent(entity, animation) || !animation) return;
  if (GetEntityName(entity).Find("ANM-sfx") >= 0 && animation->GetAnimation())
    animation->GetAnimation()->Stop();
}

void vpCHOGEntityActions::FncSubSceneComponentHintsSet::operator()(vpCHOGEntity* entity) {
  vpCSubSceneComponent* subScene = nullptr;
  if (!entity || !GetComponent(entity, subScene) || !subScene || !m_manager) return;
  subScene->ShowHintEffect(m_manager->SubSceneHasListItems(subScene, m_key), m_key);
}

void vpCHOGEntityActions::FncCollectionListComponentsLink::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_gui) return;
  auto* first = GetFirstComponentImplementing<vpCCollectableComponent>(entity);
  if (first && first->IsCollected()) m_gui->ItemFound(entity);
}

void vpCHOGEntityActions::FncEnitySave::operator()(vpCHOGEntity* entity) {
  if (m_text) SaveEntityRecord(*m_text, entity);
}

void vpCHOGEntityActions::FncEnityInitLua::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_settings) return;
  vpIEntity::FncComponentInitLua initLua(*m_settings);
  entity->ForEachComponent(initLua);
  const EngineString value = GetSetting(m_settings, GetEntityName(entity));
  EngineString actList;
  if (!value.IsEmpty()) {
    if (!value.StartsWith("ACT")) return;
    actList = value;
  } else if (entity->GetComponent(vpCRandomSelectionComponent::StaticTypeID())) {
    actList = GetSetting(m_settings, EngineString::Format("randomListSUB%u", m_key));
    if (actList.IsEmpty()) return;
  } else {
    return;
  }
  // An entity that has an act trigger keeps it as it is.
  if (entity->GetComponent(vpCActTriggerComponent::StaticTypeID())) return;
  if (auto* trigger = dynamic_cast<vpCActTriggerComponent*>(
          entity->AddComponent(vpCActTriggerComponent::StaticTypeID()))) {
    trigger->Init();
    trigger->SetActList(actList);
  }
}

void vpCHOGEntityActions::FncEntityPostInit::operator()(vpCHOGEntity* entity) {
  if (!entity) return;
  vpIEntity::FncComponentPostInit postInit;
  entity->ForEachComponent(postInit);
}

void vpCHOGEntityActions::FncEntityPostLoad::operator()(vpCHOGEntity* entity) {
  if (!entity) return;
  vpIEntity::FncComponentPostLoad postLoad;
  entity->ForEachComponent(postLoad);
}

void vpCHOGEntityActions::FncShoppingListFill::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_gui) return;
  if (entity->GetComponent(vpCCollectionListComponent::StaticTypeID()) ||
      entity->GetComponent(vpCBonusComponent::StaticTypeID()))
    m_gui->AddToShoppingList(entity);
}

vpCHOGEntity* vpCHOGEntityActions::FncComponentMouseOver::operator()(vpCHOGEntity* entity) {
  if (!entity || entity == m_skip) return nullptr;
  for (const auto& [typeId, component] : entity->GetComponents()) {
    auto* mouseOver = dynamic_cast<vpIMouseOverComponent*>(component);
    if (mouseOver && mouseOver->HitTest(m_point, 1, m_hitMask)) return entity;
  }
  return nullptr;
}
