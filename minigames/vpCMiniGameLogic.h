#pragma once
// The mini-game puzzles of a scene as puzzles: the piece groups of the current layer, the
// start state of a fresh puzzle, the scene's puzzle options, skipping and resetting, and
// the jigsaw's draw-order rules. One per scene, made and owned by the level logic and
// published in vpNGlobals::miniGameLogic. Until the mini-games are built it holds no
// pieces and takes no drag.
#include "core/vpPoint.h"
#include "core/vpSettings.h"

class vpCEntityManager;
class vpCEntityLayer;
class vpCHOGEntity;

class vpCMiniGameLogic {
 public:
  explicit vpCMiniGameLogic(vpCEntityManager* owner);
  ~vpCMiniGameLogic();
  vpCMiniGameLogic(const vpCMiniGameLogic&) = delete;
  vpCMiniGameLogic& operator=(const vpCMiniGameLogic&) = delete;

  // A layer became current.
  void Activate();
  // Links the layer's rotate pieces when the setting "linked" asks for it.
  void ApplyLinkedProperty(vpCEntityLayer* layer, const vpSettingsMap& settings);
  // "JIGOrdered", "JIGLayerOrdered", "FullReset", "JTDTipReset".
  void ReadSettings(const vpSettingsMap& settings);
  // The pieces of the current layer into their start state (fresh) or the saved one.
  void SetUpPieces(const vpSettingsMap& settings, bool restore);
  // Every piece back to its start state.
  void ResetAll(bool withCongratulations);
  bool BeginJigsawDrag(vpCHOGEntity* entity);
  bool PickUpJigsawPiece(vpCHOGEntity* entity);
  bool DropJigsawPiece(vpCHOGEntity* entity, bool returnToStart);
  bool ClickJigsawPiece(vpCHOGEntity* entity);
  void OnSpotTheDiffMiss(const vpPoint& scenePoint);

  // The entity whose selectable piece last accepted a click.
  vpCHOGEntity* selectedEntity = nullptr;
  vpCEntityManager* owner;
};
