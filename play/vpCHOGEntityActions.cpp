/*
 * Function objects that are run over the entities of a scene's layers, one entity per call. The
 * searching ones return the entity on a match and null otherwise; the others change the entity, or
 * gather results through pointers given to them beforehand. Some carry state from one entity to
 * the next, such as the origin taken from a layer's background or the lock that refused the held
 * item, so the order of the visit matters to them. Most tests start with the act filter, and
 * visibility work goes through the list of an entity's drawable parts. The last group handles what
 * follows when a key meets a lock: awards, list colours and the entities that the key reveals.
 */
#include "play/vpCHOGEntityActions.h"

#include "core/vpNGlobals.h"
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
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHintComponent.h"
#include "entity/vpCHotComponent.h"
#include "entity/vpCInputBlockingComponent.h"
#include "entity/vpCInstantToolComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCParticleComponent.h"
#include "entity/vpCRandomSelectionComponent.h"
#include "entity/vpCSpotTheDiffComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "entity/vpCTutorialComponent.h"
#include "entity/vpIBoomerangComponent.h"
#include "entity/vpIMouseOverComponent.h"
#include "entity/vpISceneComponent.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"
#include "platform/vpIStringTable.h"
#include "play/EntityClicks.h"
#include "play/vpCEntityManager.h"
#include "play/vpCGUI.h"
#include "play/vpCHOGGUI.h"
#include "play/vpCHOGGameLevel.h"
#include "play/vpCInventoryManager.h"

namespace {

// The text of the entity's act trigger; false when it has none.
bool ActTriggerText(const vpCHOGEntity* entity, EngineString& text, const vpCActTriggerComponent*& trigger) {
  // The two outputs are set only on success. A trigger with an empty text still gives true, and
  // the act filters differ in how they treat that case.
  vpCActTriggerComponent* found = nullptr;
  if (!GetComponent(entity, found) || !found) return false;
  trigger = found;
  text = found->GetActList();
  return true;
}

// Parts come in the order of the entity's component container and stay owned by the entity.
// Several callers walk the result from the back.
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
  // For example "lamp-red-2" gives "-2".
  const int dash = name.Find("-", EngineString::kBackwards);
  return dash < 0 ? EngineString() : name.SubString(dash);
}

}  // namespace

bool vpCHOGEntityActions::PassesActFilter(const vpCHOGEntity* entity, uint32_t act) {
  EngineString text;
  const vpCActTriggerComponent* trigger = nullptr;
  if (!ActTriggerText(entity, text, trigger)) return true;
  // No trigger and an empty act list both mean that the entity belongs to every act.
  return text.IsEmpty() || trigger->IsActiveInAct(act);
}

bool vpCHOGEntityActions::PassesStrictActFilter(const vpCHOGEntity* entity, uint32_t act) {
  EngineString text;
  const vpCActTriggerComponent* trigger = nullptr;
  if (!ActTriggerText(entity, text, trigger)) return true;
  // Here an empty act list shuts the entity out of every act, while an entity without a trigger
  // still passes.
  return !text.IsEmpty() && trigger->IsActiveInAct(act);
}

vpCHOGEntity* vpCHOGEntityActions::FncEntityNotCollected::operator()(vpCHOGEntity* entity) {
  if (!entity || !PassesStrictActFilter(entity, m_act)) return nullptr;
  // Tutorial and input-blocking entities are never something left to collect, whatever other
  // components they have.
  if (entity->GetComponent(vpCTutorialComponent::StaticTypeID()) ||
      entity->GetComponent(vpCInputBlockingComponent::StaticTypeID()))
    return nullptr;
  if (m_listOnly && !entity->GetComponent(vpCCollectionListComponent::StaticTypeID())) return nullptr;
  // A collectable held under its own type id is looked up first, and then decides alone: a bonus
  // component does not matter to it. Only without one is another kind of collectable asked, and
  // there a bonus entity does not count as left over. A collected item does not end the test,
  // since the parts below can still be open.
  auto* plain =
      dynamic_cast<vpCCollectableComponent*>(entity->GetComponent(vpCCollectableComponent::StaticTypeID()));
  if (plain) {
    if (!plain->IsCollected()) return entity;
  } else if (auto* first = GetFirstComponentImplementing<vpCCollectableComponent>(entity)) {
    if (!first->IsCollected() && !entity->GetComponent(vpCBonusComponent::StaticTypeID())) return entity;
  }
  if (auto* piece = GetFirstComponentImplementing<vpIBoomerangComponent>(entity))
    if (!piece->IsSolved()) return entity;
  // An animation held until it is collected keeps the entity open from its start until its state
  // becomes kCollected, which FncEffectComplete sets.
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
      // With a filled act list the trigger decides first. With an empty one, an uncollected
      // collectable is usable at once, before the "hidden" attribute is looked at; the rest goes
      // through the tests below.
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
    // Only a sub-scene with a greater key than m_key counts: with m_key at 2, key 3 can match,
    // while 2, 1 and 0 cannot.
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
  // Several entities may carry the same key; each key is kept once, in the order of first sight.
  for (uint32_t held : *m_keys)
    if (held == key) return;
  m_keys->push_back(key);
}

vpCHOGEntity* vpCHOGEntityActions::FncSpriteLessEntGet::operator()(vpCHOGEntity* entity) {
  vpCSpriteComponent* sprite = nullptr;
  if (!entity || !entity->GetComponent(vpCAttributeComponent::StaticTypeID())) return nullptr;
  // Only an entity whose sprite component has no picture yet is wanted; one that already has a
  // picture is passed over.
  if (!GetComponent(entity, sprite) || !sprite || sprite->GetSprite()) return nullptr;
  const EngineString& name = GetEntityName(entity);
  if (name == m_name) return entity;
  if (m_exactOnly) return nullptr;
  // Failing the full name, an equal tail is enough: "cup-12" matches a wanted "mug-12". An empty
  // tail is refused, or all names without a "-" would match each other.
  const EngineString tail = NameTail(name);
  return !tail.IsEmpty() && tail == NameTail(m_name) ? entity : nullptr;
}

void vpCHOGEntityActions::FncSpriteComponentShow::operator()(vpCHOGEntity* entity) {
  if (!entity) return;
  const std::vector<vpISceneComponent*> parts = DrawableParts(entity);
  if (parts.empty()) return;
  // One collected collectable is enough to leave the entity as it is. This function never hides
  // anything; the early returns keep the present visibility.
  for (const auto& [typeId, component] : entity->GetComponents()) {
    auto* collectable = dynamic_cast<vpCCollectableComponent*>(component);
    if (collectable && collectable->IsCollected()) return;
  }
  if (!PassesActFilter(entity, m_act) || AttributeBool(entity, "hidden")) return;
  // An entity with a sub-scene component is shown only while the manager reports that sub-scene
  // active for m_key.
  vpCSubSceneComponent* subScene = nullptr;
  if (GetComponent(entity, subScene) && subScene &&
      !(m_manager && m_manager->IsSubSceneActive(subScene, m_key)))
    return;
  for (size_t i = parts.size(); i-- > 0;) {
    vpISceneComponent* part = parts[i];
    if (!part->IsShowable()) continue;
    // A lone part is shown whatever its size. Beside others, a picture of 2 by 40 is left alone
    // and one of 3 by 3 is shown.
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
  // No act or attribute test here: every drawable part goes, so a later FncSpriteComponentShow has
  // to decide afresh what returns.
  for (vpISceneComponent* part : DrawableParts(entity)) part->SetVisible(false);
}

void vpCHOGEntityActions::FncDrawOrderSet::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_layer) return;
  const std::vector<vpISceneComponent*> parts = DrawableParts(entity);
  // Hidden parts change parent as well, so they are in the right layer when they are shown later.
  for (size_t i = parts.size(); i-- > 0;) parts[i]->AttachTo(m_layer->rootSprite);
  // A difference's hit marker is drawn in the layer too.
  vpCSpotTheDiffComponent* side = nullptr;
  if (GetComponent(entity, side) && side) side->SetMarkerParent(m_layer->rootSprite);
}

void vpCHOGEntityActions::FncResetOriginToScreenCentre::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_layer) return;
  // The background has to be visited before the rest of its layer, because it sets the m_origin
  // that the others subtract. Take a main background at (400, 300): it and its root go to (0, 0),
  // and an item at (450, 320) goes to (50, 20).
  if (entity == m_layer->GetBackground()) {
    vpCSpriteComponent* sprite = nullptr;
    GetComponent(entity, sprite);
    const vpPoint position = sprite ? sprite->GetPosition() : vpPoint(0, 0);
    // Only the main layer sets the scene origin, so it must be handled before the other layers.
    // With that origin at (400, 300), another layer whose background stands at (600, 350) gets its
    // root at (200, 50).
    if (m_layer == m_mainLayer && m_sceneOrigin) *m_sceneOrigin = position;
    m_origin = position;
    const vpPoint sceneOrigin = m_sceneOrigin ? *m_sceneOrigin : vpPoint(0, 0);
    if (m_layer->rootSprite) m_layer->rootSprite->SetPosition(position - sceneOrigin);
    // The old position now lives in the root's offset and in m_origin, so the background itself
    // moves to zero; keeping it would count the offset twice.
    if (sprite) sprite->SetPosition(vpPoint(0, 0));
    return;
  }
  const std::vector<vpISceneComponent*> parts = DrawableParts(entity);
  for (size_t i = parts.size(); i-- > 0;) parts[i]->SetPosition(parts[i]->GetPosition() - m_origin);
}

void vpCHOGEntityActions::FncEffectComplete::operator()(vpCHOGEntity* entity) {
  vpCAnimatingSpriteComponent* animation = nullptr;
  if (!entity || !GetComponent(entity, animation) || !animation || !animation->GetHoldUntilCollect()) return;
  // A finished single run moves on to kCollecting and is collected in this same call. An animation
  // that something else put into kCollecting joins at the next test.
  if (animation->GetState() == vpCAnimatingSpriteComponent::kPlayingOnce && animation->GetAnimation() &&
      animation->GetAnimation()->IsDone())
    animation->SetState(vpCAnimatingSpriteComponent::kCollecting);
  if (animation->GetState() != vpCAnimatingSpriteComponent::kCollecting) return;
  animation->SetVisible(false);
  // The state changes before the collection, so a further visit stops at the test above and does
  // not collect the entity again.
  animation->SetState(vpCAnimatingSpriteComponent::kCollected);
  if (m_done) *m_done = true;
  TryCollectEntity(entity, m_gui);
  // The level takes input again once the effect has been dealt with.
  if (vpCHOGGameLevel* level = vpCHOGGameLevel::Find()) level->inputBlocked = false;
}

void vpCHOGEntityActions::FncEntityPauseSFXAnim::operator()(vpCHOGEntity* entity) {
  vpCAnimatingSpriteComponent* animation = nullptr;
  if (!entity || !GetComponent(entity, animation) || !animation) return;
  // The marker may stand anywhere in the name; animations without it keep running.
  if (GetEntityName(entity).Find("ANM-sfx") >= 0 && animation->GetAnimation())
    animation->GetAnimation()->Stop();
}

void vpCHOGEntityActions::FncSubSceneComponentHintsSet::operator()(vpCHOGEntity* entity) {
  vpCSubSceneComponent* subScene = nullptr;
  if (!entity || !GetComponent(entity, subScene) || !subScene || !m_manager) return;
  // The manager's answer is passed on in both cases, so a sub-scene with no list items left is
  // told so too.
  subScene->ShowHintEffect(m_manager->SubSceneHasListItems(subScene, m_key), m_key);
}

void vpCHOGEntityActions::FncCollectionListComponentsLink::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_gui) return;
  auto* first = GetFirstComponentImplementing<vpCCollectableComponent>(entity);
  // Only an entity that is already collected is reported, which brings the display in line with
  // the entities' state.
  if (first && first->IsCollected()) m_gui->ItemFound(entity);
}

void vpCHOGEntityActions::FncEnitySave::operator()(vpCHOGEntity* entity) {
  if (m_text) SaveEntityRecord(*m_text, entity);
}

void vpCHOGEntityActions::FncEnityInitLua::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_settings) return;
  // The components present now read their settings first. An act trigger added further down comes
  // after this pass and gets its act list directly.
  vpIEntity::FncComponentInitLua initLua(*m_settings);
  entity->ForEachComponent(initLua);
  // The setting stored under the entity's own name comes first. A value that does not start with
  // "ACT" ends the work, even for an entity with a random selection.
  const EngineString value = GetSetting(m_settings, GetEntityName(entity));
  EngineString actList;
  if (!value.IsEmpty()) {
    if (!value.StartsWith("ACT")) return;
    actList = value;
  } else if (entity->GetComponent(vpCRandomSelectionComponent::StaticTypeID())) {
    // Entities with a random selection and no setting of their own share one list per key: m_key 3
    // reads "randomListSUB3". This value is taken without the "ACT" test.
    actList = GetSetting(m_settings, EngineString::Format("randomListSUB%u", m_key));
    if (actList.IsEmpty()) return;
  } else {
    return;
  }
  // An entity that has an act trigger keeps it as it is.
  if (entity->GetComponent(vpCActTriggerComponent::StaticTypeID())) return;
  if (auto* trigger = dynamic_cast<vpCActTriggerComponent*>(
          entity->AddComponent(vpCActTriggerComponent::StaticTypeID()))) {
    // Init runs before the act list is set, so nothing it does to the trigger can overwrite the
    // list.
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
  // The loose filter is used, so an entity with an empty act list is offered in every act. Bonus
  // entities are handed over even without a list component.
  if (!entity || !m_gui || !PassesActFilter(entity, m_act)) return;
  if (entity->GetComponent(vpCCollectionListComponent::StaticTypeID()) ||
      entity->GetComponent(vpCBonusComponent::StaticTypeID()))
    m_gui->AddToShoppingList(entity);
}

void vpCHOGEntityActions::FncOutOfPlayEntsGather::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_out) return;
  auto* first = GetFirstComponentImplementing<vpCCollectableComponent>(entity);
  // Either reason is enough, and an entity with both is still added once.
  if (!PassesActFilter(entity, m_act) || (first && first->IsCollected())) m_out->push_back(entity);
}

EngineString vpCHOGEntityActions::FncDisplayTextGroup::TextOf(const vpCHOGEntity* entity) {
  const EngineString& name = GetEntityName(entity);
  // "#####" stands for a missing text, also when there is no string table at all; the entity's
  // name is then used in its place.
  const EngineString text =
      vpNGlobals::stringTable ? vpNGlobals::stringTable->GetText(name) : EngineString("#####");
  return text == "#####" ? name : text;
}

void vpCHOGEntityActions::FncDisplayTextGroup::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_groups) return;
  const EngineString text = TextOf(entity);
  // Groups keep the order in which their texts first appear. Two entities reading "Cup" and one
  // reading "Key" make two groups, the first holding both cups.
  for (TextGroup& group : *m_groups) {
    if (group.text != text) continue;
    group.entities.push_back(entity);
    return;
  }
  m_groups->push_back(TextGroup{text, {entity}});
}

vpCHOGEntity* vpCHOGEntityActions::FncSubSceneHasInvOrLockWeHaveKeyFor::FncObscuredByLock::operator()(
    vpCHOGEntity* entity) {
  if (!entity || !entity->GetComponent(vpCLockComponent::StaticTypeID())) return nullptr;
  // The candidate is the lock: it matches when its picture box holds the whole box of m_covered. A
  // partial overlap does not count.
  return IsEntityUsableInAct(entity, m_act) && IsSpriteInside(m_covered, entity) ? entity : nullptr;
}

vpCHOGEntity* vpCHOGEntityActions::FncSubSceneHasInvOrLockWeHaveKeyFor::FncObscured::operator()(
    vpCHOGEntity* entity) {
  if (!entity || entity->GetComponent(vpCSubSceneComponent::StaticTypeID())) return nullptr;
  // The direction is the reverse of FncObscuredByLock: the candidate has to lie inside the box of
  // m_cover. Sub-scene entities are left out.
  return IsEntityActiveInAct(entity, m_act) && IsSpriteInside(entity, m_cover) ? entity : nullptr;
}

vpCHOGEntity* vpCHOGEntityActions::FncSubSceneHasInvOrLockWeHaveKeyFor::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_layer || !IsEntityActiveInAct(entity, m_act)) return nullptr;
  // A usable entity is decided in this block alone and never reaches the navigation and sub-scene
  // tests below.
  if (IsEntityUsableInAct(entity, m_act)) {
    if (entity->GetComponent(vpCInventoryComponent::StaticTypeID()) ||
        entity->GetComponent(vpCRandomSelectionComponent::StaticTypeID())) {
      // An item whose box lies wholly inside a usable lock's box does not count, since the lock
      // has to be opened first.
      FncObscuredByLock coveringLock(entity, m_act);
      if (!m_layer->FindEntityFrom(entity, coveringLock)) return entity;
    }
    // A lock counts only while the inventory holds a key for it; without an inventory it does not.
    if (entity->GetComponent(vpCLockComponent::StaticTypeID()) && m_inventory &&
        m_inventory->HaveKeyFor(entity))
      return entity;
    return nullptr;
  }
  // A way further in (the "NAVIN-" kind of navigation arrow).
  if (entity->GetComponent(vpCNavigationComponent::StaticTypeID()) &&
      GetEntityName(entity).Find("NAVIN-") >= 0) {
    FncObscured covering(entity, m_act);
    if (!m_layer->FindEntityFrom(entity, covering)) return entity;
  }
  // The manager repeats the search in the deeper sub-scene. Demanding a greater key makes it end:
  // from key 2 it can go on to 3, but not back to 2 or 1. The test for a positive key comes before
  // the cast, which would turn a negative one into a huge number.
  vpCSubSceneComponent* deeper = nullptr;
  if (GetComponent(entity, deeper) && deeper && m_subScene && deeper->GetKey() > 0 &&
      static_cast<uint32_t>(deeper->GetKey()) > static_cast<uint32_t>(m_subScene->GetKey()) && m_manager &&
      m_manager->SubSceneHasInvOrLockWeHaveKeyFor(deeper))
    return entity;
  return nullptr;
}

void vpCHOGEntityActions::FncUncollectedHotEntsGatherFnc::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_out || !entity->GetComponent(vpCHotComponent::StaticTypeID())) return;
  // A hot entity without a collectable is not gathered, as nothing could tell when it is done.
  auto* collectable = GetFirstComponentImplementing<vpCCollectableComponent>(entity);
  if (collectable && !collectable->IsCollected()) m_out->push_back(entity);
}

vpCHOGEntityActions::FncKeyToLockCollisionFnc::FncKeyToLockCollisionFnc(bool* used, vpCHOGEntity** refused,
                                                                        vpCHOGEntity** coveringHot,
                                                                        vpCInventoryManager* inventory,
                                                                        vpCEntityLayer* layer,
                                                                        std::vector<vpCEntityLayer*> layers)
    : m_inventory(inventory),
      m_layer(layer),
      m_refused(refused),
      m_coveringHot(coveringHot),
      m_used(used),
      m_layers(std::move(layers)) {
  // Only the used flag is reset here. The refused lock and the covering hot entity are read during
  // the pass, so the caller has to set both before it starts.
  if (m_used) *m_used = false;
  vpCHOGEntity* held = m_inventory ? m_inventory->heldEntity : nullptr;
  vpCSpriteComponent* picture = nullptr;
  if (GetComponent(held, picture) && picture) m_heldSprite = picture->GetSprite();
  m_heldIsInstantTool = held && held->GetComponent(vpCInstantToolComponent::StaticTypeID());
  // The uncollected hot entities are gathered once, before any lock is tested, in the layer's
  // reverse order.
  FncUncollectedHotEntsGatherFnc gather(&m_hotEntities);
  if (m_layer) m_layer->ForEachEntityReverse(gather);
}

vpCHOGEntity* vpCHOGEntityActions::FncKeyToLockCollisionFnc::operator()(vpCHOGEntity* entity) {
  // Once a hot entity has been found over a lock, the rest of the pass tries no further lock.
  if (!entity || (m_coveringHot && *m_coveringHot)) return nullptr;
  vpCLockComponent* lock = nullptr;
  if (!GetComponent(entity, lock) || !lock || lock->IsCollected()) return nullptr;
  vpCSpriteComponent* picture = nullptr;
  // The held picture must touch the lock's picture; if either is missing, the lock cannot be
  // tried.
  if (!m_heldSprite || !GetComponent(entity, picture) || !picture || !picture->GetSprite() ||
      !SpritesOverlap(m_heldSprite.get(), picture->GetSprite()))
    return nullptr;
  // A lock that lies wholly inside an uncollected hot entity's box is out of reach. The first such
  // hot entity is reported to the caller, and the held item is not tried.
  for (vpCHOGEntity* hot : m_hotEntities) {
    if (!IsSpriteInside(entity, hot)) continue;
    if (m_coveringHot) *m_coveringHot = hot;
    return nullptr;
  }
  // A lock inside the box of the one that last refused the item is skipped, so one drop is not
  // tried on both. An instant tool is exempt and tries each.
  if (!m_heldIsInstantTool && m_refused && *m_refused && IsSpriteInside(entity, *m_refused)) return nullptr;
  const int result = m_inventory ? m_inventory->UseHeldOnLock(m_layers, m_layer, entity) : 0;
  // Result 2 reports a use and returns the lock as the match. Result 1 reports a use but returns
  // null. Any other result, such as the 0 that stands in without an inventory, records the lock as
  // refused.
  if (result == 2) {
    if (m_used) *m_used = true;
    return entity;
  }
  if (result == 1) {
    if (m_used) *m_used = true;
  } else if (m_refused) {
    *m_refused = entity;
  }
  return nullptr;
}

vpCHOGEntity* vpCHOGEntityActions::FncComponentMouseOver::operator()(vpCHOGEntity* entity) {
  if (!entity || entity == m_skip) return nullptr;
  for (const auto& [typeId, component] : entity->GetComponents()) {
    // The first component under the point is enough; components that do not take part in
    // mouse-over are passed over.
    auto* mouseOver = dynamic_cast<vpIMouseOverComponent*>(component);
    if (mouseOver && mouseOver->HitTest(m_point, 1, m_hitMask)) return entity;
  }
  return nullptr;
}

// ---- Locks and keys ----

void vpCHOGEntityActions::FncLockCollectEntityAward::operator()(vpCHOGEntity* entity) {
  const EngineString& name = GetEntityName(entity);
  // The suffix has to close the name: "-k1" is found at 4 in "coin-k1", and 4 + 3 is the name's
  // length of 7. An empty suffix awards nothing.
  const int at = name.Find(m_suffix);
  if (m_suffix.IsEmpty() || at < 0 || at + m_suffix.Length() != name.Length()) return;
  // The entity is clicked before the inventory collects it, so the click meets it in its
  // uncollected state as far as this function goes.
  ClickEntity(entity, m_gui, nullptr);
  if (m_inventory) m_inventory->CollectEntity(entity);
}

void vpCHOGEntityActions::FncLockedItemsRecolour::operator()(vpCHOGEntity* entity) {
  vpCLockComponent* lock = nullptr;
  if (!GetComponent(entity, lock) || !lock || !m_layer) return;
  EngineString name = GetEntityShortName(entity);
  // The last "+" wins over any "-": a short name "box-a+lamp" gives "lamp", and "box-lamp" gives
  // "lamp" too. A name with neither is used whole.
  int cut = name.Find("+", EngineString::kBackwards);
  if (cut < 0) cut = name.Find("-", EngineString::kBackwards);
  if (cut >= 0) name = name.SubString(cut + 1);
  // The lock's state is read once and goes with the name to every entity of the layer, so all
  // matching list entries get the same answer.
  FncShoppingListItemsRecolour recolour(m_gui, name, lock->IsCollected());
  m_layer->ForEachEntity(recolour);
}

void vpCHOGEntityActions::FncLockedItemsRecolour::FncShoppingListItemsRecolour::operator()(
    vpCHOGEntity* entity) {
  // Without a hidden-object display there are no entries to tell, and the entity is passed over.
  if (vpCHOGGUI* display = m_gui ? m_gui->GetHOGGUI() : nullptr)
    display->NotifyByShortName(entity, m_name, m_open);
}

// The dashes on both sides keep a key from matching part of a longer word: a key with the short
// name "rope" looks for "-rope-", which "-ropes-" does not contain.
vpCHOGEntityActions::FncRevealLockedEntity::FncRevealLockedEntity(bool applyVisibility, vpCHOGEntity* key)
    : m_applyVisibility(applyVisibility),
      m_key(key),
      m_marker(EngineString("-") + GetEntityShortName(key) + "-") {}

void vpCHOGEntityActions::FncRevealLockedEntity::operator()(vpCHOGEntity* entity) {
  vpCLockComponent* lock = nullptr;
  if (GetComponent(entity, lock) && lock) {
    vpCInventoryComponent* item = nullptr;
    // The key item is spent only when the lock accepts the mark, and a tool is never spent. A lock
    // then returns, so it is neither revealed nor renamed here.
    if (lock->MarkKeyUsed(m_key) && GetComponent(m_key, item) && item && !item->isTool) item->used = true;
    return;
  }
  EngineString name = GetEntityName(entity);
  // With the marker "-rope-", the name "cup-rope-2" matches at 3. Five characters are cut and
  // "cup-2" remains, so the same key does not find the entity again.
  const int at = name.Find(m_marker);
  if (at < 0) return;
  vpCAttributeComponent* attributes = nullptr;
  // "picked" lets the reveal happen once. If the name holds markers of further keys, those keys
  // later only shorten it.
  if (GetComponent(entity, attributes) && attributes && !attributes->GetBool("picked")) {
    attributes->SetBool("picked", true);
    // "hidden" is read before it is cleared below, because it decides whether the parts appear. An
    // entity that was not hidden shows its parts only with "remain"; otherwise they go out of
    // sight.
    const bool hidden = attributes->GetBool("hidden");
    ShowRevealedParts(entity, hidden || attributes->GetBool("remain"), m_applyVisibility);
    if (hidden) attributes->SetBool("hidden", false);
  }
  // The marker's closing "-" stays.
  name.Erase(at, m_marker.Length() - 1);
  // The cut was made in a copy, so the new name has to be written back.
  SetEntityName(entity, name);
}

void vpCHOGEntityActions::ShowRevealedParts(vpCHOGEntity* entity, bool show, bool applyVisibility) {
  const std::vector<vpISceneComponent*> parts = DrawableParts(entity);
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    vpISceneComponent* part = *it;
    // A lone part follows the flag whatever its size, since there is no other part for which it
    // could mark a position.
    if (parts.size() == 1) {
      if (applyVisibility) part->SetVisible(show);
    } else if (auto* sprite = dynamic_cast<vpCSpriteComponent*>(part)) {
      const std::shared_ptr<vpISprite>& image = sprite->GetSprite();
      // Beside other parts, a picture at most 2 wide or high keeps its visibility, so a position
      // marker does not appear on the screen.
      if (applyVisibility && image && image->GetWidth() > 2 && image->GetHeight() > 2) part->SetVisible(show);
    } else if (applyVisibility) {
      part->SetVisible(show);
    }
    // A particle's usable flag follows show even when visibility is not to be applied.
    if (auto* particle = dynamic_cast<vpCParticleComponent*>(part)) particle->usable = show;
    if (auto* animation = dynamic_cast<vpCAnimatingSpriteComponent*>(part); animation && show) {
      const std::shared_ptr<vpIAnimatingSprite>& sprite = animation->GetAnimation();
      // Without a sprite yet the start is left pending; otherwise the sprite's own looping flag
      // picks the state. With hold until collect set, kPlayingOnce is the state from which
      // FncEffectComplete later collects the entity.
      if (!sprite)
        animation->SetState(vpCAnimatingSpriteComponent::kStartPending);
      else
        animation->SetState(sprite->IsLooping() ? vpCAnimatingSpriteComponent::kLooping
                                                : vpCAnimatingSpriteComponent::kPlayingOnce);
      animation->SetVisible(true);
    }
  }
}
