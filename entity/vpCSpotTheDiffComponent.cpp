/*
 * Handles one side of a two-sided difference and keeps both sides in step. A click goes to Select,
 * which derives the other side's name, looks it up in the groups, marks both as found, shows a
 * marker on each and rewrites the counter. The found flag is saved but the marker is not, so
 * Activate brings the marker back for a side already found.
 */
#include "entity/vpCSpotTheDiffComponent.h"

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/MiniGamePieces.h"
#include "entity/vpCNameComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCAnimatingSpritePF.h"
#include "platform/vpIStringTable.h"

namespace {

vpCSpotTheDiffComponent* SideOf(const vpIEntity* entity) {
  vpCSpotTheDiffComponent* side = nullptr;
  return GetComponent(entity, side) ? side : nullptr;
}

EngineString TableText(const char* key) {
  return vpNGlobals::stringTable ? vpNGlobals::stringTable->GetText(key) : MissingText();
}

}  // namespace

vpCSpotTheDiffComponent::vpCSpotTheDiffComponent(vpIEntity* owner) : vpISelectableMiniGameComponent(owner) {}

vpCSpotTheDiffComponent::~vpCSpotTheDiffComponent() {
  hitMarker.reset();
  markerParent.reset();
}

void vpCSpotTheDiffComponent::Init() {
  // Load has to run before Init for a saved state to survive. The flag serves one Init only, so a
  // later one starts with the difference not found.
  if (!loadedFromSave) found = false;
  loadedFromSave = false;
}

void vpCSpotTheDiffComponent::Save(EngineString& text) {
  text += EngineString::Format("%d\n", found ? 1 : 0);
}

void vpCSpotTheDiffComponent::Load(EngineString& text) {
  found = StringToInt(StrPopToken(text, "\n")) != 0;
  loadedFromSave = true;
}

vpIComponent* vpCSpotTheDiffComponent::Clone(vpIEntity* newOwner) const {
  return new vpCSpotTheDiffComponent(newOwner);
}

bool vpCSpotTheDiffComponent::IsSolved() { return found; }

void vpCSpotTheDiffComponent::Solve() {
  // Marks this side alone; the twin and the counter are left to the caller.
  found = true;
  ShowHitMarker();
}

void vpCSpotTheDiffComponent::Reset() { found = false; }

bool vpCSpotTheDiffComponent::CanSelect() { return !found; }

void vpCSpotTheDiffComponent::Activate() {
  if (found) ShowHitMarker();
}

bool vpCSpotTheDiffComponent::Select(const vpPieceGroups& groups, vpIEntity*, int, int) {
  if (found) return true;
  vpCNameComponent* name = nullptr;
  if (!GetComponent(GetOwner(), name) || !name) return true;
  vpIEntity* twin = FindGroupEntityByName(groups, TwinName(name->GetFullName()));
  vpCSpotTheDiffComponent* other = SideOf(twin);
  // Without a twin that is also a side of a difference, the click changes nothing and this side
  // stays unfound.
  if (other) {
    PlaySettingSound("sfxDiffFindDiff", "audio/sfx/find.ogg");
    ShowHitMarker();
    found = true;
    other->found = true;
    other->ShowHitMarker();
    // Comes after both flags are set, because the counter text is worked out from them.
    UpdateDifferenceCounter(groups);
  }
  return true;
}

// The last character is replaced, not appended: "cup_a" gives "cup_b", and "cup_b" gives "cup_a".
// An empty name gives "a".
EngineString vpCSpotTheDiffComponent::TwinName(const EngineString& fullName) {
  if (fullName.IsEmpty()) return "a";
  const bool wasA = fullName.CharAt(fullName.Length() - 1) == 'a';
  return fullName.Left(fullName.Length() - 1) + (wasA ? "b" : "a");
}

void vpCSpotTheDiffComponent::ShowHitMarker() {
  // The marker is made once and kept, so repeated calls from Solve, Activate or a twin's click add
  // no second one.
  if (hitMarker) return;
  hitMarker = MakeAnimatingSprite("diff/hit.xml");
  if (!hitMarker) return;
  if (vpCSpriteComponent* sprite = GetSpriteComponentOf(GetOwner()))
    hitMarker->SetPosition(sprite->GetPosition());
  // The parent has to be set beforehand; a marker made without one is not attached later by this
  // method.
  if (markerParent) markerParent->AddChild(hitMarker);
  hitMarker->Restart();
}

EngineString vpCSpotTheDiffComponent::DifferenceCounterText(const vpPieceGroups& groups) {
  int total = 0;
  int foundCount = 0;
  if (const std::vector<vpIEntity*>* group = FindGroupOf<vpCSpotTheDiffComponent>(groups)) {
    total = static_cast<int>(group->size());
    for (vpIEntity* entity : *group)
      if (vpCSpotTheDiffComponent* side = SideOf(entity); side && side->IsSolved()) ++foundCount;
  }
  // The group holds both sides of each pair, hence the halving: 10 entities with 4 found read as 2
  // of 5.
  return EngineString::Format("%s %d %s %d", TableText("differences").c_str(), foundCount / 2,
                              TableText("of").c_str(), total / 2);
}

void vpCSpotTheDiffComponent::UpdateDifferenceCounter(const vpPieceGroups& groups) {
  if (!vpNGlobals::windowManager) return;
  vpCWindow* window = vpNGlobals::windowManager->FindWindowByName("GUIMiniGameDifferences");
  if (auto* box = dynamic_cast<vpCTextBox*>(window)) box->SetText(DifferenceCounterText(groups));
}
