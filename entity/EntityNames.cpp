/*
 * Reads and sets entity names through the name component, and turns the markers in a scene name
 * into attributes and components. ApplyEntityNameMarkers works on a copy of the name, takes the
 * markers off one after another and stores the rest as the entity's name. The remaining functions
 * judge or reshape plain text and need no entity.
 */
#include "entity/EntityNames.h"

#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCActTriggerComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCJournalTaskComponent.h"
#include "entity/vpCNameComponent.h"

namespace {

// The getters return references, so the empty result needs an object that outlives the call.
const EngineString& EmptyString() {
  static const EngineString empty;
  return empty;
}

bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }

vpCNameComponent* NameComponentOf(const vpIEntity* entity) {
  vpCNameComponent* name = nullptr;
  GetComponent(entity, name);
  return name;
}

}  // namespace

const EngineString& GetEntityName(const vpIEntity* entity) {
  vpCNameComponent* name = NameComponentOf(entity);
  return name ? name->GetFullName() : EmptyString();
}

const EngineString& GetEntityShortName(const vpIEntity* entity) {
  vpCNameComponent* name = NameComponentOf(entity);
  return name ? name->GetShortName() : EmptyString();
}

EngineString GetEntityDisplayName(const vpIEntity* entity) {
  vpCNameComponent* name = NameComponentOf(entity);
  return name ? name->GetDisplayName() : EngineString();
}

void SetEntityName(vpIEntity* entity, const EngineString& text) {
  vpCNameComponent* name = NameComponentOf(entity);
  if (!name) return;
  name->SetFullName(text);
  name->UpdateShortName();
}

// An entity without a name component compares as the empty text.
bool EntityNameEquals(const vpIEntity* entity, const EngineString& text) {
  return GetEntityName(entity) == text;
}

const EngineString& GetEntityFolder(const vpIEntity* entity) {
  vpCAttributeComponent* attributes = nullptr;
  GetComponent(entity, attributes);
  return attributes ? attributes->GetString("folder") : EmptyString();
}

// Changes the name in place: "ACT12-Key" with the tag "ACT" gives 12 and leaves "Key". When -1 is
// returned the name is untouched.
int NumberAfterTag(EngineString& name, const EngineString& tag) {
  const int tagLength = tag.Length();
  int position = name.Find(tag);
  // An occurrence without a digit behind it is passed over: in "FACT-ACT2-Key" the "ACT" at 1 is
  // skipped and the one at 5 is taken, which leaves "FACT-Key".
  while (position >= 0 && !IsDigit(name.CharAt(position + tagLength)))
    position = name.Find(tag, 0, position + tagLength);
  if (position < 0) return -1;
  int end = position + tagLength;
  while (end < name.Length() && IsDigit(name.CharAt(end))) ++end;
  EngineString digits = name.SubString(position + tagLength, end - (position + tagLength));
  // The separator after the digits goes too, when there is one.
  int removeEnd = end < name.Length() ? end + 1 : end;
  name.Erase(position, removeEnd - position);
  return StringToInt(digits);
}

void ApplyEntityNameMarkers(vpIEntity* entity, const EngineString& sceneName) {
  EngineString name = sceneName;
  vpCAttributeComponent* attributes = nullptr;
  GetComponent(entity, attributes);

  // A leading marker sets its flag; the flag is there, false, without it.
  auto leadingFlag = [&](const char* marker, const char* flag) {
    if (attributes) attributes->AddBool(flag, false);
    if (name.StartsWith(marker)) {
      name.Erase(0, 1);
      if (attributes) attributes->SetBool(flag, true);
    }
  };
  // The order of these checks is the order the markers must have in the name: "-+Lamp" sets both
  // flags, while "+-Lamp" sets only "remain" and keeps "-Lamp" as its name.
  leadingFlag("-", "hidden");
  leadingFlag("+", "remain");
  if (name.StartsWith("!")) {
    name.Erase(0, 1);
    entity->AddComponent(vpCJournalTaskComponent::StaticTypeID());
  }
  if (attributes) attributes->AddBool("cmnTex", false);
  // Unlike the markers above, this one is found anywhere in the name, and only its first
  // occurrence is cut.
  int commonAt = name.Find("CMN-");
  if (commonAt >= 0) {
    name.Erase(commonAt, 4);
    if (attributes) attributes->SetBool("cmnTex", true);
  }

  int act = NumberAfterTag(name, "ACT");
  // The test is against -1 and not for a positive number, so "ACT0" counts as a marker as well.
  if (act != -1) {
    if (auto* trigger = dynamic_cast<vpCActTriggerComponent*>(
            entity->AddComponent(vpCActTriggerComponent::StaticTypeID()))) {
      trigger->Init();
      trigger->SetActList(EngineString::Format("%d", act));
    }
  } else {
    // "ACTX" gives the entity a trigger without setting an act list here. The five characters cut
    // are "ACTX" and the separator: "ACTX-Key" becomes "Key".
    int actAt = name.Find("ACT");
    if (actAt >= 0 && name.CharAt(actAt + 3) == 'X') {
      if (vpIComponent* trigger = entity->AddComponent(vpCActTriggerComponent::StaticTypeID()))
        trigger->Init();
      name.Erase(actAt, 5);
    }
  }

  // The scene name is stored without its markers too, so full name and scene name start out equal.
  SetEntityName(entity, name);
  if (vpCNameComponent* nameComponent = NameComponentOf(entity)) nameComponent->SetSceneName(name);
}

// Judges the part before the first "-", or the part after it when the first holds "ACT":
// "ACT2-MASK-Door" is judged by "MASK" and refused, "ACT2-Lamp" by "Lamp" and accepted. A name
// without "-" is refused.
bool NameTakesDefinitions(const EngineString& name) {
  int dash = name.Find("-");
  if (dash < 0) return false;
  EngineString prefix = name.Left(dash);
  if (prefix.Find("ACT") >= 0) {
    int next = name.Find("-", 0, dash + 1);
    prefix = next < 0 ? name.SubString(dash + 1) : name.SubString(dash + 1, next - dash - 1);
  }
  // The words count anywhere in the prefix, not just as the whole of it.
  for (const char* word : {"MASK", "MSG", "SUB", "NAV"}) {
    if (prefix.Find(word) >= 0) return false;
  }
  return true;
}

EngineString FallbackDisplayText(const EngineString& source) {
  EngineString key = source;
  // A trailing number of an inventory name has to go first, or the loop below would leave nothing
  // but that number: "INV-Old_Key-2" becomes "INV-Old_Key" and ends as "Old Key".
  if (key.Find("INV-") >= 0) {
    int dash = StrFindLastChar(key, '-');
    if (dash >= 0 && IsDigit(key.CharAt(dash + 1))) key = key.Left(dash);
  }
  // Each pass cuts through the first "-", so what remains is the text after the last one.
  for (int dash = key.Find("-"); dash >= 0; dash = key.Find("-")) key = key.SubString(dash + 1);
  key.ReplaceAll("_", " ");
  return key;
}
