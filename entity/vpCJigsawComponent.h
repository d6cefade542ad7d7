#pragma once
// A jigsaw piece. The scene puts every piece at its home; the start moves it away, onto a
// start marker of its own ("<piece>-start", which carries the picture the piece shows
// while loose) or to a random place around a stack point, and may turn it by a random
// multiple of its rotation step. A piece dropped near home, unturned and (when the scene
// asks for it) in order snaps home with a sound and a sparkle. Its input comes from the
// mini-game logic's jigsaw routines, which keep the drag and the draw order.
#include <cstdint>

#include "core/vpPoint.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"
#include "platform/vpSettings.h"

class vpCJigsawComponent : public vpIBoomerangComponent {
  VP_COMPONENT_IDENTITY(vpCJigsawComponent)
 public:
  // Option bits.
  static constexpr uint32_t kOrdered = 1;
  static constexpr uint32_t kLayerOrdered = 2;
  static constexpr uint32_t kFullReset = 4;

  explicit vpCJigsawComponent(vpIEntity* owner);
  ~vpCJigsawComponent() override;
  void InitLua(const vpSettingsMap& settings) override;
  void Init() override;
  // "sx,sy,rotationStep,rotation,placed" then the home lines.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  void PostLoad() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  // Refused only by a piece that is placed or lies solved.
  bool CanBeHit(const vpPoint& point) override;
  void SetOptions(const uint8_t* optionBytes) override;
  bool IsSolved() override;
  void Solve() override;
  // The start placement with the scene settings last given, then not placed.
  void Reset() override;

  // The pair-up of one layer entity: a start marker is offered to every piece of the group.
  static void PairMarkerWithGroup(vpIEntity* layerEntity, const std::vector<vpIEntity*>& group);
  // The piece whose name is the marker's less its last "-" part takes the marker; a piece
  // lying home exchanges pictures with it.
  static void PairWithStartMarker(vpIEntity* marker, vpIEntity* groupEntity);
  // The pair-up of the set-up: every start marker of the layer, in layer order, with the
  // pieces of the group, "passes" times over (the set-up pairs once per piece of the group).
  // The same as PairMarkerWithGroup over the layer that many times, but the pieces are found
  // by name and the passes' exchanges of pictures are made at once, so a layer of many pieces
  // costs time in proportion to its size.
  static void PairMarkersWithGroup(const std::vector<vpIEntity*>& layerEntities,
                                   const std::vector<vpIEntity*>& group, size_t passes);
  // Whether the entity is a start marker ("-start" in its name).
  static bool IsStartMarker(const vpIEntity* entity);

  // A piece without a marker is scattered (and turned when it has a rotation step); one
  // with a marker goes onto it. Markers themselves stay where they are.
  void StartPlacement(const vpSettingsMap& settings);
  void SwapWithStartMarker();
  void Scatter(const vpSettingsMap& settings);
  void RandomRotation();
  void MoveToStartMarker();
  // A click: false for a piece without a rotation step; else turns it and tries the snap.
  bool RotateByStep(const vpPieceGroups& groups, int toleranceX, int toleranceY);
  bool TrySnap(const vpPieceGroups& groups, int toleranceX, int toleranceY);
  bool IsNextInOrder(const vpPieceGroups& groups);
  // True when the piece snapped home.
  bool Drop(const vpPieceGroups& groups, int toleranceX, int toleranceY, bool returnToStart);
  void UnplaceAll(const vpPieceGroups& groups);
  bool IsPlacedExactly();
  // Shows rotation on the sprite at once.
  void ShowRotation();
  // The settings map the start placement of a reset reads (borrowed; the scene window's).
  void SetSceneSettings(const vpSettingsMap* settings) { m_sceneSettings = settings; }

  bool placed = false;
  vpIEntity* startMarker = nullptr;
  vpPoint startPosition;
  int32_t rotationStep = 0;
  int32_t rotation = 0;

 private:
  const vpSettingsMap* m_sceneSettings = nullptr;
};
