#pragma once
// The way into a sub-scene of the scene: a click on the entity makes the layer with this
// key the current one. The key is the number after "SUB" (or "SUBH") in the entity's
// name, -1 when no number follows.
#include <cstdint>

#include "entity/ComponentIdentity.h"
#include "entity/vpIMouseOverComponent.h"

class vpCSubSceneComponent : public vpIMouseOverComponent {
  VP_COMPONENT_IDENTITY(vpCSubSceneComponent)
 public:
  explicit vpCSubSceneComponent(vpIEntity* owner);
  ~vpCSubSceneComponent() override;
  void Init() override;
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // The copy keeps the key.
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool CanBeHit(const vpPoint& point) override;

  // The entry glows while the scene is prepared, more when the sub-scene holds list items.
  void ShowHintEffect(bool hasListItems, uint32_t layerKey);

  int32_t GetKey() const { return subSceneKey; }
  void SetKey(int32_t key) { subSceneKey = key; }

  int32_t subSceneKey = 0;
};

// The number that directly follows the first occurrence of the tag that a digit follows;
// -1 when none does.
int32_t NumberFollowingTag(const EngineString& name, const EngineString& tag);
