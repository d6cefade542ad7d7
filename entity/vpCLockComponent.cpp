/*
 * Reads the keys a lock needs from its entity's name and tracks which of them have been used.
 * PostInit builds the list for a new lock; for a saved one, Load restores the flags by position
 * and PostLoad must follow to give them names. Items are tested with AcceptsItem and recorded with
 * MarkKeyUsed, and AllKeysUsed tells when none is left.
 */
#include "entity/vpCLockComponent.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "entity/ComponentLines.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCInstantToolComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpIFnrComponentAction.h"

namespace {

// Saved text is untrusted: no lock lists more prerequisites than this.
constexpr int kMaxPrerequisites = 64;

}  // namespace

vpCLockComponent::vpCLockComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCLockComponent::~vpCLockComponent() = default;

vpIComponent* vpCLockComponent::Clone(vpIEntity* newOwner) const { return new vpCLockComponent(newOwner); }

bool vpCLockComponent::CanBeHit(const vpPoint&) { return true; }

// "PRE-key1-key2-gem+door" gives the keys "key1" and "key2", the award "gem" and the last name
// "door". The prefix is optional, so a name from BuildRemainingName can be parsed again.
void vpCLockComponent::ParseLockName(const EngineString& fullName, std::vector<EngineString>& keyNames,
                                     EngineString& lockAward, EngineString& lastName) {
  keyNames.clear();
  lockAward.Clear();
  EngineString rest = fullName;
  const int pre = rest.Find("PRE-");
  if (pre >= 0) rest = rest.SubString(pre + 4);
  for (int dash = rest.Find("-"); dash >= 0; dash = rest.Find("-")) {
    keyNames.push_back(rest.Left(dash));
    rest = rest.SubString(dash + 1);
  }
  // What is left here holds no "-", so neither the award nor the last name can contain one.
  const int plus = rest.Find("+");
  if (plus >= 0) {
    lockAward = rest.Left(plus);
    lastName = rest.SubString(plus + 1);
  } else {
    lastName = rest;
  }
}

void vpCLockComponent::PostInit() {
  std::vector<EngineString> keyNames;
  ParseLockName(GetEntityName(GetOwner()), keyNames, award, remainingName);
  prerequisites.clear();
  for (const EngineString& keyName : keyNames) prerequisites.push_back({keyName, false});
}

// Key names are not written, since the entity's name supplies them: two keys with the first used
// give "2,1,0," before the collected line.
void vpCLockComponent::Save(EngineString& text) {
  text += EngineString::Format("%d,", static_cast<int>(prerequisites.size()));
  for (const Prerequisite& prerequisite : prerequisites) text += prerequisite.satisfied ? "1," : "0,";
  vpCCollectableComponent::Save(text);
}

void vpCLockComponent::Load(EngineString& text) {
  int count = StringToInt(StrPopToken(text, ","));
  if (count < 0) count = 0;
  if (count > kMaxPrerequisites) count = kMaxPrerequisites;
  prerequisites.clear();
  for (int i = 0; i < count; ++i)
    prerequisites.push_back({EngineString(), StringToInt(StrPopToken(text, ",")) == 1});
  vpCCollectableComponent::Load(text);
}

void vpCLockComponent::PostLoad() {
  std::vector<EngineString> keyNames;
  ParseLockName(GetEntityName(GetOwner()), keyNames, award, remainingName);
  // An edited save or a renamed lock may disagree with the name: only the entries that
  // both know are kept.
  const size_t named = std::min(keyNames.size(), prerequisites.size());
  for (size_t i = 0; i < named; ++i) prerequisites[i].keyName = keyNames[i];
  prerequisites.resize(named);
}

void vpCLockComponent::OnCollected() {
  if (vpNGlobals::lockCollectAction) (*vpNGlobals::lockCollectAction)(award);
}

void vpCLockComponent::OnUncollected() {
  for (Prerequisite& prerequisite : prerequisites) prerequisite.satisfied = false;
}

// A lock without prerequisites counts as having all its keys used.
bool vpCLockComponent::AllKeysUsed() const {
  for (const Prerequisite& prerequisite : prerequisites)
    if (!prerequisite.satisfied) return false;
  return true;
}

// With "key1" used, "PRE-key1-key2-gem+door" becomes "key2-gem+door".
EngineString vpCLockComponent::BuildRemainingName() const {
  EngineString name;
  for (const Prerequisite& prerequisite : prerequisites)
    if (!prerequisite.satisfied) name += prerequisite.keyName + "-";
  if (!award.IsEmpty()) name += award + "+";
  return name + remainingName;
}

EngineString vpCLockComponent::KeyNameOf(const vpIEntity* item) {
  EngineString name = GetEntityShortName(item);
  const int dash = name.Find("-", EngineString::kBackwards);
  if (dash >= 0) {
    // The character right after the last dash decides, so "red-key" stays whole.
    const uint32_t next = name.CharAt(dash + 1);
    if (next >= '0' && next <= '9') name = name.Left(dash);
  }
  return name;
}

// Does not check that the item is complete or the key still unused; AcceptsItem answers that
// beforehand.
bool vpCLockComponent::MarkKeyUsed(const vpIEntity* item) {
  const EngineString keyName = KeyNameOf(item);
  for (Prerequisite& prerequisite : prerequisites) {
    if (prerequisite.keyName != keyName) continue;
    prerequisite.satisfied = true;
    return true;
  }
  return false;
}

bool vpCLockComponent::AcceptsItem(const vpIEntity* item) const {
  if (!item) return false;
  vpCInventoryComponent* inventory = nullptr;
  vpCInstantToolComponent* tool = nullptr;
  // The inventory component takes precedence: an incomplete inventory item is refused even if it
  // is an instant tool too.
  if (GetComponent(item, inventory) && inventory) {
    if (!inventory->IsComplete()) return false;
  } else if (!GetComponent(item, tool) || !tool) {
    return false;
  }
  const EngineString keyName = KeyNameOf(item);
  // The first entry with the name decides, the same one that MarkKeyUsed marks.
  for (const Prerequisite& prerequisite : prerequisites)
    if (prerequisite.keyName == keyName) return !prerequisite.satisfied;
  return false;
}
