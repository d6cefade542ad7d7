/*
 * Runs the grow-and-fade effect on a found item's own picture and reports the find to the shopping
 * list by one of two routes. The constructor shows the picture and calls Start, which sets up the
 * curves and then either sends off a trail that counts the item or sets countsWhenFaded. Update
 * advances elapsed, which Tick reads for the current look, and at the end it restores the look,
 * hides the picture and counts what is still uncounted.
 */
#include "play/vpCCollectedEntity.h"

#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCWindowAnimation.h"
#include "platform/vpCColourPF.h"
#include "platform/vpISprite.h"
#include "play/vpCShoppingList.h"

namespace {

constexpr const char* kTrailEffect = "particles/collectTrail.lua";

}  // namespace

void vpCCollectedEntity::FncCollectionCompleteAction::operator()() {
  // The list's own count, not a deferred list's restore path.
  if (list) list->vpCShoppingList::ItemFound(displayText);
}

// Start runs after the member defaults are set, so duration already holds 2000. Called from a
// constructor, it is this class's Start even when a derived class overrides it.
vpCCollectedEntity::vpCCollectedEntity(vpCShoppingList* targetList, vpCHOGEntity* found)
    : entity(found), list(targetList), started(true) {
  vpCSpriteComponent* picture = nullptr;
  if (GetComponent(entity, picture) && picture) picture->SetVisible(true);
  Start();
}

vpCCollectedEntity::~vpCCollectedEntity() {
  fadeTrack.clear();
  scaleTrack.clear();
  colour.reset();
}

void vpCCollectedEntity::Start() {
  fadeTrack = {{0, 1.0f}, {duration, 0.0f}};
  scaleTrack = {{0, 1.0f}, {duration, 1.25f}};
  colour = MakeColour(1.0f, 1.0f, 1.0f, 1.0f);
  const EngineString text = GetEntityDisplayName(entity);
  // An item with no list, or whose text the list does not hold, still fades but gets neither trail
  // nor count.
  if (!list || !list->Contains(text)) return;
  vpCCollectionTrailComponent* trail = nullptr;
  if (GetComponent(entity, trail) && trail && trail->state != vpCCollectionTrailComponent::kFlying) {
    const vpPoint target = list->GetEntryScreenPosition(text);
    trail->StartEffect(kTrailEffect);
    trail->BuildPath(target, duration, new FncCollectionCompleteAction(list, text));
    return;
  }
  countsWhenFaded = true;
}

bool vpCCollectedEntity::Update(uint32_t elapsedMs) {
  elapsed += elapsedMs;
  // At 1990 ms, an update of 16 gives 2006, so the effect ends without another Tick.
  if (elapsed < duration) {
    Tick(elapsedMs);
    return false;
  }
  Finish();
  vpCSpriteComponent* picture = nullptr;
  if (GetComponent(entity, picture) && picture) picture->SetVisible(false);
  if (countsWhenFaded) {
    // Cleared first, so a further Update past the end cannot count the item again.
    countsWhenFaded = false;
    if (list) list->vpCShoppingList::ItemFound(GetEntityDisplayName(entity));
  }
  return true;
}

void vpCCollectedEntity::Tick(uint32_t) {
  colour->SetAlpha(EvaluateKeyframes(fadeTrack, elapsed));
  const float scale = EvaluateKeyframes(scaleTrack, elapsed);
  vpCSpriteComponent* picture = nullptr;
  if (!GetComponent(entity, picture) || !picture) return;
  picture->SetColour(colour);
  if (picture->GetSprite()) picture->GetSprite()->SetScale(scale);
  picture->SetVisible(true);
}

// The effect changed the entity's own picture, so both curves are read at time 0, where they are
// 1, to undo it. Start must have filled them.
void vpCCollectedEntity::Finish() {
  const float full = EvaluateKeyframes(fadeTrack, 0);
  colour->SetRed(full);
  colour->SetGreen(full);
  colour->SetBlue(full);
  colour->SetAlpha(full);
  vpCSpriteComponent* picture = nullptr;
  if (!GetComponent(entity, picture) || !picture) return;
  picture->SetColour(colour);
  if (picture->GetSprite()) picture->GetSprite()->SetScale(EvaluateKeyframes(scaleTrack, 0));
}

void vpCCollectedEntity::HideEntity() {
  vpCSpriteComponent* picture = nullptr;
  if (GetComponent(entity, picture) && picture) picture->SetVisible(false);
  vpCAnimatingSpriteComponent* animation = nullptr;
  if (GetComponent(entity, animation) && animation) animation->SetVisible(false);
}
