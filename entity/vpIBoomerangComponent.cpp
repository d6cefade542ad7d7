/*
 * Keeps a piece's home point and option bits, and measures and moves the piece through its
 * entity's sprite component. The puzzle methods are neutral defaults: a piece that overrides
 * nothing counts as solved, so it never holds up a check over the pieces.
 */
#include "entity/vpIBoomerangComponent.h"

#include <cstdlib>

#include "core/vpStringHelpers.h"
#include "entity/ComponentLines.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCSpriteComponent.h"

vpIBoomerangComponent::~vpIBoomerangComponent() = default;

void vpIBoomerangComponent::SetOptions(const uint8_t*) {}
bool vpIBoomerangComponent::IsSolved() { return true; }
void vpIBoomerangComponent::Solve() {}
void vpIBoomerangComponent::Reset() {}

// Each axis is compared on its own, so the zone is a rectangle. With home (100,50) and tolerances
// of 40, (140,90) is near and (141,50) is not. Without a sprite component the answer is false.
bool vpIBoomerangComponent::IsNearHome(int toleranceX, int toleranceY) const {
  vpCSpriteComponent* sprite = nullptr;
  if (!GetComponent(GetOwner(), sprite) || !sprite) return false;
  vpPoint position = sprite->GetPosition();
  return std::abs(position.x - home.x) <= toleranceX && std::abs(position.y - home.y) <= toleranceY;
}

void vpIBoomerangComponent::MoveToHome() {
  vpCSpriteComponent* sprite = nullptr;
  if (GetComponent(GetOwner(), sprite) && sprite) sprite->SetPosition(home);
}

// Writes two lines, the point and then the options, in the order LoadHome reads them. The options
// go out signed: 4294967295 is written as -1, which the cast in LoadHome turns back into the same
// bits.
void vpIBoomerangComponent::SaveHome(EngineString& text) const {
  text += EngineString::Format("%d,%d\n", home.x, home.y);
  text += EngineString::Format("%d\n", static_cast<int>(options));
}

void vpIBoomerangComponent::LoadHome(EngineString& text) {
  home = LoadPointLine(text);
  options = static_cast<uint32_t>(StringToInt(StrPopToken(text, "\n")));
}
