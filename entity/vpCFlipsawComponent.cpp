/*
 * Ties a puzzle tile's colour, selectability and solved state to one test, IsNearHome(5, 5). A
 * pick enters through Select, which hands two tiles to ExchangeTiles; that swaps the sprite
 * positions and then calls Refresh on both, where the new place decides the look. ShuffleTile uses
 * the same exchange with the check off, so it moves tiles without changing tints or making a
 * sound. InitLua or Load must supply the tint before Activate, Select or Refresh parses it.
 */
#include "entity/vpCFlipsawComponent.h"

#include <algorithm>
#include <cstdlib>

#include "core/vpRandom.h"
#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/MiniGamePieces.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpCColourPF.h"
#include "platform/vpISprite.h"

namespace {

// Gives null when the entity has no flipsaw component, so callers test one pointer.
vpCFlipsawComponent* TileOf(const vpIEntity* entity) {
  vpCFlipsawComponent* tile = nullptr;
  return GetComponent(entity, tile) ? tile : nullptr;
}

const char* TrueFalse(bool value) { return value ? "true" : "false"; }

// Drops each match and keeps the order of the rest; an absent entity changes nothing.
void Remove(std::vector<vpIEntity*>& list, const vpIEntity* entity) {
  list.erase(std::remove(list.begin(), list.end(), entity), list.end());
}

bool Contains(const std::vector<vpIEntity*>& list, const vpIEntity* entity) {
  return std::find(list.begin(), list.end(), entity) != list.end();
}

}  // namespace

vpCFlipsawComponent::vpCFlipsawComponent(vpIEntity* owner) : vpISelectableMiniGameComponent(owner) {}
vpCFlipsawComponent::~vpCFlipsawComponent() = default;

void vpCFlipsawComponent::InitLua(const vpSettingsMap& settings) {
  hideWhenHome = GetSettingInt(&settings, "hideWhenHome", 0) != 0;
  adjacentFlip = GetSettingInt(&settings, "adjacentFlip", 0) != 0;
  wrongColTint = GetSettingOr(&settings, "wrongColTint", "ffffffff");
}

void vpCFlipsawComponent::Save(EngineString& text) {
  text += EngineString::Format("%s,", TrueFalse(hideWhenHome));
  text += EngineString::Format("%s,", TrueFalse(adjacentFlip));
  text += wrongColTint + ",";
  SaveHome(text);
}

// Tokens must be read in the order Save wrote them; a flag other than the exact word true loads as
// false.
void vpCFlipsawComponent::Load(EngineString& text) {
  hideWhenHome = StrPopToken(text, ",") == "true";
  adjacentFlip = StrPopToken(text, ",") == "true";
  wrongColTint = StrPopToken(text, ",");
  LoadHome(text);
}

vpIComponent* vpCFlipsawComponent::Clone(vpIEntity* newOwner) const {
  return new vpCFlipsawComponent(newOwner);
}

bool vpCFlipsawComponent::IsSolved() { return IsNearHome(5, 5); }

// Does not go through Refresh, so solving this way skips its sound and sparkle.
void vpCFlipsawComponent::Solve() {
  SetTint(1, 1, 1, 1);
  MoveToHome();
  if (hideWhenHome)
    if (vpCSpriteComponent* sprite = GetSpriteComponentOf(GetOwner())) sprite->SetVisible(false);
}

void vpCFlipsawComponent::Reset() {}

bool vpCFlipsawComponent::CanSelect() { return !IsNearHome(5, 5); }

void vpCFlipsawComponent::Activate() {
  if (vpCSpriteComponent* sprite = GetSpriteComponentOf(GetOwner()))
    sprite->SetColour(ParseColour(wrongColTint));
  Refresh(false);
}

// Runs on the newly picked tile, with the earlier pick, or null, in selected. Only a first pick
// returns true; a second one returns false whether or not a swap took place.
bool vpCFlipsawComponent::Select(const vpPieceGroups&, vpIEntity* selected, int, int) {
  if (!CanSelect()) return false;
  if (!selected) {
    SetTint(kChosenRed, kChosenGreen, kChosenBlue, 1.0f);
    return true;
  }
  if (selected == GetOwner()) {
    if (vpCSpriteComponent* sprite = GetSpriteComponentOf(GetOwner()))
      sprite->SetColour(ParseColour(wrongColTint));
    return false;
  }
  if (IsNeighbour(selected)) ExchangeTiles(GetOwner(), selected, true);
  return false;
}

// Takes the chosen tint off the earlier pick, silently.
void vpCFlipsawComponent::OnSelectRefused(const vpPieceGroups&, vpIEntity* selected, int, int) {
  if (vpCFlipsawComponent* tile = TileOf(selected)) tile->Refresh(false);
}

bool vpCFlipsawComponent::IsNeighbour(const vpIEntity* other) const {
  if (!adjacentFlip) return true;
  vpCSpriteComponent* mine = GetSpriteComponentOf(GetOwner());
  vpCSpriteComponent* theirs = GetSpriteComponentOf(other);
  // Without both sprites there is nothing to measure, so the pair is allowed.
  if (!mine || !theirs) return true;
  const vpPoint a = mine->GetPosition();
  const vpPoint b = theirs->GetPosition();
  const unsigned widthA = mine->GetSprite() ? mine->GetSprite()->GetWidth() : 0;
  const unsigned heightA = mine->GetSprite() ? mine->GetSprite()->GetHeight() : 0;
  const unsigned widthB = theirs->GetSprite() ? theirs->GetSprite()->GetWidth() : 0;
  const unsigned heightB = theirs->GetSprite() ? theirs->GetSprite()->GetHeight() : 0;
  const int64_t dx = std::llabs(static_cast<int64_t>(a.x) - b.x);
  const int64_t dy = std::llabs(static_cast<int64_t>(a.y) - b.y);
  // The limit applies to each axis separately. Two 100 by 100 tiles get 50 + 50 + 2 = 102, so
  // offsets of 100 and 0 pass, and so does the diagonal 100 and 100; 103 fails.
  return dx <= static_cast<int64_t>(widthA / 2 + widthB / 2) + 2 &&
         dy <= static_cast<int64_t>(heightA / 2 + heightB / 2) + 2;
}

// With A, B and C free, a call for A that draws C leaves only B free. A later call for C returns
// at once, and one for B finds no partner and leaves it in place.
void vpCFlipsawComponent::ShuffleTile(ShuffleState& state, vpIEntity* tile) {
  if (Contains(state.done, tile)) return;
  // Leaving the free list first keeps the tile from being drawn as its own partner.
  Remove(state.free, tile);
  if (state.free.empty()) return;
  vpIEntity* partner = state.free[RandomNumber(static_cast<uint32_t>(state.free.size()))];
  ExchangeTiles(tile, partner, false);
  vpCFlipsawComponent* a = TileOf(tile);
  vpCFlipsawComponent* b = TileOf(partner);
  // If either tile lands home, a second swap restores both earlier positions; the pair still
  // counts as done.
  if ((a && a->IsSolved()) || (b && b->IsSolved())) ExchangeTiles(tile, partner, false);
  state.done.push_back(tile);
  state.done.push_back(partner);
  Remove(state.free, partner);
}

void vpCFlipsawComponent::ExchangeTiles(vpIEntity* a, vpIEntity* b, bool check) {
  vpCSpriteComponent* spriteA = GetSpriteComponentOf(a);
  vpCSpriteComponent* spriteB = GetSpriteComponentOf(b);
  if (spriteA && spriteB) {
    const vpPoint positionA = spriteA->GetPosition();
    spriteA->SetPosition(spriteB->GetPosition());
    spriteB->SetPosition(positionA);
  }
  if (!check) return;
  vpCFlipsawComponent* tileA = TileOf(a);
  vpCFlipsawComponent* tileB = TileOf(b);
  if (!tileA || !tileB) return;
  tileA->Refresh(true);
  tileB->Refresh(true);
}

void vpCFlipsawComponent::Refresh(bool sound) {
  vpCSpriteComponent* sprite = GetSpriteComponentOf(GetOwner());
  // A tile away from home gets its tint and stops here, before the sound, hiding and sparkle.
  if (!IsNearHome(5, 5)) {
    if (sprite) sprite->SetColour(ParseColour(wrongColTint));
    return;
  }
  SetTint(1, 1, 1, 1);
  if (sound) PlaySettingSound("sfxFlipsawPlacePiece", "audio/sfx/find.ogg");
  if (hideWhenHome && sprite) sprite->SetVisible(false);
  if (sound) StartEntitySparkle(GetOwner());
}

void vpCFlipsawComponent::SetTint(float red, float green, float blue, float alpha) {
  if (vpCSpriteComponent* sprite = GetSpriteComponentOf(GetOwner()))
    sprite->SetColour(MakeColour(red, green, blue, alpha));
}
