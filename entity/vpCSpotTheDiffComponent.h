#pragma once
// One side of a difference in a spot-the-difference scene: every difference is a pair of
// entities, one in each picture, whose names differ only in their last character, a and b.
// Clicking either side finds both: a sound, a hit marker on each, and the counter of
// found differences.
#include <memory>

#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"

class vpIAnimatingSprite;
class vpISpriteBase;

class vpCSpotTheDiffComponent : public vpISelectableMiniGameComponent {
  VP_COMPONENT_IDENTITY(vpCSpotTheDiffComponent)
 public:
  explicit vpCSpotTheDiffComponent(vpIEntity* owner);
  ~vpCSpotTheDiffComponent() override;
  // Not found, unless the state was just read from a save.
  void Init() override;
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool IsSolved() override;
  void Solve() override;
  // Not found again; a hit marker already shown stays.
  void Reset() override;
  bool CanSelect() override;
  void Activate() override;
  bool Select(const vpPieceGroups& groups, vpIEntity* selected, int distanceX, int distanceY) override;

  // The name of the other side: the last character a becomes b, any other becomes a.
  static EngineString TwinName(const EngineString& fullName);
  void SetMarkerParent(std::shared_ptr<vpISpriteBase> parent) { markerParent = std::move(parent); }
  void ShowHitMarker();
  // "<differences> <found> <of> <total>" into the window "GUIMiniGameDifferences".
  static void UpdateDifferenceCounter(const vpPieceGroups& groups);
  // The counter's text for the groups.
  static EngineString DifferenceCounterText(const vpPieceGroups& groups);

  bool found = false;
  bool loadedFromSave = false;
  std::shared_ptr<vpIAnimatingSprite> hitMarker;
  std::shared_ptr<vpISpriteBase> markerParent;
};
