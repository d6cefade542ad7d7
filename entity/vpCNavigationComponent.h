#pragma once
// A way out of the scene: an arrow at the edge of the picture, a door leading in, or a
// marker on the map. It knows the destination scene (with per-act variants), the direction
// its arrow points (which picks the pointer's cursor) and whether passing it starts the
// next act.
#include <cstdint>

#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpIMouseOverComponent.h"

class vpCNavigationComponent : public vpIMouseOverComponent {
  VP_COMPONENT_IDENTITY(vpCNavigationComponent)
 public:
  // Direction codes, in the order of the cursor's direction kinds.
  enum Direction : int32_t {
    kNorth = 0,
    kNorthEast = 1,
    kEast = 2,
    kSouthEast = 3,
    kSouth = 4,
    kSouthWest = 5,
    kWest = 6,
    kNorthWest = 7,
    kInto = 8,
  };

  explicit vpCNavigationComponent(vpIEntity* owner);
  ~vpCNavigationComponent() override;
  // The destination from the scene settings (under the short name, else the part after its
  // last "-"), the direction and advancesAct from the full name.
  void InitLua(const vpSettingsMap& settings) override;
  // Destination, direction and advancesAct, a line each.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // The copy keeps the destination only.
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool CanBeHit(const vpPoint& point) override;

  // The scene to go to in the act: "Library-1ACT1-2ACT2-XACT3" gives "Library-ACT2" in act 2.
  EngineString GetDestination(uint32_t act) const;
  // A click on a map marker ("NAVP-"): shows the waiting scene's panel or opens the scene
  // popup. False for any other way out (the caller travels).
  bool OpenScenePopup();

  // The part of the name between "NAV" and the first "-" ("SW" of "NAVSW-door").
  static EngineString DirectionCode(const EngineString& fullName);
  // The direction of a code; unknown codes keep the given direction.
  static int32_t DirectionOfCode(const EngineString& code, int32_t direction);

  int32_t direction = kSouth;
  EngineString destination;
  bool advancesAct = false;
};
