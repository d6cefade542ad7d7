/*
 * Moves jigsaw pieces away from home, turns them, and fixes them in place when they come back
 * close enough. InitLua takes the sprite's position as home, so it has to run before the piece is
 * moved, and pairing has to come before StartPlacement, which scatters a piece or sends it to its
 * marker depending on startMarker. Clicks enter through RotateByStep and drops through Drop, and
 * both use TrySnap to decide whether the piece is placed. A piece and its marker trade pictures,
 * while each sprite component keeps its own place and turn.
 */
#include "entity/vpCJigsawComponent.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/vpRandom.h"
#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/MiniGamePieces.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCMinigameSparkleComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpISprite.h"

namespace {

constexpr double kDegreesToRadians = 2.0 * 3.14159265358979323846 / 360.0;

vpCJigsawComponent* JigsawOf(const vpIEntity* entity) {
  vpCJigsawComponent* piece = nullptr;
  return GetComponent(entity, piece) ? piece : nullptr;
}

// A step of a full turn or more, either way, is no step: turns stay inside 0..359.
int32_t BoundedStep(int32_t step) { return step < -360 || step > 360 ? 0 : step; }

// One correction is enough because a turn of 0..359 plus a step of -360..360 lies in -360..719:
// 719 becomes 359 and -360 becomes 0.
int32_t WrapOnce(int32_t degrees) {
  if (degrees >= 360) degrees -= 360;
  if (degrees < 0) degrees += 360;
  return degrees;
}

// Scatter adds in 64 bits, and a sum too large for a coordinate stops at the limit here instead of
// wrapping round.
int32_t ClampToInt(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A number read from saved text, up to the separator.
int32_t PopInt(EngineString& text, const char* separator) {
  return StringToInt(StrPopToken(text, separator));
}

}  // namespace

vpCJigsawComponent::vpCJigsawComponent(vpIEntity* owner) : vpIBoomerangComponent(owner) {}
vpCJigsawComponent::~vpCJigsawComponent() = default;

bool vpCJigsawComponent::IsStartMarker(const vpIEntity* entity) {
  return GetEntityName(entity).Find("-start") >= 0;
}

void vpCJigsawComponent::InitLua(const vpSettingsMap& settings) {
  rotationStep = BoundedStep(GetSettingInt(&settings, "rotationStep", 0));
  if (vpCSpriteComponent* sprite = GetSpriteComponentOf(GetOwner())) home = sprite->GetPosition();
  if (IsStartMarker(GetOwner())) {
    vpCAttributeComponent* attributes = nullptr;
    if (GetComponent(GetOwner(), attributes) && attributes) attributes->SetBool("hidden", true);
  }
}

void vpCJigsawComponent::Init() {
  vpIEntity* entity = GetOwner();
  if (IsStartMarker(entity) && entity && entity->GetComponent(vpCMinigameSparkleComponent::StaticTypeID()))
    entity->RemoveComponent(vpCMinigameSparkleComponent::StaticTypeID());
  // Does nothing while no marker has been paired, since SwapWithStartMarker returns at once
  // without one.
  if (!IsNearHome(5, 5)) SwapWithStartMarker();
}

// The marker pointer and the option bits are not written; after a load they have to come from the
// pairing and from SetOptions again.
void vpCJigsawComponent::Save(EngineString& text) {
  text += EngineString::Format("%d,%d,", startPosition.x, startPosition.y);
  text += EngineString::Format("%d,%d,", rotationStep, rotation);
  text += EngineString::Format("%d\n", placed ? 1 : 0);
  SaveHome(text);
}

void vpCJigsawComponent::Load(EngineString& text) {
  startPosition.x = PopInt(text, ",");
  startPosition.y = PopInt(text, ",");
  rotationStep = BoundedStep(PopInt(text, ","));
  // Saved text is not trusted: a turn outside 0..359 is brought into it.
  rotation = PopInt(text, ",") % 360;
  // The remainder keeps the sign of the number: -450 leaves -90, which becomes 270.
  if (rotation < 0) rotation += 360;
  placed = StrPopToken(text, "\n") == "1";
  LoadHome(text);
}

// Load sets only the number, so the sprite's angle is brought into line with it here.
void vpCJigsawComponent::PostLoad() { ShowRotation(); }

vpIComponent* vpCJigsawComponent::Clone(vpIEntity* newOwner) const {
  // The copy starts with default values: marker, turn, step and placed flag are not carried over.
  return new vpCJigsawComponent(newOwner);
}

bool vpCJigsawComponent::CanBeHit(const vpPoint&) { return !placed && !IsSolved(); }

// A non-null array must hold at least three bytes; null clears the options.
void vpCJigsawComponent::SetOptions(const uint8_t* optionBytes) {
  options = 0;
  if (!optionBytes) return;
  if (optionBytes[0]) options |= kOrdered;
  if (optionBytes[1]) options |= kLayerOrdered;
  if (optionBytes[2]) options |= kFullReset;
}

// No tolerance here, unlike the snap: a piece lying a little off home is not solved until
// MoveToHome closes the gap.
bool vpCJigsawComponent::IsSolved() { return IsNearHome(0, 0) && rotation == 0; }

void vpCJigsawComponent::Solve() {
  // The swap must come before the move: the distance from home is what tells that the pictures
  // need exchanging, and after MoveToHome the test would skip it.
  if (!IsNearHome(5, 5)) SwapWithStartMarker();
  MoveToHome();
  if (rotationStep != 0) {
    rotation = 0;
    ShowRotation();
  }
}

void vpCJigsawComponent::Reset() {
  static const vpSettingsMap kNoSettings;
  // Without scene settings both ranges read as 0, so Scatter leaves an unmarked piece where it
  // lies.
  StartPlacement(m_sceneSettings ? *m_sceneSettings : kNoSettings);
  placed = false;
}

void vpCJigsawComponent::PairMarkerWithGroup(vpIEntity* layerEntity, const std::vector<vpIEntity*>& group) {
  if (!IsStartMarker(layerEntity)) return;
  for (vpIEntity* groupEntity : group) PairWithStartMarker(layerEntity, groupEntity);
}

void vpCJigsawComponent::PairWithStartMarker(vpIEntity* marker, vpIEntity* groupEntity) {
  EngineString pieceName = GetEntityName(marker);
  // Only the last part is cut, so "corner-2-start" looks for a piece named exactly "corner-2".
  const int dash = pieceName.Find("-", EngineString::kBackwards);
  if (dash >= 0) pieceName = pieceName.Left(dash);
  if (GetEntityName(groupEntity) != pieceName) return;
  vpCJigsawComponent* piece = JigsawOf(groupEntity);
  if (!piece) return;
  piece->startMarker = marker;
  // Each call for a piece at home exchanges the pictures again, so a second identical call puts
  // them back. The number of passes in PairMarkersWithGroup matters for this reason.
  if (piece->IsNearHome(5, 5)) piece->SwapWithStartMarker();
}

void vpCJigsawComponent::PairMarkersWithGroup(const std::vector<vpIEntity*>& layerEntities,
                                              const std::vector<vpIEntity*>& group, size_t passes) {
  if (passes == 0) return;
  // Several pieces may share a name; each list keeps the group's order, so the swaps are recorded
  // in the order the nested loops of single pairings would make them.
  std::unordered_map<std::string, std::vector<vpIEntity*>> byName;
  for (vpIEntity* entity : group)
    if (entity) byName[GetEntityName(entity).ToStd()].push_back(entity);
  // The sprite components that one pass swaps pictures between, and its swaps in order.
  std::vector<vpCSpriteComponent*> slots;
  std::unordered_map<vpCSpriteComponent*, size_t> slotOf;
  // Gives each sprite component one index, the same at every later request, so a marker shared by
  // several pieces stays a single slot.
  auto slot = [&slots, &slotOf](vpCSpriteComponent* component) {
    const auto [at, added] = slotOf.emplace(component, slots.size());
    if (added) slots.push_back(component);
    return at->second;
  };
  std::vector<std::pair<size_t, size_t>> swaps;
  for (vpIEntity* marker : layerEntities) {
    if (!marker || !IsStartMarker(marker)) continue;
    EngineString pieceName = GetEntityName(marker);
    const int dash = pieceName.Find("-", EngineString::kBackwards);
    if (dash >= 0) pieceName = pieceName.Left(dash);
    const auto named = byName.find(pieceName.ToStd());
    if (named == byName.end()) continue;
    for (vpIEntity* entity : named->second) {
      vpCJigsawComponent* piece = JigsawOf(entity);
      if (!piece) continue;
      piece->startMarker = marker;
      // Lying home is a matter of the piece's place, which no swap of pictures changes.
      if (!piece->IsNearHome(5, 5)) continue;
      vpCSpriteComponent* mine = GetSpriteComponentOf(entity);
      vpCSpriteComponent* theirs = GetSpriteComponentOf(marker);
      if (mine && theirs) swaps.emplace_back(slot(mine), slot(theirs));
    }
  }
  if (swaps.empty()) return;
  // One pass leaves in slot s the picture that slot from[s] held; the passes together, the
  // picture "passes" steps back along the cycle of s.
  std::vector<size_t> from(slots.size());
  // Starts with each slot holding its own picture and replays the swaps on indices alone. Take
  // pieces P and Q sharing marker M, as slots 0, 2 and 1: swaps (0,1) and (2,1) turn {0,1,2} into
  // {1,2,0}, so P gets M's picture, M gets Q's and Q gets P's.
  for (size_t s = 0; s < slots.size(); ++s) from[s] = s;
  for (const auto& [a, b] : swaps) std::swap(from[a], from[b]);
  std::vector<size_t> source(slots.size());
  std::vector<bool> seen(slots.size(), false);
  std::vector<size_t> cycle;
  for (size_t s = 0; s < slots.size(); ++s) {
    if (seen[s]) continue;
    cycle.clear();
    // Swaps only reorder the indices, so following them from any slot leads back to it, and each
    // slot falls into exactly one cycle.
    for (size_t t = s; !seen[t]; t = from[t]) {
      seen[t] = true;
      cycle.push_back(t);
    }
    // Whole rounds of a cycle change nothing, so only the remainder counts. A plain pair after 4
    // passes has shift 0 and keeps its pictures; the cycle 0,1,2 after 2 passes gives slot 0 the
    // picture of slot 2.
    const size_t shift = passes % cycle.size();
    for (size_t i = 0; i < cycle.size(); ++i) source[cycle[i]] = cycle[(i + shift) % cycle.size()];
  }
  // As each swap does: a component keeps whether it is shown, and its picture moves to the
  // component's place and turn.
  std::vector<std::shared_ptr<vpISprite>> pictures(slots.size());
  std::vector<bool> shown(slots.size(), false);
  // All pictures and their visibility are read before any is assigned; otherwise a later slot
  // would pick up one that had already been replaced. The shared pointers also keep each picture
  // alive while it changes hands.
  for (size_t s = 0; s < slots.size(); ++s) {
    pictures[s] = slots[s]->GetSprite();
    shown[s] = pictures[s] && pictures[s]->IsVisibleWithParents();
  }
  for (size_t s = 0; s < slots.size(); ++s) {
    vpCSpriteComponent* component = slots[s];
    component->SetSprite(pictures[source[s]]);
    if (!component->GetSprite()) continue;
    component->GetSprite()->SetVisible(shown[s]);
    component->GetSprite()->SetPosition(component->GetPosition());
    component->GetSprite()->SetRotation(component->GetAngle());
  }
}

void vpCJigsawComponent::StartPlacement(const vpSettingsMap& settings) {
  if (IsStartMarker(GetOwner())) return;
  if (!startMarker) {
    Scatter(settings);
    if (rotationStep != 0) RandomRotation();
  } else {
    MoveToStartMarker();
  }
}

void vpCJigsawComponent::SwapWithStartMarker() {
  if (!startMarker) return;
  vpCSpriteComponent* mine = GetSpriteComponentOf(GetOwner());
  vpCSpriteComponent* theirs = GetSpriteComponentOf(startMarker);
  if (!mine || !theirs) return;
  SwapSprites(mine, theirs);
  // Each component keeps its stored position and turn: the pictures move to them.
  for (vpCSpriteComponent* component : {mine, theirs}) {
    if (!component->GetSprite()) continue;
    component->GetSprite()->SetPosition(component->GetPosition());
    component->GetSprite()->SetRotation(component->GetAngle());
  }
}

void vpCJigsawComponent::Scatter(const vpSettingsMap& settings) {
  // Held in 64 bits because the absolute value of the lowest 32-bit setting does not fit in 32
  // bits.
  const int64_t originX = GetSettingInt(&settings, "stackOriginX", 0);
  const int64_t originY = GetSettingInt(&settings, "stackOriginY", 0);
  const int64_t rangeX = std::abs(static_cast<int64_t>(GetSettingInt(&settings, "xRange", 0)));
  const int64_t rangeY = std::abs(static_cast<int64_t>(GetSettingInt(&settings, "yRange", 0)));
  // One range of 0 is enough to call off the scatter, and startPosition then keeps its old value.
  if (rangeX == 0 || rangeY == 0) return;
  const uint32_t r1 = RandomWord();
  const uint32_t r2 = RandomWord();
  // The remainder is taken on unsigned 32-bit values, as the generator's own numbers are.
  const auto spanX = static_cast<uint32_t>(2 * rangeX);
  const auto spanY = static_cast<uint32_t>(2 * rangeY);
  // With origin 400 and range 100 the remainder is 0..199, so x falls in 300..499. A range of
  // 2147483648 doubles to a span that the cast cuts to 0, and the check keeps that from being a
  // divisor.
  startPosition.x = ClampToInt(originX + (spanX ? r1 % spanX : 0) - rangeX);
  startPosition.y = ClampToInt(originY + (spanY ? r2 % spanY : 0) - rangeY);
  if (vpCSpriteComponent* sprite = GetSpriteComponentOf(GetOwner())) sprite->SetPosition(startPosition);
}

void vpCJigsawComponent::RandomRotation() {
  // A step outside 1..360 gives no turn (360 / step would leave no positions to choose).
  if (rotationStep < 1 || rotationStep > 360) return;
  // A step of 90 gives 4 positions: a random 7 leaves remainder 3 and a turn of 270. Position 0 is
  // among the choices, so the piece may also stay unturned.
  const uint32_t positions = static_cast<uint32_t>(360 / rotationStep);
  const uint32_t r = RandomWord();
  rotation = WrapOnce(static_cast<int32_t>(r % positions) * rotationStep);
  ShowRotation();
}

void vpCJigsawComponent::MoveToStartMarker() {
  if (!startMarker) return;
  vpCSpriteComponent* mine = GetSpriteComponentOf(GetOwner());
  vpCSpriteComponent* theirs = GetSpriteComponentOf(startMarker);
  if (mine && theirs) mine->SetPosition(theirs->GetPosition());
}

bool vpCJigsawComponent::RotateByStep(const vpPieceGroups& groups, int toleranceX, int toleranceY) {
  if (rotationStep == 0) return false;
  // A step of 90 takes 270 to 360, which wraps to 0, and the snap tried next can then succeed. The
  // result says that the piece turned, not that it snapped.
  rotation = WrapOnce(rotation + rotationStep);
  ShowRotation();
  TrySnap(groups, toleranceX, toleranceY);
  return true;
}

bool vpCJigsawComponent::TrySnap(const vpPieceGroups& groups, int toleranceX, int toleranceY) {
  // All the tests come before the sound and the move, so a refused snap changes nothing and Drop
  // can go on to handle the miss.
  if ((options & kOrdered) && !IsNextInOrder(groups)) return false;
  if (!IsNearHome(toleranceX, toleranceY)) return false;
  if (std::abs(rotation) >= 1) return false;
  PlaySettingSound("sfxJigsawDropInPlace", "audio/sfx/fit.ogg");
  MoveToHome();
  StartEntitySparkle(GetOwner());
  placed = true;
  return true;
}

bool vpCJigsawComponent::IsNextInOrder(const vpPieceGroups& groups) {
  if (!(options & kOrdered)) return true;
  for (const auto& group : groups) {
    // Order is judged within each group alone, by the position of the entities in it. A piece
    // found in no group is never next and so cannot snap while kOrdered is set.
    bool earlierLoose = false;
    for (vpIEntity* entity : group) {
      vpCJigsawComponent* piece = JigsawOf(entity);
      // Markers are not pieces of the order.
      if (!piece || IsStartMarker(entity)) continue;
      if (piece == this) return !earlierLoose;
      // A piece lying solved counts as placed, or nothing after it could ever snap.
      if (!piece->placed && !piece->IsSolved()) earlierLoose = true;
    }
  }
  return false;
}

bool vpCJigsawComponent::Drop(const vpPieceGroups& groups, int toleranceX, int toleranceY,
                              bool returnToStart) {
  if (TrySnap(groups, toleranceX, toleranceY)) return true;
  PlaySettingSound("sfxJigsawDropMiss", "audio/sfx/fail.ogg");
  // A missed piece with a marker goes back to it whatever returnToStart says. Without either, it
  // stays where it was dropped.
  if (startMarker) {
    MoveToStartMarker();
    SwapWithStartMarker();
  } else if (returnToStart) {
    if (vpCSpriteComponent* sprite = GetSpriteComponentOf(GetOwner())) sprite->SetPosition(startPosition);
  }
  placed = false;
  // One miss then costs the player every placed piece, not just the one dropped.
  if (options & kFullReset) UnplaceAll(groups);
  return false;
}

void vpCJigsawComponent::UnplaceAll(const vpPieceGroups& groups) {
  // The dropped piece decides for all: if it has no marker, the others lose only their placed flag
  // and stay where they lie.
  const bool toMarkers = startMarker != nullptr;
  for (const auto& group : groups) {
    // The index is tested before it is lowered, so entry 0 is still visited and an empty group
    // ends at once, though the index is unsigned.
    for (size_t i = group.size(); i-- > 0;) {
      vpCJigsawComponent* piece = JigsawOf(group[i]);
      if (!piece || !piece->placed || IsStartMarker(group[i])) continue;
      piece->placed = false;
      if (toMarkers) {
        piece->MoveToStartMarker();
        piece->SwapWithStartMarker();
      }
    }
  }
}

bool vpCJigsawComponent::IsPlacedExactly() { return IsSolved(); }

void vpCJigsawComponent::ShowRotation() {
  SetEntityAngleAtOnce(GetOwner(), static_cast<float>(rotation * kDegreesToRadians));
}
