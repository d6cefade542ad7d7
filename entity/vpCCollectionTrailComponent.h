#pragma once
// The trail a thing leaves when it flies from its place to a target (a found item to its
// entry in the list): a pooled particle effect moved along a hook path, then a completion
// action once the flight is over.
#include <cstdint>
#include <memory>

#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpISceneComponent.h"

class vpIParticleSprite;
class vpIPath;

class vpCCollectionTrailComponent : public vpISceneComponent {
  VP_COMPONENT_IDENTITY(vpCCollectionTrailComponent)
 public:
  // What happens when a flight ends.
  class FncCollectionAction {
   public:
    virtual ~FncCollectionAction() = default;
    virtual void operator()() = 0;
  };
  enum State : int32_t { kIdle = 0, kFlying = 1, kFinished = 2 };

  explicit vpCCollectionTrailComponent(vpIEntity* owner);
  // A flight cut short by the scene's end runs no completion action: what it would
  // complete is going too.
  ~vpCCollectionTrailComponent() override;
  void Update(uint32_t elapsedMs) override;
  // A fresh trail.
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  void SetLayer(int layer) override;
  bool IsVisible() override;
  void SetVisible(bool visible) override;
  // Keeps the parent; a sprite held joins it at once, later ones when they start.
  void AttachTo(std::shared_ptr<vpISpriteBase> newParent) override;
  void Detach() override;

  // Shows the effect at the entity's picture and starts a flight (a sprite held before goes
  // back to the pool).
  void StartEffect(const EngineString& definitionFile);
  // Keeps the action (owned) and, when the entity has a picture, flies from the picture's
  // screen position to the target in the given time, hooking round the target.
  void BuildPath(const vpPoint& target, uint32_t flightMs, FncCollectionAction* action);

  std::unique_ptr<FncCollectionAction> completionAction;
  std::shared_ptr<vpIParticleSprite> sprite;
  int32_t state = kIdle;
  uint32_t elapsedMs = 0;
  uint32_t durationMs = 0;
  std::unique_ptr<vpIPath> path;
  std::shared_ptr<vpISpriteBase> parent;

 private:
  void ReturnSprite();
  void Finish();
};
