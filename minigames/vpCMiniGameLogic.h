#pragma once
// The mini-game puzzles of a scene as puzzles: the pieces of the current layer in one group
// per kind of puzzle, the start state of a fresh puzzle (shuffled, scattered, turned), the
// scene's puzzle options, skipping and resetting, the jigsaw's drag, drop and draw-order
// rules, and the marker of a spot-the-difference miss. One per scene, made and owned by
// the level logic, published in vpNGlobals::miniGameLogic and as the pieces' board. A
// mini-game is won through the level logic's completion test: no piece left unsolved.
#include <cstdint>
#include <memory>
#include <set>

#include "core/vpPoint.h"
#include "entity/vpIMiniGameBoard.h"
#include "entity/vpISelectableMiniGameComponent.h"
#include "platform/vpSettings.h"

class vpCEntityManager;
class vpCEntityLayer;
class vpCHOGEntity;
class vpIAnimatingSprite;

class vpCMiniGameLogic : public vpIMiniGameBoard {
 public:
  // The positions of the option bytes, as the pieces receive them.
  enum OptionByte : size_t { kJigOrdered = 0, kJigLayerOrdered = 1, kFullReset = 2, kJtdTipReset = 3 };
  // The groups, in this order.
  enum Group : size_t { kRotate = 0, kPairs, kDiff, kJigsaw, kJoinTheDots, kFlipsaw, kGroupCount };

  explicit vpCMiniGameLogic(vpCEntityManager* owner);
  ~vpCMiniGameLogic() override;
  vpCMiniGameLogic(const vpCMiniGameLogic&) = delete;
  vpCMiniGameLogic& operator=(const vpCMiniGameLogic&) = delete;

  // "FullReset", "JTDTipReset", "JIGOrdered", "JIGLayerOrdered": on exactly for 1.
  void ReadSettings(const vpSettingsMap& settings);
  // Links the layer's rotate pieces in a ring when the setting "linked" holds "true".
  void ApplyLinkedProperty(vpCEntityLayer* layer, const vpSettingsMap& settings);
  // Gathers the layer's pieces, pairs markers and masks and, on a fresh start, brings
  // every puzzle of the layer to its start state; a restored layer keeps its saved state.
  void SetUpPieces(const vpSettingsMap& settings, bool restored, vpCEntityLayer* layer);
  // The current layer became the one shown: its groups, every piece refreshed.
  void Activate();
  // Every piece of every layer back to its start state (the flipsaw tiles one shuffle).
  void ResetAll(bool withCongratulations = true);
  // Every piece of the current layer solved (a skip).
  void SolveForSkip();
  // The rotate pieces refuse clicks while the level-complete sequence plays.
  void LockRotatePieces();
  // True when the entity became a dragged jigsaw piece.
  bool BeginJigsawDrag(vpCHOGEntity* entity);
  // False when the entity is no jigsaw piece.
  bool DropJigsawPiece(vpCHOGEntity* entity, bool returnToStart);
  // True when the click turned a jigsaw piece.
  bool ClickJigsawPiece(vpCHOGEntity* entity);
  void OnSpotTheDiffMiss(const vpPoint& scenePoint);

  // The board the pieces see.
  const vpPieceGroups& GetPieceGroups() const override { return pieceGroups; }
  vpIEntity* GetSelectedEntity() const override;
  void SetSelectedEntity(vpIEntity* entity) override;
  int GetDistanceX() const override { return snapToleranceX; }
  int GetDistanceY() const override { return snapToleranceY; }

  // The first group of the kind's pieces (empty when the layer has none).
  const std::vector<vpIEntity*>& GroupOf(Group kind) const { return pieceGroups[kind]; }
  bool IsOptionOn(OptionByte option) const { return optionBytes[option] != 0; }

  const int32_t snapToleranceX = 40;
  const int32_t snapToleranceY = 40;
  vpCHOGEntity* selectedEntity = nullptr;
  uint8_t optionBytes[4] = {0, 0, 0, 0};
  vpCEntityManager* owner;
  std::shared_ptr<vpIAnimatingSprite> missMarker;
  vpPieceGroups pieceGroups;

 private:
  void GatherGroups(vpCEntityLayer* layer);
  // One shuffle pass over the tiles.
  static void ShuffleTiles(const std::vector<vpIEntity*>& tiles);

  // The layers whose tiles' homes were taken this visit: never again from shuffled places.
  std::set<const vpCEntityLayer*> m_tileHomesTaken;
};
