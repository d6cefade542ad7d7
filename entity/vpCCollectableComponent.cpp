/*
 * Runs the collect click: OnClick goes to Collect, which first asks IsCollectBlocked whether an
 * animation has to play. If so, that call starts the animation and the collect is refused; a later
 * Collect gets through once the animation's state has left kNotStarted. Uncollect sets that state
 * back, so the cycle can start over.
 */
#include "entity/vpCCollectableComponent.h"

#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "entity/ComponentLines.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCHotComponent.h"
#include "entity/vpCJournalTaskComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCWebPageComponent.h"
#include "entity/vpIComponentEvents.h"
#include "entity/vpISelectableMiniGameComponent.h"

vpCCollectableComponent::vpCCollectableComponent(vpIEntity* owner) : vpIMouseOverComponent(owner) {}
vpCCollectableComponent::~vpCCollectableComponent() = default;

void vpCCollectableComponent::Save(EngineString& text) { SaveBoolLine(text, m_collected); }

void vpCCollectableComponent::Load(EngineString& text) { LoadBoolLine(text, m_collected); }

bool vpCCollectableComponent::OnClick() { return Collect(); }

vpIComponent* vpCCollectableComponent::Clone(vpIEntity* newOwner) const {
  return new vpCCollectableComponent(newOwner);
}

bool vpCCollectableComponent::CanBeHit(const vpPoint&) { return true; }

void vpCCollectableComponent::OnCollected() {}
void vpCCollectableComponent::OnUncollected() {}

bool vpCCollectableComponent::Collect() {
  if (m_collected) return false;
  vpIEntity* entity = GetOwner();
  vpCSpriteComponent* sprite = nullptr;
  GetComponent(entity, sprite);
  // Asking has a side effect, since a true answer means the animation was just started; ask once
  // per attempt.
  if (IsCollectBlocked()) {
    vpCHotComponent* hot = nullptr;
    // On an entity with a hot component, the still picture gives way as soon as the animation
    // starts.
    if (GetComponent(entity, hot) && sprite) sprite->SetVisible(false);
    return false;
  }
  // Set before OnCollected, so the handler sees the item as collected and a nested Collect returns
  // false.
  m_collected = true;
  OnCollected();
  // A list or inventory item marked "!" is a journal task as well; being the later
  // collectable, its own collect never runs, so its find is recorded here.
  vpCJournalTaskComponent* task = nullptr;
  // When this component is itself the journal task, its OnCollected has already run above; the
  // test against this prevents a second run.
  if (GetComponent(entity, task) && task && task != this && !task->IsCollected()) {
    task->SetCollected(true);
    task->OnCollected();
  }
  if (sprite) {
    vpCAttributeComponent* attributes = nullptr;
    GetComponent(entity, attributes);
    // Without an attribute component, or with "remain" undefined or false, the picture is hidden.
    if (!attributes || !attributes->GetBool("remain")) sprite->SetVisible(false);
  }
  vpCWebPageComponent* page = nullptr;
  if (GetComponent(entity, page) && page) page->OpenPage();
  // An entity with the short name lamp looks for the conversation "chat-lamp".
  const EngineString chat = EngineString("chat-") + GetEntityShortName(entity);
  if (vpNGlobals::screens && vpNGlobals::screens->HasConversation(chat))
    vpNGlobals::screens->OpenConversation(chat);
  return true;
}

void vpCCollectableComponent::Uncollect() {
  vpCAnimatingSpriteComponent* animation = nullptr;
  // m_collected is tested before it is cleared below, so an item that was not collected keeps its
  // animation state.
  if (m_collected && GetComponent(GetOwner(), animation) && animation && animation->GetHoldUntilCollect())
    animation->SetState(vpCAnimatingSpriteComponent::kNotStarted);
  m_collected = false;
  OnUncollected();
}

bool vpCCollectableComponent::IsCollectBlocked() { return IsCollectBlocked(GetOwner()); }

bool vpCCollectableComponent::IsCollectBlocked(vpIEntity* entity) {
  vpCAnimatingSpriteComponent* animation = nullptr;
  // An entity without an animation, with one not held for the collect, or with one already under
  // way is not blocked.
  if (!GetComponent(entity, animation) || !animation || !animation->GetHoldUntilCollect() ||
      animation->GetState() != vpCAnimatingSpriteComponent::kNotStarted)
    return false;
  animation->StartAnimation();
  vpCLockComponent* lock = nullptr;
  if (EntityHasComponentImplementing<vpISelectableMiniGameComponent>(entity) || GetComponent(entity, lock)) {
    // The scene takes no clicks or drags while the animation plays.
    if (vpNGlobals::componentEvents) vpNGlobals::componentEvents->OnCollectAnimationStarted();
  }
  return true;
}
