#pragma once
// The cursor adapter: the pointer in one of sixteen kinds, shown either as the game's own
// animated cursor ("cursor/<kind>.xml", drawn under the display's top sprite) or as the
// operating system's cursor made from "cursor/hardware/<kind>" with its hot spot from
// "cursor/hardware/regPoints.txt" ("<kind>RegX", "<kind>RegY"). The player's
// "customCursor" chooses between them. While the crazy kind (the misclick crack) shows on
// the system cursor, it cycles through the eight direction pictures.
#include <memory>
#include <vector>

#include "engine/EngineString.h"
#include "platform/vpICursor.h"

class vpIAnimatingSprite;
class vpITexture;

class vpCCursorPF : public vpICursor {
 public:
  // The system cursor's crack cycles through the eight direction kinds.
  static constexpr Kind kFirstDirectionKind = kNorthKind;
  static constexpr Kind kLastDirectionKind = kNorthWestKind;

  struct HardwareCursor {
    std::shared_ptr<vpITexture> texture;
    vpPoint hotSpot;
  };

  // Makes the adapter and loads it.
  static vpCCursorPF* Create();
  // The kind's name, which names its files ("default", ..., "into"); empty past 15.
  static EngineString KindName(unsigned kind);

  vpCCursorPF();
  ~vpCCursorPF() override;

  void Hide() override;
  void Load() override;
  // A kind past 15 (from a damaged save) is ignored.
  void SetKind(unsigned kind, unsigned offset) override;
  void MoveTo(const vpPoint& point) override;
  void OnPointerLeft() override;
  void SetPosition(const vpPoint& point) override;
  unsigned GetKind() override { return m_kind; }
  void Update(int elapsedMs) override;
  void SetCustomCursor(bool on) override;

  bool IsCustom() const { return m_custom; }
  bool IsVisible() const { return m_visible; }
  bool IsSystemCursorShown() const { return m_systemCursorShown; }
  const vpPoint& GetPosition() const { return m_position; }
  // The kind whose hardware picture was handed to the system last, and how many times one
  // was (for tests).
  unsigned GetHardwareKindShown() const { return m_hardwareKindShown; }
  unsigned GetHardwareCursorCalls() const { return m_hardwareCalls; }
  const std::vector<HardwareCursor>& GetHardwareCursors() const { return m_hardwareCursors; }
  const std::vector<std::shared_ptr<vpIAnimatingSprite>>& GetAnimatedCursors() const {
    return m_animatedCursors;
  }

 private:
  void ShowSystemCursor(bool show);
  void ShowHardwareCursor(unsigned kind);
  void SetAnimatedVisible(unsigned kind, bool visible);
  void MoveAnimated(unsigned kind);

  std::vector<std::shared_ptr<vpIAnimatingSprite>> m_animatedCursors;
  std::vector<HardwareCursor> m_hardwareCursors;
  bool m_systemCursorShown = true;
  bool m_custom = false;
  Kind m_kind = kDefaultKind;
  vpPoint m_position;
  int m_crackTimeMs = 0;
  bool m_visible = true;
  unsigned m_hardwareKindShown = 0;
  unsigned m_hardwareCalls = 0;
};
