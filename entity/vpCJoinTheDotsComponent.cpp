/*
 * Runs one dot of a puzzle in which the dots of a group are joined from its last entry back
 * towards its first. Select remembers the groups it is given and joins the dot; a wrong one is
 * also put on a timer, which Update counts down while the dot blinks and then resets it. A running
 * timer on any dot in the groups blocks selection. The groups are held by pointer, so they must
 * outlive later calls of Update and CanSelect.
 */
#include "entity/vpCJoinTheDotsComponent.h"

#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/MiniGamePieces.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpIAnimatingSprite.h"

namespace {

vpCJoinTheDotsComponent* DotOf(const vpIEntity* entity) {
  vpCJoinTheDotsComponent* dot = nullptr;
  return GetComponent(entity, dot) ? dot : nullptr;
}

void ShowSprite(const vpIEntity* entity, bool visible) {
  if (vpCSpriteComponent* sprite = GetSpriteComponentOf(entity)) sprite->SetVisible(visible);
}

bool AnyDotWaiting(const vpPieceGroups& groups) {
  for (const auto& group : groups)
    for (vpIEntity* entity : group)
      if (const vpCJoinTheDotsComponent* dot = DotOf(entity); dot && dot->waitTimer != 0) return true;
  return false;
}

}  // namespace

EngineString vpCJoinTheDotsComponent::MaskName(const vpCJoinTheDotsComponent* dot) {
  return EngineString("MASK ") + GetEntityShortName(dot->GetOwner());
}

void vpCJoinTheDotsComponent::PairWithMasks(const std::vector<vpIEntity*>& layerEntities,
                                            const std::vector<vpIEntity*>& dots) {
  // When entities share a name the last one replaces the others, the same result as offering them
  // to FncPairWithMask one after another. A dot with no match keeps the mask it had.
  std::unordered_map<std::string, vpIEntity*> lastOfName;
  for (vpIEntity* entity : layerEntities)
    if (entity) lastOfName[GetEntityName(entity).ToStd()] = entity;
  for (vpIEntity* entity : dots) {
    vpCJoinTheDotsComponent* dot = nullptr;
    if (!GetComponent(entity, dot) || !dot) continue;
    const auto found = lastOfName.find(MaskName(dot).ToStd());
    if (found != lastOfName.end()) dot->mask = found->second;
  }
}

vpCJoinTheDotsComponent::FncPairWithMask::FncPairWithMask(vpCJoinTheDotsComponent* dot)
    : m_maskName(MaskName(dot)), m_dot(dot) {}

void vpCJoinTheDotsComponent::FncPairWithMask::operator()(vpIEntity* entity) {
  if (entity && GetEntityName(entity) == m_maskName) m_dot->mask = entity;
}

vpCJoinTheDotsComponent::vpCJoinTheDotsComponent(vpIEntity* owner) : vpISelectableMiniGameComponent(owner) {}
vpCJoinTheDotsComponent::~vpCJoinTheDotsComponent() = default;

void vpCJoinTheDotsComponent::InitLua(const vpSettingsMap& settings) {
  noSFX = GetSettingInt(&settings, "noSFX", 0) == 1;
}

void vpCJoinTheDotsComponent::Save(EngineString& text) {
  SaveHome(text);
  // A wrong dot is joined only for its blink; restored, it would break the order.
  text += EngineString::Format("%d\n", connected && waitTimer <= 0 ? 1 : 0);
  text += EngineString::Format("%d\n", noSFX ? 1 : 0);
}

void vpCJoinTheDotsComponent::Load(EngineString& text) {
  LoadHome(text);
  connected = StrPopToken(text, "\n") == "1";
  noSFX = StrPopToken(text, "\n") == "1";
}

void vpCJoinTheDotsComponent::Update(uint32_t elapsedMs) {
  if (waitTimer == 0) return;
  // The cap matters because a larger value would turn negative in the cast and lengthen the wait.
  waitTimer -= static_cast<int32_t>(elapsedMs > 0x7fffffffu ? 0x7fffffffu : elapsedMs);
  if (waitTimer > 0) {
    // This bit changes every 256 ms of remaining time, which makes the blink: with 700 left the
    // dot is hidden, with 400 shown, and below 256 hidden until the reset.
    ShowDot((waitTimer & 256) != 0);
    return;
  }
  // Cleared by hand because Reset does not touch the timer, and a leftover below zero would still
  // count as waiting and block every dot.
  waitTimer = 0;
  // With a full reset one mistake undoes all dots; otherwise only the wrong dot comes loose and
  // the joined ones stay.
  if ((options & kFullReset) && groups) {
    for (const auto& group : *groups)
      for (vpIEntity* entity : group)
        if (vpCJoinTheDotsComponent* dot = DotOf(entity)) dot->Reset();
  } else {
    Reset();
  }
}

vpIComponent* vpCJoinTheDotsComponent::Clone(vpIEntity* newOwner) const {
  return new vpCJoinTheDotsComponent(newOwner);
}

// A non-null array must hold at least four bytes, as the last one read is at index 3.
void vpCJoinTheDotsComponent::SetOptions(const uint8_t* optionBytes) {
  options = 0;
  if (!optionBytes) return;
  if (optionBytes[2]) options |= kFullReset;
  if (optionBytes[3]) options |= kTipReset;
}

bool vpCJoinTheDotsComponent::IsSolved() { return connected; }

// Sets only the flags; the sprites of the dot and its mask stay as they are.
void vpCJoinTheDotsComponent::Solve() {
  connected = true;
  noSFX = true;
}

void vpCJoinTheDotsComponent::Reset() {
  connected = false;
  Activate();
}

bool vpCJoinTheDotsComponent::CanSelect() {
  // Before the first Select no groups are known, so there is nothing to check against.
  if (!groups) return true;
  return !connected && !AnyDotWaiting(*groups);
}

void vpCJoinTheDotsComponent::Activate() {
  ShowDot(true);
  vpCAnimatingSpriteComponent* animating = nullptr;
  if (GetComponent(GetOwner(), animating) && animating) {
    if (animating->GetAnimation()) animating->GetAnimation()->Restart();
    animating->SetVisible(false);
  }
}

bool vpCJoinTheDotsComponent::Select(const vpPieceGroups& pieceGroups, vpIEntity*, int, int) {
  // The groups first, so that a dot never clicked before also waits for a wrong dot.
  groups = &pieceGroups;
  if (!CanSelect()) return false;
  if (!IsNextDot(pieceGroups)) {
    // The wrong dot is marked joined and hidden like a right one; the reset at the end of the wait
    // takes that back.
    Join("sfxJtdIncorrectDot");
    waitTimer = kWrongDotMs;
    return false;
  }
  Join("sfxJtdFindNextDot");
  // While an ordinary dot is still open the work ends here. Once the last is joined, the loop
  // falls through and the closing dots are joined without a click.
  for (const auto& group : pieceGroups)
    for (vpIEntity* entity : group)
      if (const vpCJoinTheDotsComponent* dot = DotOf(entity); dot && !dot->connected && !dot->IsClosingDot())
        return true;
  for (const auto& group : pieceGroups) {
    for (size_t i = group.size(); i-- > 0;) {
      vpCJoinTheDotsComponent* dot = DotOf(group[i]);
      if (dot && !dot->connected && dot->IsClosingDot()) dot->Join("");
    }
  }
  return true;
}

bool vpCJoinTheDotsComponent::IsNextDot(const vpPieceGroups& pieceGroups) const {
  if (connected) return false;
  for (const auto& group : pieceGroups) {
    bool laterJoined = true;
    // Walks from the end, so in a group {X, A, B} dot B is next first and then A. Meeting a
    // closing dot ends the search with false, so ordinary dots have to stand after it.
    for (size_t i = group.size(); i-- > 0;) {
      const vpCJoinTheDotsComponent* dot = DotOf(group[i]);
      if (!dot) continue;
      if (dot->IsClosingDot()) return false;
      if (dot == this) return laterJoined;
      if (!dot->connected) laterJoined = false;
    }
  }
  return false;
}

void vpCJoinTheDotsComponent::Join(const char* soundKey) {
  ShowDot(false);
  connected = true;
  if (!noSFX && soundKey && *soundKey) PlaySettingSound(soundKey, "audio/sfx/correct.ogg");
}

void vpCJoinTheDotsComponent::ShowDot(bool visible) {
  ShowSprite(GetOwner(), visible);
  if (mask) ShowSprite(mask, visible);
}

// A capital X anywhere in the short name makes a closing dot, so ordinary dots must not have one
// in theirs.
bool vpCJoinTheDotsComponent::IsClosingDot() const { return GetEntityShortName(GetOwner()).Find("X") >= 0; }
