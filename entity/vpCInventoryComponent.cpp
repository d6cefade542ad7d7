/*
 * Keeps an item's piece counts and its tool, reserved and used flags, and derives from them which
 * icon to show. Init takes the starting values from the entity's name, and the counts later decide
 * whether the piece number is dropped from the icon path. CombineWith edits the entity names
 * themselves, so what an item can still be joined with lives in its name and not in a field. Load
 * takes lines off the text in the order Save wrote them, the base class's part last.
 */
#include "entity/vpCInventoryComponent.h"

#include <string>

#include "core/vpStringHelpers.h"
#include "entity/ComponentLines.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpISprite.h"

vpCInventoryComponent::vpCInventoryComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCInventoryComponent::~vpCInventoryComponent() = default;

// Everything after the first dash must be digits: "coin-3" gives 3, while "coin-" and "coin-3-b"
// give -1.
int32_t vpCInventoryComponent::PieceCountOf(const EngineString& shortName) {
  const int dash = shortName.Find("-");
  if (dash < 0) return -1;
  const std::string count = shortName.SubString(dash + 1).ToStd();
  if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) return -1;
  // Read as a signed 16-bit number; longer digit strings are cut to their low 16 bits.
  uint32_t value = 0;
  // Masking at every digit keeps the sum small, so it cannot overflow, and leaves the same low 16
  // bits as masking once at the end: "70000" gives 4464. Results from 32768 up turn negative in
  // the cast.
  for (const char c : count) value = (value * 10 + static_cast<uint32_t>(c - '0')) & 0xffffu;
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

void vpCInventoryComponent::Init() {
  const int32_t count = PieceCountOf(GetEntityShortName(GetOwner()));
  // Without a count the defaults stay, -1 required and 0 held; with one, the item itself is the
  // first piece.
  if (count != -1) {
    requiredCount = count;
    heldCount = 1;
  }
  if (GetEntityName(GetOwner()).Find("TLZ-") >= 0) isTool = true;
}

void vpCInventoryComponent::Save(EngineString& text) {
  text += EngineString::Format("%d\n", requiredCount);
  text += EngineString::Format("%d\n", heldCount);
  SaveBoolLine(text, reserved);
  SaveBoolLine(text, used);
  SaveBoolLine(text, isTool);
  vpCCollectableComponent::Save(text);
}

void vpCInventoryComponent::Load(EngineString& text) {
  requiredCount = StringToInt(StrPopToken(text, "\n"));
  heldCount = StringToInt(StrPopToken(text, "\n"));
  LoadBoolLine(text, reserved);
  LoadBoolLine(text, used);
  LoadBoolLine(text, isTool);
  vpCCollectableComponent::Load(text);
}

vpIComponent* vpCInventoryComponent::Clone(vpIEntity* newOwner) const {
  auto* copy = new vpCInventoryComponent(newOwner);
  // Fields are copied by hand, so a new one must be added here or the copy starts with its
  // default.
  copy->isTool = isTool;
  copy->reserved = reserved;
  copy->used = used;
  copy->requiredCount = requiredCount;
  copy->heldCount = heldCount;
  return copy;
}

bool vpCInventoryComponent::CanBeHit(const vpPoint&) { return true; }

EngineString vpCInventoryComponent::GetIconBaseName() const {
  EngineString base = GetEntityShortName(GetOwner());
  // A whole item loses its number: "coin-3" with 3 held uses "coin", with 2 held it stays
  // "coin-3".
  if (requiredCount != -1 && (requiredCount == 0 || requiredCount == heldCount)) {
    const int dash = base.Find("-", EngineString::kBackwards);
    if (dash >= 0) base = base.Left(dash);
  }
  return base;
}

EngineString vpCInventoryComponent::GetIconPath() const {
  return EngineString("inventoryIcons/") + GetIconBaseName() + ".png";
}

void vpCInventoryComponent::UpdateIcon(bool carried) {
  EngineString path = GetIconPath();
  const int dot = path.Find(".", EngineString::kBackwards);
  if (dot >= 0) path = path.Left(dot);
  if (carried) path += "C";
  path += ".png";
  vpCSpriteComponent* sprite = nullptr;
  if (!GetComponent(GetOwner(), sprite) || !sprite) return;
  if (FileExists(path, false) && sprite->GetSprite()) {
    sprite->GetSprite()->LoadHitMask(path);
    sprite->GetSprite()->ChangeImage(path);
  }
  // Reached even when the icon file is missing, so the old picture still moves to the right layer.
  sprite->SetLayer(carried ? kHeldLayer : kBarLayer);
}

vpCHOGEntity* vpCInventoryComponent::CombineWith(vpCHOGEntity* other) {
  vpCInventoryComponent* otherItem = nullptr;
  GetComponent(other, otherItem);
  // An empty short name would match any "-".
  if (!other || other == GetOwner() || GetEntityShortName(other).IsEmpty() ||
      GetEntityShortName(GetOwner()).IsEmpty())
    return nullptr;
  EngineString mine = GetEntityName(GetOwner());
  EngineString theirs = GetEntityName(other);
  const EngineString withTheirs = EngineString("-") + GetEntityShortName(other);
  const EngineString withMine = EngineString("-") + GetEntityShortName(GetOwner());
  // The owner's name is tried first: "INV-rope-hook" combined with an item of short name "hook"
  // becomes "INV-rope", and the other item is returned as absorbed.
  const int inMine = mine.Find(withTheirs);
  if (inMine >= 0) {
    mine.Erase(inMine, withTheirs.Length());
    SetEntityName(GetOwner(), mine);
    if (otherItem && !otherItem->isTool) otherItem->used = true;
    return other;
  }
  // The mirrored case: the other entity survives with the shortened name and the owner is
  // returned, so a caller must look at which entity came back.
  const int inTheirs = theirs.Find(withMine);
  if (inTheirs >= 0) {
    theirs.Erase(inTheirs, withMine.Length());
    SetEntityName(other, theirs);
    if (!isTool) used = true;
    return static_cast<vpCHOGEntity*>(GetOwner());
  }
  return nullptr;
}
