#pragma once
// A clickable message ("MSG-" entities): a click shows the entity's hint text in the hint
// dialogue. The same lookup serves locks, whose hint names the items still missing.
#include "entity/ComponentIdentity.h"
#include "entity/vpIMouseOverComponent.h"

class vpCHintComponent : public vpIMouseOverComponent {
  VP_COMPONENT_IDENTITY(vpCHintComponent)
 public:
  explicit vpCHintComponent(vpIEntity* owner);
  ~vpCHintComponent() override;
  // Takes the click; the click handling then shows the hint.
  bool OnClick() override { return true; }
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool CanBeHit(const vpPoint&) override { return true; }
};

// The string-table text "hint-<short name>" (for a lock "hint-<keys still missing and
// the lock's name>") in the hint dialogue; nothing without such a text.
void ShowEntityHint(vpIEntity* entity);
// The label ShowEntityHint looks up.
EngineString EntityHintKey(vpIEntity* entity);
