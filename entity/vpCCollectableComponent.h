#pragma once
// Scene objects the player collects by clicking them: the collected state and the collect
// click, which may first let a collect animation play, hides the picture unless the entity
// is to remain, opens its web page and starts its conversation. The subclasses react to
// the collect in OnCollected.
#include "entity/ComponentIdentity.h"
#include "entity/vpIMouseOverComponent.h"

class vpCCollectableComponent : public vpIMouseOverComponent {
  VP_COMPONENT_IDENTITY(vpCCollectableComponent)
 public:
  explicit vpCCollectableComponent(vpIEntity* owner);
  ~vpCCollectableComponent() override;
  // "1" or "0" on a line.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // The collect click.
  bool OnClick() override;
  // A fresh component for the new owner: not collected.
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool CanBeHit(const vpPoint& point) override;

  virtual void OnCollected();
  virtual void OnUncollected();

  // False when collected already or while the collect animation has yet to play.
  bool Collect();
  // Puts the entity back; the collect animation plays again at the next collect.
  void Uncollect();
  // Whether the collect waits for the collect animation, which this starts.
  bool IsCollectBlocked();
  // The same test for any entity with a click animation (a mini-game piece's click asks it).
  static bool IsCollectBlocked(vpIEntity* entity);

  bool IsCollected() const { return m_collected; }
  void SetCollected(bool value) { m_collected = value; }

 protected:
  bool m_collected = false;
};
