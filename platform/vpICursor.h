#pragma once
// The pointer shown in one of sixteen kinds, either as the game's own animated cursor
// (the custom cursor) or as the operating system's cursor.
#include "core/vpPoint.h"

class vpICursor {
 public:
  // The kinds by number; the number names the kind's files and is what the scene keeps.
  enum Kind : unsigned {
    kDefaultKind = 0,
    kInvestigateKind = 1,
    kCollectKind = 2,
    kInfoKind = 3,
    kHoldKind = 4,
    kCrazyKind = 5,
    kSkillKind = 6,
    kNorthKind = 7,
    kNorthEastKind = 8,
    kEastKind = 9,
    kSouthEastKind = 10,
    kSouthKind = 11,
    kSouthWestKind = 12,
    kWestKind = 13,
    kNorthWestKind = 14,
    kIntoKind = 15,
    kKindCount = 16
  };

  virtual ~vpICursor() = default;
  virtual void Hide() = 0;
  virtual void Load() = 0;
  virtual void SetKind(unsigned kind, unsigned offset) = 0;
  virtual void MoveTo(const vpPoint& point) = 0;
  virtual void OnPointerLeft() = 0;
  virtual void SetPosition(const vpPoint& point) = 0;
  virtual unsigned GetKind() = 0;
  virtual void Update(int elapsedMs) = 0;
  virtual void SetCustomCursor(bool on) = 0;
};
