/*
 * Works out where a way out leads and which direction its arrow shows. InitLua takes the
 * destination from the scene settings and the rest from the entity's name; Load restores the same
 * three values from a save. GetDestination then picks the variant for an act, while OpenScenePopup
 * handles clicks on map markers and compares the stored destination as it stands.
 */
#include "entity/vpCNavigationComponent.h"

#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "entity/ComponentLines.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpIComponentEvents.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"

vpCNavigationComponent::vpCNavigationComponent(vpIEntity* owner) : vpIMouseOverComponent(owner) {}
vpCNavigationComponent::~vpCNavigationComponent() = default;

// Without "NAV" the whole part before the first dash is the code.
EngineString vpCNavigationComponent::DirectionCode(const EngineString& fullName) {
  const int dash = fullName.Find("-");
  EngineString code = dash >= 0 ? fullName.Left(dash) : fullName;
  const int nav = code.Find("NAV");
  return nav >= 0 ? code.SubString(nav + 3) : code;
}

int32_t vpCNavigationComponent::DirectionOfCode(const EngineString& code, int32_t current) {
  // The exact codes come first because "IN" contains an "N" and would otherwise enter the north
  // branch, which would keep the current direction.
  if (code == "IN" || code == "P") return kInto;
  if (code == "W") return kWest;
  if (code == "E") return kEast;
  if (code.Find("N") >= 0) {
    if (code.Length() == 1) return kNorth;
    const EngineString rest = code.SubString(1);
    if (rest == "W") return kNorthWest;
    if (rest == "E") return kNorthEast;
    return current;
  }
  if (code.Find("S") >= 0) {
    if (code.Length() == 1) return kSouth;
    const EngineString rest = code.SubString(1);
    if (rest == "W") return kSouthWest;
    if (rest == "E") return kSouthEast;
  }
  return current;
}

void vpCNavigationComponent::InitLua(const vpSettingsMap& settings) {
  const EngineString& shortName = GetEntityShortName(GetOwner());
  destination = GetSetting(&settings, shortName);
  if (destination.IsEmpty()) {
    // If nothing is set for "old-Library", the setting "Library" is tried.
    const int dash = shortName.Find("-", EngineString::kBackwards);
    if (dash >= 0) destination = GetSetting(&settings, shortName.SubString(dash + 1));
  }
  const EngineString& fullName = GetEntityName(GetOwner());
  if (fullName.Find("-+-") >= 0) advancesAct = true;
  // An unknown code leaves the direction as it was, south for a new component.
  direction = DirectionOfCode(DirectionCode(fullName), direction);
}

void vpCNavigationComponent::Save(EngineString& text) {
  text += destination;
  text += "\n";
  text += EngineString::Format("%d\n", direction);
  SaveBoolLine(text, advancesAct);
}

void vpCNavigationComponent::Load(EngineString& text) {
  destination = StrPopToken(text, "\n");
  direction = StringToInt(StrPopToken(text, "\n"));
  LoadBoolLine(text, advancesAct);
}

vpIComponent* vpCNavigationComponent::Clone(vpIEntity* newOwner) const {
  auto* copy = new vpCNavigationComponent(newOwner);
  copy->destination = destination;
  return copy;
}

bool vpCNavigationComponent::CanBeHit(const vpPoint&) { return true; }

// The text before the first dash is the base; without a tag for the act or an "X" tag, it is
// returned alone.
EngineString vpCNavigationComponent::GetDestination(uint32_t act) const {
  const int firstDash = destination.Find("-");
  if (firstDash < 0) return destination;
  const EngineString base = destination.Left(firstDash);
  // The leading dash stays in, so the tag for act 1, "-1ACT", cannot match inside "-11ACT".
  EngineString rest = destination.SubString(firstDash);
  EngineString tag = EngineString::Format("-%uACT", act);
  int at = rest.Find(tag);
  if (at < 0) {
    // "X" serves the acts without a tag of their own: in act 5, "Library-1ACT1-2ACT2-XACT3" gives
    // "Library-ACT3".
    tag = "-XACT";
    at = rest.Find(tag);
  }
  if (at < 0) return base;
  rest = rest.SubString(at);
  // The search starts at 1 to skip the tag's own dash; in act 2 this cuts "-2ACT2-XACT3" to
  // "-2ACT2", and erasing the tag leaves "2".
  const int next = rest.Find("-", 0, 1);
  if (next >= 0) rest = rest.Left(next);
  const int tagAt = rest.Find(tag);
  if (tagAt >= 0) rest.Erase(tagAt, tag.Length());
  return EngineString::Format("%s-ACT%s", base.c_str(), rest.c_str());
}

bool vpCNavigationComponent::OpenScenePopup() {
  if (DirectionCode(GetEntityName(GetOwner())) != "P") return false;
  vpCWindowManager* windows = vpNGlobals::windowManager;
  const vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  const EngineString next = player ? player->GetMapNewLevel() : EngineString();
  // The empty check keeps a marker without a destination from matching when no new level is
  // waiting.
  if (!next.IsEmpty() && next == destination) {
    if (windows) {
      if (vpCWindow* info = windows->FindWindowByName("GUIMapSceneInfoBg"))
        if (info->GetSprite()) info->GetSprite()->SetVisible(true);
      if (vpCWindow* mapGui = windows->FindWindowByName("mapGUI")) mapGui->blocksInput = true;
    }
    if (vpNGlobals::componentEvents) vpNGlobals::componentEvents->OnMapInfoShown();
    return true;
  }
  // Still true without screens: the click belongs to a map marker, so the caller must not travel.
  if (!vpNGlobals::screens) return true;
  vpCSpriteComponent* sprite = nullptr;
  const vpPoint at = GetComponent(GetOwner(), sprite) && sprite ? sprite->GetScreenPosition() : vpPoint();
  vpNGlobals::screens->ShowScenePopup(at, destination);
  return true;
}
