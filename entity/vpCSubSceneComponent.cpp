#include "entity/vpCSubSceneComponent.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/vpStringHelpers.h"
#include "entity/EntityNames.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpIEntity.h"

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
  if (!GetOwner() || !GetOwner()->GetComponent(vpCAttributeComponent::StaticTypeID())) return;
  const EngineString& name = GetEntityName(GetOwner());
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

void vpCSubSceneComponent::ShowHintEffect(bool, uint32_t) {}
