/*
 * Hands the scene component classes to the base factory in a single pass, one RegisterClass call
 * for each class. The entity factory refers to components by StaticTypeID, and every type its key
 * table uses has its class in this list. No component is made here; entities receive theirs later
 * through AddComponent.
 */
#include "entity/vpCHOGComponentFactory.h"

#include "entity/vpCActTriggerComponent.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCBonusComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCCollectionTrailComponent.h"
#include "entity/vpCFlipsawComponent.h"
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
#include "entity/vpCWebPageComponent.h"

vpCHOGComponentFactory::~vpCHOGComponentFactory() = default;

// Registration is by type alone, so a new class needs its header included above and one line here.
// The order of these lines is not the order of components on an entity, which follows the type
// list given to the entity factory.
void vpCHOGComponentFactory::RegisterComponents() {
  RegisterClass<vpCTaskComponent>();
  RegisterClass<vpCHiddenComponent>();
  RegisterClass<vpCRequiredComponent>();
  RegisterClass<vpCInputBlockingComponent>();
  RegisterClass<vpCInstantToolComponent>();
  RegisterClass<vpCCollectionTrailComponent>();
  RegisterClass<vpCTextComponent>();
  // No name key lists this class and NameGives answers false for it, whatever the object's name.
  RegisterClass<vpCWebPageComponent>();
  RegisterClass<vpCBonusComponent>();
  RegisterClass<vpCAttributeComponent>();
  RegisterClass<vpCActTriggerComponent>();
  RegisterClass<vpCSpriteComponent>();
  RegisterClass<vpCCollectableComponent>();
  RegisterClass<vpCAnimatingSpriteComponent>();
  RegisterClass<vpCCollectionListComponent>();
  RegisterClass<vpCRandomSelectionComponent>();
  RegisterClass<vpCSubSceneComponent>();
  RegisterClass<vpCNavigationComponent>();
  RegisterClass<vpCInventoryComponent>();
  RegisterClass<vpCLockComponent>();
  RegisterClass<vpCHintComponent>();
  RegisterClass<vpCJigsawComponent>();
  RegisterClass<vpCFlipsawComponent>();
  RegisterClass<vpCRotateComponent>();
  RegisterClass<vpCParticleComponent>();
  RegisterClass<vpCPairsComponent>();
  RegisterClass<vpCSpotTheDiffComponent>();
  RegisterClass<vpCRouletteComponent>();
  RegisterClass<vpCTutorialComponent>();
  RegisterClass<vpCJoinTheDotsComponent>();
  RegisterClass<vpCHotComponent>();
  // Accompanies the puzzle component under the keys DIF-, PRS-, ROT-, FLP- and JIG-.
  RegisterClass<vpCMinigameSparkleComponent>();
  RegisterClass<vpCJournalTaskComponent>();
  // No name key lists this class; CreateEntityWithComponents adds it to each entity itself, as it
  // does the attribute and sprite classes.
  RegisterClass<vpCNameComponent>();
}
