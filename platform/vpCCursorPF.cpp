/*
 * Shows the current cursor kind in one of two ways: as an animated sprite drawn by the game
 * (custom) or as a picture handed to the system. Load fills one table for each way, both indexed
 * by kind, and then applies the current mode. SetKind and SetCustomCursor switch what is shown,
 * while m_visible remembers whether the sprite is wanted even when the pointer is outside the
 * window.
 */
#include "platform/vpCCursorPF.h"

#include "core/vpNGlobals.h"
#include "engine/TPlatform.h"
#include "platform/vpCAnimatingSpritePF.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpCTexturePF.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpSettings.h"

namespace {

// Indexed by kind. The names also form file paths and setting keys, so changing an entry or its
// place changes which picture a kind loads.
const char* const kKindNames[vpCCursorPF::kKindCount] = {
    "default",   "investigate", "collect",   "info",  "hold",      "crazy", "skill",     "north",
    "northEast", "east",        "southEast", "south", "southWest", "west",  "northWest", "into"};

}  // namespace

EngineString vpCCursorPF::KindName(unsigned kind) { return kind < kKindCount ? kKindNames[kind] : ""; }

vpCCursorPF* vpCCursorPF::Create() {
  vpCCursorPF* cursor = new vpCCursorPF;
  cursor->Load();
  return cursor;
}

vpCCursorPF::vpCCursorPF() = default;

vpCCursorPF::~vpCCursorPF() {
  // The system keeps its own copy of a cursor picture; it goes back to the arrow.
  if (m_hardwareCalls > 0) TPlatform::SetCursor(nullptr, 0, 0);
}

void vpCCursorPF::ShowSystemCursor(bool show) { TPlatform::ShowCursor(show); }

void vpCCursorPF::ShowHardwareCursor(unsigned kind) {
  // Noted before the range check, so the request is recorded even when there is no entry to show.
  m_hardwareKindShown = kind;
  ++m_hardwareCalls;
  if (kind >= m_hardwareCursors.size()) return;
  const HardwareCursor& entry = m_hardwareCursors[kind];
  // A missing texture or one of another class casts to null, and SetCursor then gets the same null
  // picture the destructor uses.
  auto* texture = dynamic_cast<vpCTexturePF*>(entry.texture.get());
  TPlatform::SetCursor(texture ? texture->GetEngineTexture() : nullptr, entry.hotSpot.x, entry.hotSpot.y);
}

void vpCCursorPF::SetAnimatedVisible(unsigned kind, bool visible) {
  if (kind < m_animatedCursors.size() && m_animatedCursors[kind])
    m_animatedCursors[kind]->SetVisible(visible);
}

void vpCCursorPF::MoveAnimated(unsigned kind) {
  if (kind < m_animatedCursors.size() && m_animatedCursors[kind])
    m_animatedCursors[kind]->SetPosition(m_position);
}

void vpCCursorPF::Hide() {
  m_visible = false;
  SetAnimatedVisible(m_kind, false);
}

void vpCCursorPF::Load() {
  m_animatedCursors.clear();
  m_hardwareCursors.clear();
  for (unsigned kind = 0; kind < kKindCount; ++kind) {
    std::shared_ptr<vpCAnimatingSpritePF> sprite =
        MakeAnimatingSprite(EngineString("cursor/") + kKindNames[kind] + ".xml");
    if (sprite) {
      sprite->SetVisible(false);
      if (vpNGlobals::displayController) vpNGlobals::displayController->AttachCursorSprite(sprite);
    }
    // Pushed even when null, so that the index stays equal to the kind; the helpers test for null.
    m_animatedCursors.push_back(sprite);
  }
  vpSettingsMap regPoints;
  LoadSettingsFile(&regPoints, "cursor/hardware/regPoints.txt");
  for (unsigned kind = 0; kind < kKindCount; ++kind) {
    const EngineString path = EngineString("cursor/hardware/") + kKindNames[kind];
    HardwareCursor entry;
    if (vpNGlobals::textureManager)
      entry.texture = vpNGlobals::textureManager->GetTexture(vpCResourceFileName(path), false);
    // The key stem is the file's name without its folder and extension.
    EngineString stem = path.SubString(path.Find("/", EngineString::kBackwards) + 1);
    const int dot = stem.Find(".", EngineString::kBackwards);
    if (dot >= 0) stem = stem.Left(dot);
    // For "collect" the stem is "collect" and the keys are "collectRegX" and "collectRegY", with 0
    // as the fallback.
    entry.hotSpot =
        vpPoint(GetSettingInt(&regPoints, stem + "RegX", 0), GetSettingInt(&regPoints, stem + "RegY", 0));
    m_hardwareCursors.push_back(entry);
  }
  if (m_custom) {
    SetAnimatedVisible(m_kind, m_visible);
    ShowSystemCursor(false);
  } else {
    SetAnimatedVisible(m_kind, false);
    ShowHardwareCursor(m_kind);
  }
}

void vpCCursorPF::SetKind(unsigned newKind, unsigned offset) {
  const unsigned k = newKind + offset;
  // The kind is tested by itself as well because an unsigned sum wraps: with 32 bits, 4294967295 +
  // 3 is 2, which would pass as valid.
  if (k >= kKindCount || newKind >= kKindCount || k == m_kind) return;
  if (m_custom) {
    SetAnimatedVisible(m_kind, false);
    // Only the current kind's sprite follows the pointer, so the new one is moved into place
    // before it is shown.
    MoveAnimated(k);
    SetAnimatedVisible(k, m_visible);
  } else {
    ShowHardwareCursor(k);
    // The next crack cycle then starts from its first picture.
    m_crackTimeMs = 0;
  }
  m_kind = static_cast<Kind>(k);
}

void vpCCursorPF::MoveTo(const vpPoint& point) {
  SetPosition(point);
  // A hidden cursor leaves the system cursor on screen.
  if (m_custom && m_systemCursorShown && m_visible) {
    // The pointer has come back into the window.
    ShowSystemCursor(false);
    m_systemCursorShown = false;
    SetAnimatedVisible(m_kind, m_visible);
  }
}

void vpCCursorPF::OnPointerLeft() {
  if (!m_custom) return;
  // m_visible is left alone, so MoveTo can tell whether to bring the sprite back.
  SetAnimatedVisible(m_kind, false);
  ShowSystemCursor(true);
  m_systemCursorShown = true;
}

void vpCCursorPF::SetPosition(const vpPoint& point) {
  m_position = point;
  if (m_custom) MoveAnimated(m_kind);
}

void vpCCursorPF::Update(int elapsedMs) {
  if (m_custom || m_kind != kCrazyKind) return;
  // The hardware crack cycles through the eight direction kinds, 64 ms each.
  const int oldFrame = (m_crackTimeMs >> 6) + static_cast<int>(kFirstDirectionKind);
  m_crackTimeMs += elapsedMs;
  int newFrame = (m_crackTimeMs >> 6) + static_cast<int>(kFirstDirectionKind);
  // At 60 ms, another 10 give 70 >> 6 = 1, the second direction. At 512 ms the shift gives 8, past
  // the last of eight, so the cycle restarts at 0 and any surplus time is dropped.
  if (newFrame > static_cast<int>(kLastDirectionKind)) {
    newFrame = static_cast<int>(kFirstDirectionKind);
    m_crackTimeMs = 0;
  }
  // The system is called only when the picture changes, not on each update.
  if (newFrame != oldFrame) ShowHardwareCursor(static_cast<unsigned>(newFrame));
}

void vpCCursorPF::SetCustomCursor(bool on) {
  if (on != m_custom) {
    // The system cursor goes only when a visible sprite takes its place; a hidden custom cursor
    // leaves it on.
    ShowSystemCursor(!(on && m_visible));
    SetAnimatedVisible(m_kind, on && m_visible);
    // Back on the system cursor, it shows the current kind's picture.
    if (!on) ShowHardwareCursor(m_kind);
  }
  // Stored before MoveTo, which tests the new mode to decide whether the sprite must be moved to
  // the pointer.
  m_custom = on;
  MoveTo(m_position);
}
