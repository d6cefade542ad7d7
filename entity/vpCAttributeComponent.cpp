/*
 * Keeps an entity's named strings and bools in two maps and turns them into lines of text and
 * back. Save writes each entry as a key line and a value line, closing the strings with "strEnd"
 * and the bools with "boolEnd"; Load relies on that order and on those two markers.
 */
#include "entity/vpCAttributeComponent.h"

#include "core/vpCTokenCursor.h"
#include "entity/vpIEntity.h"

vpCAttributeComponent::vpCAttributeComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCAttributeComponent::~vpCAttributeComponent() = default;

// A string folder=a and a bool hidden=true come out as the lines folder, a, strEnd, hidden, 1,
// boolEnd.
void vpCAttributeComponent::Save(EngineString& text) {
  for (const auto& entry : m_strings) {
    text += entry.first;
    text += "\n";
    text += entry.second;
    text += "\n";
  }
  text += "strEnd\n";
  for (const auto& entry : m_bools) {
    text += entry.first;
    text += entry.second ? "\n1\n" : "\n0\n";
  }
  text += "boolEnd\n";
}

void vpCAttributeComponent::Load(EngineString& text) {
  // The values go to the attribute component the owner holds, normally this one.
  vpCAttributeComponent* target = this;
  if (GetOwner()) {
    if (auto* held = dynamic_cast<vpCAttributeComponent*>(GetOwner()->GetComponent(StaticTypeID())))
      target = held;
  }
  // One pass over the lines: a record may hold a long list.
  vpCTokenCursor lines(text);
  // Stays false when the text runs out before "strEnd"; the bool loop is then skipped.
  bool stringsEnded = false;
  while (!lines.AtEnd()) {
    EngineString key = lines.Pop('\n');
    if (key == "strEnd") {
      stringsEnded = true;
      break;
    }
    EngineString value = lines.Pop('\n');
    target->AddString(key, value);
  }
  while (stringsEnded && !lines.AtEnd()) {
    EngineString key = lines.Pop('\n');
    // The marker has been popped by now, so the rest starts right after it.
    if (key == "boolEnd") break;
    EngineString value = lines.Pop('\n');
    target->AddBool(key, value == "1");
  }
  EngineString rest = lines.Rest();
  // Hands back the unread text, without the lines consumed here.
  text = std::move(rest);
}

vpIComponent* vpCAttributeComponent::Clone(vpIEntity* newOwner) const {
  auto* copy = new vpCAttributeComponent(newOwner);
  copy->m_strings = m_strings;
  copy->m_bools = m_bools;
  return copy;
}

void vpCAttributeComponent::AddString(const EngineString& key, const EngineString& value) {
  m_strings.emplace(key, value);
}

void vpCAttributeComponent::AddBool(const EngineString& key, bool value) { m_bools.emplace(key, value); }

bool vpCAttributeComponent::GetBool(const EngineString& key) const {
  auto found = m_bools.find(key);
  return found != m_bools.end() && found->second;
}

void vpCAttributeComponent::SetBool(const EngineString& key, bool value) {
  auto found = m_bools.find(key);
  if (found != m_bools.end()) found->second = value;
}

const EngineString& vpCAttributeComponent::GetString(const EngineString& key) const {
  // Static, so the returned reference outlives the call.
  static const EngineString empty;
  auto found = m_strings.find(key);
  return found == m_strings.end() ? empty : found->second;
}
