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
  // Gives the sprite back to the pool.
  ~vpCParticleComponent() override;
  // With a definition file that exists: takes a sprite for it from the pool (one held
  // before goes back first), places it at the entity's picture and becomes usable.
  void Init() override;
  // Usable as "1" or "0", then the definition, each on a line.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // A restored scene starts its effect again.
  void PostLoad() override;
  // A fresh component.
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  void SetLayer(int layer) override;
  bool IsVisible() override;
  void SetVisible(bool visible) override;
  // The sprite's place while the component is usable; (0, 0) otherwise.
  void SetPosition(const vpPoint& position) override;
  vpPoint GetPosition() override;
  // A usable component's sprite joins the parent (which is not kept).
  void AttachTo(std::shared_ptr<vpISpriteBase> newParent) override;
  void Detach() override;
  // Whether the effect has a definition it can play.
  virtual bool IsUsable();

  bool usable = false;
  std::shared_ptr<vpIParticleSprite> sprite;
  EngineString definition;
};

// The scene set-up step that gives an entity its particle definition, found beside the
// scene or under "particles/".
void DefineParticle(vpIEntity* entity, const EngineString& folder);
