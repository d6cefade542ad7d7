/*
 * Turns an object's name into a set of components through a table that the constructor fills.
 * CreateEntity gets a key from EntityKeyForName, looks up its type ids with GetKeyComponents and
 * passes them to CreateEntityWithComponents. The map holds the ids, while a separate vector holds
 * the order of registration, since a std::map iterates in sorted order and the search needs the
 * first registered match. NameGives follows the same lookup to answer a question and makes
 * nothing.
 */
#include "entity/vpCHOGEntityFactory.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "entity/vpCActTriggerComponent.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCBonusComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCCollectionTrailComponent.h"
#include "entity/vpCFlipsawComponent.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHiddenComponent.h"
#include "entity/vpCHintComponent.h"
#include "entity/vpCHotComponent.h"
#include "entity/vpCInputBlockingComponent.h"
#include "entity/vpCInstantToolComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCJigsawComponent.h"
#include "entity/vpCJoinTheDotsComponent.h"
#include "entity/vpCJournalTaskComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCMinigameSparkleComponent.h"
#include "entity/vpCNameComponent.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCPairsComponent.h"
#include "entity/vpCParticleComponent.h"
#include "entity/vpCRandomSelectionComponent.h"
#include "entity/vpCRequiredComponent.h"
#include "entity/vpCRotateComponent.h"
#include "entity/vpCRouletteComponent.h"
#include "entity/vpCSpotTheDiffComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "entity/vpCTaskComponent.h"
#include "entity/vpCTextComponent.h"
#include "entity/vpCTutorialComponent.h"

// The order of these calls is the search order for names, and the order inside each list is the
// order in which components are added.
vpCHOGEntityFactory::vpCHOGEntityFactory() {
  const uint32_t trail = vpCCollectionTrailComponent::StaticTypeID();
  const uint32_t list = vpCCollectionListComponent::StaticTypeID();
  const uint32_t sparkle = vpCMinigameSparkleComponent::StaticTypeID();
  const uint32_t navigation = vpCNavigationComponent::StaticTypeID();
  RegisterKey("BLK-", {vpCInputBlockingComponent::StaticTypeID()});
  RegisterKey("INS-", {vpCInstantToolComponent::StaticTypeID()});
  RegisterKey("TXT-", {vpCTextComponent::StaticTypeID()});
  RegisterKey("JTD-", {vpCJoinTheDotsComponent::StaticTypeID()});
  RegisterKey("BNS-", {vpCCollectableComponent::StaticTypeID(), vpCBonusComponent::StaticTypeID(), trail});
  // Does not clash with BNS-: the L stands before the dash, so a name holding BNSL- does not match
  // the shorter key through that part.
  RegisterKey("BNSL-", {vpCBonusComponent::StaticTypeID(), trail, list});
  RegisterKey("TUT", {vpCTutorialComponent::StaticTypeID(), vpCAnimatingSpriteComponent::StaticTypeID(),
                      vpCParticleComponent::StaticTypeID()});
  RegisterKey("SKLL-", {vpCRouletteComponent::StaticTypeID(), list, trail});
  RegisterKey("SKL-", {vpCRouletteComponent::StaticTypeID(), trail});
  RegisterKey("TSK-", {list, trail, vpCTaskComponent::StaticTypeID()});
  RegisterKey("HDN-", {list, trail, vpCHiddenComponent::StaticTypeID()});
  RegisterKey("REQ-", {list, trail, vpCRequiredComponent::StaticTypeID()});
  RegisterKey("DIF-", {vpCSpotTheDiffComponent::StaticTypeID(), sparkle});
  RegisterKey("PRS-", {vpCPairsComponent::StaticTypeID(), sparkle});
  RegisterKey("ANM-", {vpCAnimatingSpriteComponent::StaticTypeID()});
  RegisterKey("PAR-", {vpCParticleComponent::StaticTypeID()});
  RegisterKey("ROT-", {vpCRotateComponent::StaticTypeID(), sparkle});
  RegisterKey("FLP-", {vpCFlipsawComponent::StaticTypeID(), sparkle});
  RegisterKey("JIG-", {vpCJigsawComponent::StaticTypeID(), sparkle});
  RegisterKey("MSG-", {vpCHintComponent::StaticTypeID()});
  RegisterKey("PRE-", {vpCLockComponent::StaticTypeID()});
  RegisterKey("INV-", {vpCInventoryComponent::StaticTypeID()});
  // Gives the same component as INV-; tools are told apart by the key text, which ToolKeyPrefix
  // returns.
  RegisterKey("TLZ-", {vpCInventoryComponent::StaticTypeID()});
  for (const char* key :
       {"NAVN-", "NAVNE-", "NAVE-", "NAVSE-", "NAVS-", "NAVSW-", "NAVW-", "NAVNW-", "NAVIN-", "NAVP-"})
    RegisterKey(key, {navigation});
  // An empty list is still an entry: such objects get the three basic components and nothing more.
  RegisterKey("Background", {});
  RegisterKey("MASK-", {});
  RegisterKey("PCK-", {vpCRandomSelectionComponent::StaticTypeID()});
  RegisterKey("SUB", {vpCParticleComponent::StaticTypeID(), vpCSubSceneComponent::StaticTypeID()});
  // A name containing SUBH also contains SUB, which is registered first and is the key returned;
  // both lists are the same.
  RegisterKey("SUBH", {vpCParticleComponent::StaticTypeID(), vpCSubSceneComponent::StaticTypeID()});
  RegisterKey("HOT-", {vpCCollectableComponent::StaticTypeID(), vpCHotComponent::StaticTypeID()});
}

vpCHOGEntityFactory::~vpCHOGEntityFactory() = default;

// The first registration of a key wins: a repeat adds nothing to the order, and emplace leaves the
// existing list alone.
void vpCHOGEntityFactory::RegisterKey(const char* key, std::vector<uint32_t> typeIds) {
  EngineString name(key);
  if (m_keyTable.count(name) == 0) m_keyOrder.push_back(name);
  m_keyTable.emplace(name, std::move(typeIds));
}

// Null means an unknown key, while an empty list means a known key that adds nothing. The pointer
// leads into the table itself, not to a copy.
const std::vector<uint32_t>* vpCHOGEntityFactory::GetKeyComponents(const EngineString& key) const {
  auto found = m_keyTable.find(key);
  return found == m_keyTable.end() ? nullptr : &found->second;
}

// Matches a key anywhere in the name, not just at the start. For a name holding both HDN- and
// PAR-, HDN- is returned because it was registered earlier.
EngineString vpCHOGEntityFactory::EntityKeyForName(const EngineString& name) const {
  // Tested ahead of the ordered search so that it beats earlier keys: BLK-TUT1 gives TUT, not
  // BLK-.
  if (name.Find("TUT") >= 0) return EngineString("TUT");
  for (const EngineString& key : m_keyOrder) {
    if (name.Find(key) >= 0) return key;
  }
  // This key must stay registered: its empty list is what lets CreateEntity build a plain entity
  // for a name without a key.
  return EngineString("MASK-");
}

bool vpCHOGEntityFactory::NameGives(const EngineString& name, uint32_t typeId) const {
  // Act limits (name markers, scene settings), journal tasks ("!"), the animations and particle
  // effects found beside the scene, and the list and trail parts of things put on the list.
  for (uint32_t any : {vpCNameComponent::StaticTypeID(), vpCAttributeComponent::StaticTypeID(),
                       vpCSpriteComponent::StaticTypeID(), vpCActTriggerComponent::StaticTypeID(),
                       vpCJournalTaskComponent::StaticTypeID(), vpCAnimatingSpriteComponent::StaticTypeID(),
                       vpCParticleComponent::StaticTypeID(), vpCCollectionListComponent::StaticTypeID(),
                       vpCCollectionTrailComponent::StaticTypeID()})
    if (typeId == any) return true;
  // For HDN-cup the key is HDN-, so the hidden type is accepted and the text type is refused.
  const std::vector<uint32_t>* listed = GetKeyComponents(EntityKeyForName(name));
  return listed && std::find(listed->begin(), listed->end(), typeId) != listed->end();
}

vpIEntity* vpCHOGEntityFactory::CreateEmptyEntity() { return new vpCHOGEntity(); }

vpIEntity* vpCHOGEntityFactory::CreateEntity(const EngineString& name) {
  const std::vector<uint32_t>* typeIds = GetKeyComponents(EntityKeyForName(name));
  if (!typeIds) return nullptr;
  return CreateEntityWithComponents(*typeIds);
}

vpIEntity* vpCHOGEntityFactory::CreateEntityWithComponents(const std::vector<uint32_t>& typeIds) {
  auto* entity = new vpCHOGEntity();
  // These three come before the listed types, so they are already present when the key's own
  // components are added.
  entity->AddComponent(vpCNameComponent::StaticTypeID());
  entity->AddComponent(vpCAttributeComponent::StaticTypeID());
  entity->AddComponent(vpCSpriteComponent::StaticTypeID());
  // A type the entity holds already keeps its component; nothing new is made for it.
  for (uint32_t typeId : typeIds) entity->AddComponent(typeId);
  return entity;
}

// Must match the TLZ- key registered in the constructor; change both together.
EngineString ToolKeyPrefix() { return EngineString("TLZ-"); }
