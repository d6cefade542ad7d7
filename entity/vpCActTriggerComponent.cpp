/*
 * Keeps the act list as text and parses it afresh at each query. The list is set from outside,
 * read from a saved record or, while still empty, looked up in the settings by the owner's name.
 */
#include "entity/vpCActTriggerComponent.h"

#include <string>

#include "core/vpStringHelpers.h"
#include "entity/EntityNames.h"

vpCActTriggerComponent::vpCActTriggerComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCActTriggerComponent::~vpCActTriggerComponent() = default;

vpIComponent* vpCActTriggerComponent::Clone(vpIEntity* newOwner) const {
  auto* copy = new vpCActTriggerComponent(newOwner);
  copy->m_actList = m_actList;
  return copy;
}

void vpCActTriggerComponent::FillFromSettings(const vpSettingsMap& settings) {
  // A list that is already there wins over the settings.
  if (!m_actList.IsEmpty()) return;
  const EngineString& name = GetEntityName(GetOwner());
  // The key is the part after the last "-": an owner named "HO-Lamp" is looked up as "Lamp".
  const int dash = name.Find("-", EngineString::kBackwards);
  m_actList = GetSetting(&settings, dash >= 0 ? name.SubString(dash + 1) : name);
}

void vpCActTriggerComponent::Save(EngineString& text) {
  text += m_actList;
  text += "\n";
}

// Takes exactly the one line that Save wrote, so the text goes on at the next component's section.
void vpCActTriggerComponent::Load(EngineString& text) { m_actList = StrPopToken(text, "\n"); }

// The list "1-ACT3" holds for acts 1 and 3. An empty list is one empty part and so holds for act 0
// alone.
bool vpCActTriggerComponent::IsActiveInAct(uint32_t act) const {
  // Each "-"-separated part is an act number, bare or behind "ACT" (its first three
  // characters go when it holds "ACT" anywhere); no digits read as 0.
  auto matches = [act](const std::string& part) {
    size_t at = part.find("ACT") != std::string::npos ? 3 : 0;
    uint64_t value = 0;
    while (at < part.size() && part[at] >= '0' && part[at] <= '9') {
      value = value * 10 + static_cast<uint64_t>(part[at] - '0');
      // Checked after each digit, so a long run of digits ends here before the 64-bit value can
      // wrap round.
      if (value > UINT32_MAX) return false;
      ++at;
    }
    return value == act;
  };
  const std::string& list = m_actList.ToStd();
  size_t start = 0;
  while (true) {
    const size_t end = list.find('-', start);
    if (matches(list.substr(start, end == std::string::npos ? std::string::npos : end - start))) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}
