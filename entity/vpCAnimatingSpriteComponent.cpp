/*
 * Ties an entity to an animation built from a definition file. LoadAnimationDefinition adds the
 * component and sets its flags and file, and Init later builds the animation from that file. A
 * start requested before then is remembered as kStartPending and carried out by Init. Saving
 * covers state, flags and file but not the animation, which PostLoad builds again through Init.
 * Until an animation exists, the position, layer and visibility calls have no effect.
 */
#include "entity/vpCAnimatingSpriteComponent.h"

#include "core/vpStringHelpers.h"
#include "entity/ComponentLines.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCTutorialComponent.h"
#include "entity/vpISelectableMiniGameComponent.h"
#include "platform/vpCAnimatingSpritePF.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIAnimatingSprite.h"

vpCAnimatingSpriteComponent::vpCAnimatingSpriteComponent(vpIEntity* owner) : vpISceneComponent(owner) {}
vpCAnimatingSpriteComponent::~vpCAnimatingSpriteComponent() = default;

void vpCAnimatingSpriteComponent::Init() {
  // Without a usable file the state stays as it is, so a pending start can still be met by a later
  // Init.
  if (m_definitionFile.IsEmpty() || !FileExists(m_definitionFile, false)) return;
  m_animation = MakeAnimatingSprite(m_definitionFile);
  if (!m_animation) return;
  if (m_holdUntilCollect) m_animation->Stop();
  vpCSpriteComponent* sprite = nullptr;
  // The animation takes its place from the entity's sprite component, when there is one.
  if (GetComponent(GetOwner(), sprite) && sprite) m_animation->SetPosition(sprite->GetPosition());
  // Makes good a start requested before the animation existed. Whether it loops is known only now,
  // from the loaded animation.
  if (m_state == kStartPending) {
    m_state = m_animation->IsLooping() ? kLooping : kPlayingOnce;
    SetVisible(true);
  }
}

// Four lines, in the order Load pops them: state, hold flag, constant flag, file. A change here
// needs the same change in Load, or the sections after this one are read out of step.
void vpCAnimatingSpriteComponent::Save(EngineString& text) {
  text += EngineString::Format("%u\n", m_state);
  SaveBoolLine(text, m_holdUntilCollect);
  SaveBoolLine(text, m_constant);
  text += m_definitionFile;
  text += "\n";
}

void vpCAnimatingSpriteComponent::Load(EngineString& text) {
  m_state = StrPopToken(text, "\n").ToULong();
  LoadBoolLine(text, m_holdUntilCollect);
  LoadBoolLine(text, m_constant);
  m_definitionFile = StrPopToken(text, "\n");
}

void vpCAnimatingSpriteComponent::PostLoad() { Init(); }

// The copy begins as a new component; state, flags and definition file are not carried over.
vpIComponent* vpCAnimatingSpriteComponent::Clone(vpIEntity* newOwner) const {
  return new vpCAnimatingSpriteComponent(newOwner);
}

void vpCAnimatingSpriteComponent::SetLayer(int layer) {
  if (m_animation) m_animation->SetLayer(layer);
}

// Goes by the state alone, so it is already true for a pending start with no animation behind it.
bool vpCAnimatingSpriteComponent::IsShowable() {
  return m_state == kStartPending || m_state == kLooping || m_state == kPlayingOnce;
}

bool vpCAnimatingSpriteComponent::IsVisible() { return m_animation && m_animation->IsVisibleWithParents(); }

void vpCAnimatingSpriteComponent::SetVisible(bool visible) {
  if (m_animation) m_animation->SetVisible(visible);
}

void vpCAnimatingSpriteComponent::SetPosition(const vpPoint& position) {
  if (m_animation) m_animation->SetPosition(position);
}

vpPoint vpCAnimatingSpriteComponent::GetPosition() {
  return m_animation ? m_animation->GetPosition() : vpPoint(0, 0);
}

// Does nothing before Init has built the animation, so attaching has to come after it.
void vpCAnimatingSpriteComponent::AttachTo(std::shared_ptr<vpISpriteBase> parent) {
  if (parent && m_animation) parent->AddChild(m_animation);
}

void vpCAnimatingSpriteComponent::Detach() {
  // An animation without a parent is left alone, so detaching one that was never attached does no
  // harm.
  if (m_animation && m_animation->parent) vpISpriteBase::RemoveChild(m_animation->parent, m_animation);
}

void vpCAnimatingSpriteComponent::StartAnimation() {
  // Only the wish is noted here; Init turns it into kLooping or kPlayingOnce.
  if (!m_animation) {
    m_state = kStartPending;
    return;
  }
  m_state = m_animation->IsLooping() ? kLooping : kPlayingOnce;
  SetVisible(true);
}

vpPoint vpCAnimatingSpriteComponent::GetCentre() {
  return m_animation ? m_animation->GetCentre() : vpPoint(0, 0);
}

// Uses the entity's present name, so the name markers must be off by now. When the resolver finds
// no file, the entity is left unchanged.
void LoadAnimationDefinition(vpIEntity* entity, const EngineString& folder,
                             const vpEntityDefinitionResolver& resolve) {
  if (!entity || !resolve) return;
  EngineString file;
  bool holdUntilCollect = false;
  bool constant = false;
  if (!resolve(GetEntityName(entity), folder, file, holdUntilCollect, constant)) return;

  vpCAttributeComponent* attributes = nullptr;
  GetComponent(entity, attributes);
  const bool hidden = attributes && attributes->GetBool("hidden");
  // A hidden entity keeps the resolver's hold flag whatever its components are. For a shared
  // definition the flag is already false and this block has nothing to do.
  if (holdUntilCollect && !hidden) {
    // Only collectables that are no tutorial objects, and mini-game pieces, wait
    // for the collect click.
    if (EntityHasComponentImplementing<vpCCollectableComponent>(entity)) {
      vpCTutorialComponent* tutorial = nullptr;
      if (GetComponent(entity, tutorial)) holdUntilCollect = false;
    } else if (!EntityHasComponentImplementing<vpISelectableMiniGameComponent>(entity)) {
      holdUntilCollect = false;
    }
  }

  vpCAnimatingSpriteComponent* component = nullptr;
  // A component that is already there is started even when the hold flag is set; its flags and
  // file are replaced below.
  if (GetComponent(entity, component) && component) {
    component->StartAnimation();
  } else {
    component = dynamic_cast<vpCAnimatingSpriteComponent*>(
        entity->AddComponent(vpCAnimatingSpriteComponent::StaticTypeID()));
    if (!component) return;
    // A new component has no animation yet, so this leaves it at kStartPending. With the hold flag
    // set, it waits for a later StartAnimation.
    if (!holdUntilCollect) component->StartAnimation();
  }
  // Init reads the hold flag and the file, so it has to run after these lines, as it does in
  // InitSceneEntity.
  component->SetHoldUntilCollect(holdUntilCollect);
  component->SetConstant(constant);
  component->SetDefinitionFile(file);
}
