/*
 * Gives an entity the key of the sub-scene it leads to, and can make that entry glow. Init reads
 * the key from the entity's name, Save and Load carry it, and ShowHintEffect compares it with a
 * layer key before starting a particle effect on the same entity.
 */
#include "entity/vpCSubSceneComponent.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCParticleComponent.h"
#include "entity/vpIEntity.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"

// Searches on past a tag that no digit follows: for "SUB", "SUBWAY_SUB12" gives 12. Larger numbers
// stop at INT32_MAX instead of overflowing, and an empty tag gives -1.
int32_t NumberFollowingTag(const EngineString& name, const EngineString& tag) {
  const std::string& text = name.ToStd();
  const std::string& wanted = tag.ToStd();
  if (wanted.empty()) return -1;
  for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
    size_t digit = at + wanted.size();
    if (digit >= text.size() || text[digit] < '0' || text[digit] > '9') continue;
    int64_t value = 0;
    for (; digit < text.size() && text[digit] >= '0' && text[digit] <= '9'; ++digit)
      value = std::min<int64_t>(value * 10 + (text[digit] - '0'), INT32_MAX);
    return static_cast<int32_t>(value);
  }
  return -1;
}

vpCSubSceneComponent::vpCSubSceneComponent(vpIEntity* owner) : vpIMouseOverComponent(owner) {}
vpCSubSceneComponent::~vpCSubSceneComponent() = default;

void vpCSubSceneComponent::Init() {
  // Without an attribute component the key keeps the value it had.
  if (!GetOwner() || !GetOwner()->GetComponent(vpCAttributeComponent::StaticTypeID())) return;
  const EngineString& name = GetEntityName(GetOwner());
  // The longer tag is tried first: in "SUBH3" an H follows "SUB", so searching for "SUB" would
  // give -1 instead of 3.
  subSceneKey = NumberFollowingTag(name, name.Find("SUBH") >= 0 ? "SUBH" : "SUB");
}

void vpCSubSceneComponent::Save(EngineString& text) { text += EngineString::Format("%d\n", subSceneKey); }

void vpCSubSceneComponent::Load(EngineString& text) { subSceneKey = StringToInt(StrPopToken(text, "\n")); }

vpIComponent* vpCSubSceneComponent::Clone(vpIEntity* newOwner) const {
  auto* copy = new vpCSubSceneComponent(newOwner);
  copy->subSceneKey = subSceneKey;
  return copy;
}

bool vpCSubSceneComponent::CanBeHit(const vpPoint&) { return true; }

void vpCSubSceneComponent::ShowHintEffect(bool hasListItems, uint32_t layerKey) {
  const vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  // A key of -1 (no number after the tag) is, unsigned, above every layer: it always glows.
  if (!player || !player->casualMode || static_cast<uint32_t>(subSceneKey) <= layerKey) return;
  vpCParticleComponent* particle = nullptr;
  if (!GetComponent(GetOwner(), particle) || !particle) return;
  particle->definition = hasListItems ? "particles/hog.lua" : "particles/hint_twinkle.lua";
  // Init gives back the sprite held before and takes one for the new definition.
  particle->Init();
}
