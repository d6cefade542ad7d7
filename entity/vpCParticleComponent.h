#pragma once
// A particle effect shown with the entity: one pooled particle sprite playing the
// entity's particle script.
#include <memory>

#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpISceneComponent.h"

class vpIParticleSprite;

class vpCParticleComponent : public vpISceneComponent {
  VP_COMPONENT_IDENTITY(vpCParticleComponent)
 public:
  explicit vpCParticleComponent(vpIEntity* owner);
  ~vpCParticleComponent() override;
  // Usable as "1" or "0", then the definition, each on a line.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // A fresh component.
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  // Whether the effect has a definition it can play.
  virtual bool IsUsable();

  bool usable = false;
  std::shared_ptr<vpIParticleSprite> sprite;
  EngineString definition;
};

// The scene set-up step that gives an entity its particle definition, found beside the
// scene or under "particles/".
void DefineParticle(vpIEntity* entity, const EngineString& folder);
