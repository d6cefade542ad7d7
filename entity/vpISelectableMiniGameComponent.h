#pragma once
// Mini-game pieces that take clicks and selections: rotate, pairs, flipsaw, join the dots
// and spot the difference. They share one click rule (OnClick), which asks the piece
// whether it may be selected now and hands it the scene's piece groups, the selected
// entity and the two distance values of the mini-game logic.
#include <vector>

#include "entity/vpIBoomerangComponent.h"

class vpIEntity;

// The mini-game logic's groups of pieces, one list of entities per kind of puzzle.
using vpPieceGroups = std::vector<std::vector<vpIEntity*>>;

class vpISelectableMiniGameComponent : public vpIBoomerangComponent {
 public:
  using vpIBoomerangComponent::vpIBoomerangComponent;
  ~vpISelectableMiniGameComponent() override;

  // The shared click: CanSelect, then OnSelectRefused or Select with the logic's values.
  bool OnClick() override;

  virtual bool CanSelect();
  virtual void Activate();
  // True when the piece's entity becomes the selected entity.
  virtual bool Select(const vpPieceGroups& groups, vpIEntity* selected, int distanceX, int distanceY);
  virtual void OnSelectRefused(const vpPieceGroups& groups, vpIEntity* selected, int distanceX,
                               int distanceY);
  // Shows the piece as chosen.
  virtual void ApplyHighlight();
};
