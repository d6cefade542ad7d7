/*
 * Holds an entity's names and derives the short and display names from the full one. SetFullName
 * leaves the short name alone, so UpdateShortName has to follow it; Load does this itself. The
 * display text is worked out when first asked for and is not saved.
 */
#include "entity/vpCNameComponent.h"

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCInventoryComponent.h"
#include "platform/vpIStringTable.h"

namespace {

bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

vpCNameComponent::vpCNameComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCNameComponent::~vpCNameComponent() = default;

void vpCNameComponent::Save(EngineString& text) {
  text += m_fullName;
  text += ",";
  text += m_sceneName;
  text += "\n";
}

// The separators limit the names: a full name cannot hold a comma, nor a scene name a line break.
void vpCNameComponent::Load(EngineString& text) {
  m_fullName = StrPopToken(text, ",");
  m_sceneName = StrPopToken(text, "\n");
  UpdateShortName();
}

vpIComponent* vpCNameComponent::Clone(vpIEntity* newOwner) const {
  auto* copy = new vpCNameComponent(newOwner);
  copy->m_fullName = m_fullName;
  copy->m_displayName = m_displayName;
  copy->m_shortName = m_shortName;
  return copy;
}

EngineString vpCNameComponent::GetDisplayName() {
  if (m_displayName.IsEmpty()) m_displayName = ComputeDisplayName();
  return m_displayName;
}

// The first dash counts, so "PRE-key1-door" becomes "key1-door".
void vpCNameComponent::UpdateShortName() {
  int dash = m_fullName.Find("-");
  m_shortName = dash < 0 ? m_fullName : m_fullName.SubString(dash + 1);
}

EngineString vpCNameComponent::ComputeDisplayName() const {
  EngineString key = m_fullName;
  vpCInventoryComponent* inventory = nullptr;
  // The test above zero keeps an item that requires no pieces from passing as whole.
  if (GetComponent(GetOwner(), inventory) && inventory && inventory->GetRequiredCount() > 0 &&
      inventory->GetRequiredCount() == inventory->GetHeldCount()) {
    // A whole item of several pieces is shown without its piece number.
    int dash = StrFindLastChar(key, '-');
    if (dash >= 0) {
      bool digitFollows = false;
      // A digit anywhere after the last dash is enough: a complete "coin-3" is looked up as
      // "coin".
      for (int i = dash + 1; i < key.Length() && !digitFollows; ++i) digitFollows = IsDigit(key.CharAt(i));
      if (digitFollows) key = key.Left(dash);
    }
  }
  // "#####" stands for a missing text, so a missing table takes the same fallback.
  EngineString text = vpNGlobals::stringTable ? vpNGlobals::stringTable->GetText(key) : EngineString("#####");
  if (text == "#####") text = FallbackDisplayText(key);
  return text;
}
