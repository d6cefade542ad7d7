/*
 * Runs the click shared by selectable mini-game pieces. OnClick gathers the values of the current
 * board, asks CanSelect, and passes them to OnSelectRefused or Select, which derived pieces
 * override. The defaults refuse selection and do nothing.
 */
#include "entity/vpISelectableMiniGameComponent.h"

#include "entity/ComponentLookups.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpIMiniGameBoard.h"

vpISelectableMiniGameComponent::~vpISelectableMiniGameComponent() = default;

bool vpISelectableMiniGameComponent::OnClick() {
  // Static and const so that the reference below can bind to it without a copy when there is no
  // board.
  static const vpPieceGroups kNoGroups;
  vpIMiniGameBoard* board = vpIMiniGameBoard::Current();
  const vpPieceGroups& groups = board ? board->GetPieceGroups() : kNoGroups;
  vpIEntity* selected = board ? board->GetSelectedEntity() : nullptr;
  // Without a board both distances fall back to 40, so a piece still gets usable values.
  const int distanceX = board ? board->GetDistanceX() : 40;
  const int distanceY = board ? board->GetDistanceY() : 40;
  if (!CanSelect()) {
    // The piece may react to the refusal, but the click still reports false, as no selection took
    // place.
    OnSelectRefused(groups, selected, distanceX, distanceY);
    return false;
  }
  // A piece with a click animation plays it first (the scene waits for it); the click after
  // it reaches the piece and plays the animation again next time.
  vpCAnimatingSpriteComponent* animation = nullptr;
  if (GetComponent(GetOwner(), animation) && animation) {
    // While collecting is blocked the click stops here, before Select, and the animation's state
    // is left as it is.
    if (vpCCollectableComponent::IsCollectBlocked(GetOwner())) return false;
    // The state is put back before Select runs, and only for an animation that holds until
    // collect; others keep their state.
    if (animation->GetHoldUntilCollect()) animation->SetState(vpCAnimatingSpriteComponent::kNotStarted);
  }
  return Select(groups, selected, distanceX, distanceY);
}

bool vpISelectableMiniGameComponent::CanSelect() { return false; }
void vpISelectableMiniGameComponent::Activate() {}
bool vpISelectableMiniGameComponent::Select(const vpPieceGroups&, vpIEntity*, int, int) { return false; }
void vpISelectableMiniGameComponent::OnSelectRefused(const vpPieceGroups&, vpIEntity*, int, int) {}
void vpISelectableMiniGameComponent::ApplyHighlight() {}
