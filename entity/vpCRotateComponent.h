#pragma once
// A piece of the rotating-pieces puzzle: it stays in place and turns through its
// positions (position 0 is upright). A click turns it one position forward and, in a
// linked scene, the next piece of the ring one position back; the start shuffles it.
#include <cstdint>

#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"
#include "platform/vpSettings.h"

class vpCRotateComponent : public vpISelectableMiniGameComponent {
  VP_COMPONENT_IDENTITY(vpCRotateComponent)
 public:
  explicit vpCRotateComponent(vpIEntity* owner);
  ~vpCRotateComponent() override;
  // "steps": 0 or missing gives 4, and a piece has at least 2 positions.
  void InitLua(const vpSettingsMap& settings) override;
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  void PostLoad() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool IsSolved() override;
  void Solve() override;
  void Reset() override;
  bool CanSelect() override;
  // The click turn; never keeps the piece selected.
  bool Select(const vpPieceGroups& groups, vpIEntity* selected, int distanceX, int distanceY) override;

  // Random turns (0 to 63 a round) until neither this piece nor its linked one is upright.
  void Shuffle();
  // Shows step at once, or as a turn of a full circle a second.
  void ApplyAngle(bool atOnce);
  // One position back, wrapping from 0 to the last.
  void StepBack(bool atOnce);

  uint32_t steps = 4;
  uint32_t step = 0;
  // The next rotate piece of the layer (the last one's is the first); set by the layer.
  vpCRotateComponent* linkedPiece = nullptr;
  bool locked = false;
};
