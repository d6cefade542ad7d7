#pragma once
// A card of the pairs (memory) puzzle. The card's picture is its back; face up, the back
// hides and the scene picture beneath shows. Two cards match when their names are equal
// but for the last character; a wrong pair blinks for two seconds and turns back.
#include <cstdint>
#include <vector>

#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"

class vpCPairsComponent : public vpISelectableMiniGameComponent {
  VP_COMPONENT_IDENTITY(vpCPairsComponent)
 public:
  static constexpr int32_t kWrongPairMs = 2000;

  explicit vpCPairsComponent(vpIEntity* owner);
  ~vpCPairsComponent() override;
  // A card face up and not matched is saved face down.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  void Update(uint32_t elapsedMs) override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool IsSolved() override;
  void Solve() override;
  void Reset() override;
  bool CanSelect() override;
  void Activate() override;
  bool Select(const vpPieceGroups& groups, vpIEntity* selected, int distanceX, int distanceY) override;

  // The face-up cards that are not matched, a card matching the last one taken left out.
  std::vector<vpIEntity*> CollectFaceUp() const;
  // Matches the face-up cards of every group, with the turn and no-match sounds when asked.
  void EvaluateGroups(const vpPieceGroups& groups, bool sounds);
  static bool NamesMatch(const vpIEntity* a, const vpIEntity* b);
  void ShowBack(bool visible);

  bool faceUp = false;
  bool matched = false;
  int32_t timer = 0;
  const vpPieceGroups* groups = nullptr;
};
