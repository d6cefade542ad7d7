#pragma once
// A lock that opens with inventory items. Its name lists the items it needs
// ("PRE-key1-key2-...-last", the last part "award+name" or a plain name); it records which
// of them were used on it and names the award that opening it brings.
#include <utility>
#include <vector>

#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpIEntity;

class vpCLockComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCLockComponent)
 public:
  struct Prerequisite {
    EngineString keyName;
    bool satisfied = false;
  };

  explicit vpCLockComponent(vpIEntity* owner);
  ~vpCLockComponent() override;
  // The prerequisites from the entity's name, none satisfied.
  void PostInit() override;
  // "%d," with the count, "%d," per satisfied flag, then the collected line.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // Names the entries Load made, from the entity's name.
  void PostLoad() override;
  // A fresh, empty lock.
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool CanBeHit(const vpPoint& point) override;
  // Hands the award to the scene's lock-collect action.
  void OnCollected() override;
  // Every prerequisite becomes unsatisfied.
  void OnUncollected() override;

  bool AllKeysUsed() const;
  // Marks the first prerequisite named like the item satisfied; false when none is.
  bool MarkKeyUsed(const vpIEntity* item);
  // The item is whole (an inventory item with all its pieces, or an instant tool) and names
  // a prerequisite not satisfied yet.
  bool AcceptsItem(const vpIEntity* item) const;
  // The item's short name, cut before a last "-" that a digit follows ("coin-3" is "coin").
  static EngineString KeyNameOf(const vpIEntity* item);
  // The unsatisfied key names, each with "-", then "award+" when there is one, then the name.
  EngineString BuildRemainingName() const;
  EngineString GetAward() const { return award; }
  const EngineString& GetRemainingName() const { return remainingName; }

  // The key names, the award and the last name of a lock name.
  static void ParseLockName(const EngineString& fullName, std::vector<EngineString>& keyNames,
                            EngineString& award, EngineString& lastName);

  std::vector<Prerequisite> prerequisites;
  EngineString remainingName;
  EngineString award;
};
