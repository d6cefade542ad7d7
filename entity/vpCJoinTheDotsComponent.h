#pragma once
// A dot of a join-the-dots picture ("JTD-"). The dots are clicked in their order, from the
// last of the list to the first; a right dot disappears with its mask ("MASK " and the
// dot's short name), uncovering the picture beneath; a wrong dot disappears too, blinks
// for a second and comes back (with a full reset, every dot comes back). Once every
// ordinary dot is joined, the closing dots (an "X" in the short name) join by themselves.
#include <cstdint>
#include <vector>

#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"
#include "platform/vpSettings.h"

class vpCJoinTheDotsComponent : public vpISelectableMiniGameComponent {
  VP_COMPONENT_IDENTITY(vpCJoinTheDotsComponent)
 public:
  static constexpr int32_t kWrongDotMs = 1000;
  // Option bits.
  static constexpr uint32_t kFullReset = 1;
  static constexpr uint32_t kTipReset = 2;

  // The full name of the dot's mask: "MASK " and the dot's short name.
  static EngineString MaskName(const vpCJoinTheDotsComponent* dot);
  // Every dot of the list takes, as its mask, the last entity of the layer with its mask's
  // name (as FncPairWithMask over the layer for each dot would), found by name.
  static void PairWithMasks(const std::vector<vpIEntity*>& layerEntities,
                            const std::vector<vpIEntity*>& dots);

  // Finds the dot's mask among the entities it is applied to.
  class FncPairWithMask {
   public:
    explicit FncPairWithMask(vpCJoinTheDotsComponent* dot);
    void operator()(vpIEntity* entity);

   private:
    EngineString m_maskName;
    vpCJoinTheDotsComponent* m_dot;
  };

  explicit vpCJoinTheDotsComponent(vpIEntity* owner);
  ~vpCJoinTheDotsComponent() override;
  void InitLua(const vpSettingsMap& settings) override;
  // The home lines, then joined and silent, each "1" or "0"; a wrong dot still waiting is
  // saved as not joined.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  void Update(uint32_t elapsedMs) override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  void SetOptions(const uint8_t* optionBytes) override;
  bool IsSolved() override;
  void Solve() override;
  void Reset() override;
  bool CanSelect() override;
  void Activate() override;
  bool Select(const vpPieceGroups& groups, vpIEntity* selected, int distanceX, int distanceY) override;

  bool IsNextDot(const vpPieceGroups& groups) const;
  // Hides the dot and its mask, marks it joined and plays the sound of the key (none for
  // an empty key or a silent dot).
  void Join(const char* soundKey);
  void ShowDot(bool visible);
  bool IsClosingDot() const;

  bool connected = false;
  bool noSFX = false;
  int32_t waitTimer = 0;
  vpIEntity* mask = nullptr;
  const vpPieceGroups* groups = nullptr;
};
