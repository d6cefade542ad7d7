#pragma once
// The entity's picture: the image sprite cut out of the scene, its position in the scene
// and a rotation that turns smoothly towards a target angle.
#include <memory>

#include "core/vpPoint.h"
#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpISceneComponent.h"

class vpISprite;
class vpIColour;

class vpCSpriteComponent : public vpISceneComponent {
  VP_COMPONENT_IDENTITY(vpCSpriteComponent)
 public:
  explicit vpCSpriteComponent(vpIEntity* owner);
  ~vpCSpriteComponent() override;
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  void PostLoad() override;
  void Update(uint32_t elapsedMs) override;
  // The copy gets its own sprite copied from this one and the scene position.
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  void SetLayer(int layer) override;
  bool IsVisible() override;
  void SetVisible(bool visible) override;
  void SetPosition(const vpPoint& position) override;
  vpPoint GetPosition() override;
  void AttachTo(std::shared_ptr<vpISpriteBase> parent) override;
  void Detach() override;

  // Loads the picture (and its hit mask) into a new sprite, or changes the picture of
  // the sprite it has.
  void SetImage(const EngineString& imageName, bool makeMask);
  vpPoint GetScreenPosition();
  void SetColour(std::shared_ptr<vpIColour> colour);
  // The shorter way round towards the target angle.
  void ChooseTurnDirection();

  const std::shared_ptr<vpISprite>& GetSprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<vpISprite> sprite) { m_sprite = std::move(sprite); }
  const vpPoint& GetScenePosition() const { return m_scenePosition; }
  void SetScenePosition(const vpPoint& position) { m_scenePosition = position; }
  const vpPoint& GetLoadedPosition() const { return m_loadedPosition; }

  float GetAngle() const { return m_angle; }
  void SetAngle(float angle) { m_angle = angle; }
  float GetTargetAngle() const { return m_targetAngle; }
  void SetTargetAngle(float angle) { m_targetAngle = angle; }
  float GetTurnDirection() const { return m_turnDirection; }
  float GetTurnSpeed() const { return m_turnSpeed; }
  // Radians per millisecond.
  void SetTurnSpeed(float speed) { m_turnSpeed = speed; }

 private:
  std::shared_ptr<vpISprite> m_sprite;
  vpPoint m_scenePosition;
  vpPoint m_loadedPosition;
  vpPoint m_position;
  float m_angle = 0.0f;
  float m_targetAngle = 0.0f;
  float m_turnDirection = 0.0f;
  float m_turnSpeed = 0.0f;
};

// Exchanges the pictures of two sprite components; each keeps its own visibility.
void SwapSprites(vpCSpriteComponent* a, vpCSpriteComponent* b);
// Whether the two pictures overlap pixel by pixel.
bool SpritesCollide(vpCSpriteComponent* a, vpCSpriteComponent* b);
