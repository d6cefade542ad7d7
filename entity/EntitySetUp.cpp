/*
 * Brings a newly made scene entity into its working state and answers whether an entity can be
 * used, is active or has been collected. InitSceneEntity runs in a fixed order: name markers,
 * definition files, component initialisation, then removal of a particle component that got no
 * sprite. Each step reads what the earlier ones left in the entity's components. The act tests
 * share two exclusions, the act trigger and the "hidden" attribute, and then differ in the
 * components they ask for.
 */
#include "entity/EntitySetUp.h"

#include "core/vpNGlobals.h"
#include "entity/ComponentLookups.h"
#include "entity/DefinitionFiles.h"
#include "entity/EntityNames.h"
#include "entity/vpCActTriggerComponent.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHOGEntityFactory.h"
#include "entity/vpCHotComponent.h"
#include "entity/vpCJournalTaskComponent.h"
#include "entity/vpCParticleComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "entity/vpCTutorialComponent.h"
#include "entity/vpIMouseOverComponent.h"

namespace {

// No trigger, or one with an empty list, excludes nothing. The empty list is tested here because
// IsActiveInAct would read it as act 0.
bool ActTriggerExcludes(const vpCHOGEntity* entity, uint32_t act) {
  vpCActTriggerComponent* trigger = nullptr;
  return GetComponent(entity, trigger) && trigger && !trigger->GetActList().IsEmpty() &&
         !trigger->IsActiveInAct(act);
}

bool IsHidden(const vpCHOGEntity* entity) {
  vpCAttributeComponent* attributes = nullptr;
  return GetComponent(entity, attributes) && attributes && attributes->GetBool("hidden");
}

// Fits the file search to the resolver that LoadAnimationDefinition expects. A file found under
// the entity's own or generic name asks to hold until the collect click; a shared "Const" file
// gives false for that and true for constant.
bool ResolveAnimation(const EngineString& name, const EngineString& folder, EngineString& file,
                      bool& holdUntilCollect, bool& constant) {
  const vpDefinitionResult found = ResolveEntityDefinitionFile(folder, name);
  file = found.path;
  holdUntilCollect = found.instanceDefinition;
  constant = found.sharedDefinition;
  return found.found;
}

}  // namespace

EngineString SceneFolderOfSplitFolder(const EngineString& splitFolder) {
  // The split folder is the scene folder with "split" (and a language suffix) appended,
  // so the last "split" is cut: a scene folder whose own name holds "split" stays whole.
  const int at = splitFolder.Find("split", EngineString::kBackwards);
  return at < 0 ? splitFolder : splitFolder.Left(at);
}

void InitSceneEntity(vpCHOGEntity* entity, const EngineString& name, const EngineString& splitFolder) {
  if (!entity) return;
  const EngineString folderName = SceneFolderOfSplitFolder(splitFolder);
  vpCAttributeComponent* attributes = nullptr;
  // The markers come before the definitions, since LoadAnimationDefinition looks files up by the
  // stripped entity name and reads the "hidden" attribute set here.
  if (GetComponent(entity, attributes) && attributes) {
    ApplyEntityNameMarkers(entity, name);
    attributes->AddBool("picked", false);
    attributes->AddString("folder", folderName);
  }
  // This test gets the scene name with its markers still on; NameTakesDefinitions steps over an
  // act prefix by itself.
  if (!folderName.IsEmpty() && NameTakesDefinitions(name)) {
    LoadAnimationDefinition(entity, folderName, ResolveAnimation);
    DefineParticle(entity, folderName);
  }
  // Must follow the definition loading: the animating sprite's Init does nothing while its
  // definition file is empty.
  vpIEntity::FncComponentInit init;
  entity->ForEachComponent(init);
  vpCParticleComponent* particle = nullptr;
  // Can be judged only after Init has run. An entity with a sub-scene component keeps its particle
  // component even without a sprite.
  if (GetComponent(entity, particle) && particle && !particle->sprite &&
      !entity->GetComponent(vpCSubSceneComponent::StaticTypeID())) {
    entity->RemoveComponent(vpCParticleComponent::StaticTypeID());
  }
}

// Works on the text alone and adds no components or attributes: "-+!CMN-ACT2-Key" becomes "Key".
// The order has to match ApplyEntityNameMarkers, or a stripped scene name would no longer equal
// the name an entity was given.
void StripEntityNameMarkers(EngineString& name) {
  for (const char* marker : {"-", "+", "!"})
    if (name.StartsWith(marker)) name.Erase(0, 1);
  const int common = name.Find("CMN-");
  if (common >= 0) name.Erase(common, 4);
  // The number is not needed; the call is made for the marker it removes from the name.
  NumberAfterTag(name, "ACT");
}

vpCHOGEntity* CloneEntityComponents(const vpCHOGEntity* entity) {
  if (!entity || !vpNGlobals::entityFactory) return nullptr;
  auto* copy = static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEmptyEntity());
  vpIEntity::FncComponentClone clone(copy);
  // ForEachComponent cannot be called on a const entity, hence the cast; the visitor puts the
  // clones into copy.
  const_cast<vpCHOGEntity*>(entity)->ForEachComponent(clone);
  return copy;
}

// Beyond the shared exclusions, the entity must have a component that reacts to the mouse being
// over it.
bool IsEntityActiveInAct(const vpCHOGEntity* entity, uint32_t act) {
  if (!entity || ActTriggerExcludes(entity, act) || IsHidden(entity)) return false;
  return EntityHasComponentImplementing<vpIMouseOverComponent>(entity);
}

bool IsEntityUsableInAct(const vpCHOGEntity* entity, uint32_t act) {
  if (!entity || ActTriggerExcludes(entity, act) || IsHidden(entity)) return false;
  if (entity->GetComponent(vpCHotComponent::StaticTypeID()) ||
      entity->GetComponent(vpCTutorialComponent::StaticTypeID()))
    return false;
  std::vector<vpIComponent*> collectables =
      GetComponentsImplementingInterface<vpCCollectableComponent>(entity);
  // A journal task entity counts as usable only when it has more than one collectable component.
  if (collectables.size() == 1 && entity->GetComponent(vpCJournalTaskComponent::StaticTypeID())) return false;
  // With several collectable components, the first in the list decides.
  return !collectables.empty() && !static_cast<vpCCollectableComponent*>(collectables.front())->IsCollected();
}

// A component of exactly the collectable type decides alone. Without one, a single collected
// component among those that implement the collectable class is enough.
bool IsEntityCollected(const vpCHOGEntity* entity) {
  if (!entity) return false;
  if (auto* own = dynamic_cast<vpCCollectableComponent*>(
          entity->GetComponent(vpCCollectableComponent::StaticTypeID())))
    return own->IsCollected();
  for (vpIComponent* component : GetComponentsImplementingInterface<vpCCollectableComponent>(entity))
    if (static_cast<vpCCollectableComponent*>(component)->IsCollected()) return true;
  return false;
}
