/*
 * Runs the cards of a memory puzzle, each card holding its own state and timer. Select turns a
 * card up, starts its timer and has EvaluateGroups match the open cards. While two differing cards
 * are open, Update counts down and blinks them, and once the time is up turns them back. The
 * groups pointer is set by Select and kept, so the caller's groups must outlive its use here.
 */
#include "entity/vpCPairsComponent.h"

#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/MiniGamePieces.h"
#include "entity/vpCSpriteComponent.h"

namespace {

vpCPairsComponent* CardOf(const vpIEntity* entity) {
  vpCPairsComponent* card = nullptr;
  return GetComponent(entity, card) ? card : nullptr;
}

bool IsOpenCard(const vpCPairsComponent* card) { return card && card->faceUp && !card->matched; }

}  // namespace

vpCPairsComponent::vpCPairsComponent(vpIEntity* owner) : vpISelectableMiniGameComponent(owner) {}
vpCPairsComponent::~vpCPairsComponent() = default;

bool vpCPairsComponent::NamesMatch(const vpIEntity* a, const vpIEntity* b) {
  const EngineString& nameA = GetEntityName(a);
  const EngineString& nameB = GetEntityName(b);
  // An empty name has no last character to drop, so it matches nothing.
  if (nameA.IsEmpty() || nameB.IsEmpty()) return false;
  return nameA.Left(nameA.Length() - 1) == nameB.Left(nameB.Length() - 1);
}

void vpCPairsComponent::Save(EngineString& text) {
  // This changes the live card as well as the saved text, so saving during a turn closes an open
  // card.
  if (faceUp && !matched) {
    faceUp = false;
    matched = false;
    timer = 0;
  }
  text += EngineString::Format("%d,%d\n", faceUp ? 1 : 0, matched ? 1 : 0);
}

void vpCPairsComponent::Load(EngineString& text) {
  faceUp = StringToInt(StrPopToken(text, ",")) == 1;
  matched = StringToInt(StrPopToken(text, "\n")) == 1;
}

void vpCPairsComponent::Update(uint32_t elapsedMs) {
  if (!groups || !IsOpenCard(this)) return;
  const std::vector<vpIEntity*> open = CollectFaceUp();
  // The countdown stops at zero and the cards turn back on the following update. The first card to
  // get here closes the whole group, so the others then leave at the top of Update.
  if (timer == 0) {
    for (const auto& group : *groups) {
      // Evaluated again without sounds: a group with more than one open card turns back.
      vpPieceGroups single{group};
      EvaluateGroups(single, false);
      size_t openCount = 0;
      for (vpIEntity* entity : group)
        if (IsOpenCard(CardOf(entity))) ++openCount;
      // A lone open card stays up, waiting for its partner.
      if (openCount <= 1) continue;
      for (vpIEntity* entity : group) {
        vpCPairsComponent* card = CardOf(entity);
        if (!card || card->matched) continue;
        card->faceUp = false;
        card->ShowBack(true);
      }
    }
    return;
  }
  // Time does not run for a single open card, so the first card's timer stays full until a second
  // one is turned.
  if (open.size() <= 1) return;
  // The cap keeps a huge elapsed time from turning negative in the cast and lengthening the wait.
  timer -= static_cast<int32_t>(elapsedMs > 0x7fffffffu ? 0x7fffffffu : elapsedMs);
  if (timer < 1) timer = 0;
  // Bit 256 flips the back every 256 ms: hidden from 2000 down to 1792, shown from 1791 to 1536,
  // and so on. At zero it is shown, as the turn back needs.
  for (vpIEntity* entity : open)
    if (vpCPairsComponent* card = CardOf(entity)) card->ShowBack((card->timer & 256) == 0);
}

vpIComponent* vpCPairsComponent::Clone(vpIEntity* newOwner) const { return new vpCPairsComponent(newOwner); }

bool vpCPairsComponent::IsSolved() { return matched; }

void vpCPairsComponent::Solve() {
  matched = true;
  faceUp = true;
  ShowBack(false);
}

void vpCPairsComponent::Reset() {
  faceUp = false;
  matched = false;
  timer = 0;
  Activate();
}

// Two differing open cards block further picks until they turn back.
bool vpCPairsComponent::CanSelect() {
  if (!groups) return true;
  return !faceUp && CollectFaceUp().size() <= 1;
}

void vpCPairsComponent::Activate() { ShowBack(!faceUp); }

bool vpCPairsComponent::Select(const vpPieceGroups& pieceGroups, vpIEntity*, int, int) {
  // Set before CanSelect, which lets every card through while there are no groups.
  groups = &pieceGroups;
  if (!CanSelect()) return false;
  faceUp = true;
  ShowBack(false);
  timer = kWrongPairMs;
  EvaluateGroups(pieceGroups, true);
  return true;
}

std::vector<vpIEntity*> vpCPairsComponent::CollectFaceUp() const {
  std::vector<vpIEntity*> open;
  if (!groups) return open;
  for (const auto& group : *groups) {
    for (vpIEntity* entity : group) {
      if (!IsOpenCard(CardOf(entity))) continue;
      // A partner of the last card taken is skipped, so a matching pair counts as one open card.
      if (!open.empty() && NamesMatch(entity, open.back())) continue;
      open.push_back(entity);
    }
  }
  return open;
}

void vpCPairsComponent::EvaluateGroups(const vpPieceGroups& pieceGroups, bool sounds) {
  for (const auto& group : pieceGroups) {
    std::vector<vpIEntity*> list;
    for (vpIEntity* entity : group) {
      vpCPairsComponent* card = CardOf(entity);
      if (!IsOpenCard(card)) continue;
      // The first open card has nothing to compare with; each later one is compared with the open
      // card before it.
      if (list.empty()) {
        list.push_back(entity);
        if (sounds) PlaySettingSound("sfxPairsTurnCard", "audio/sfx/fit.ogg");
        continue;
      }
      vpIEntity* last = list.back();
      if (NamesMatch(entity, last)) {
        // Both cards are marked, which ends their being open and so stops their timers.
        card->matched = true;
        if (vpCPairsComponent* other = CardOf(last)) other->matched = true;
        StartEntitySparkle(entity);
        StartEntitySparkle(last);
        PlaySettingSound("sfxPairsMatchCards", "audio/sfx/find.ogg");
      } else if (sounds) {
        PlaySettingSound("sfxPairsNoMatch", "audio/sfx/fail.ogg");
      }
      list.push_back(entity);
    }
  }
}

void vpCPairsComponent::ShowBack(bool visible) {
  if (vpCSpriteComponent* sprite = GetSpriteComponentOf(GetOwner())) sprite->SetVisible(visible);
}
