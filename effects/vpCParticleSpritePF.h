#pragma once
// The particle sprite over one effect sprite (TFxSprite), which plays a particle script.
// Its placement and its effect offset share one position field.
#include <memory>

#include "engine/EngineString.h"
#include "platform/vpIParticleSprite.h"

class TFxSprite;
class TSprite;

class vpCParticleSpritePF : public vpIParticleSprite {
 public:
  // Makes the effect sprite and loads the script (an effect that fails to load is inert).
  explicit vpCParticleSpritePF(const EngineString& scriptName);
  ~vpCParticleSpritePF() override;

  void SetScale(float s) override;
  float GetScale() override { return m_scale; }
  // The size of the effect sprite's picture; an effect sprite normally has none (0).
  unsigned GetHeight() override;
  unsigned GetWidth() override;
  void SetPosition(const vpPoint& p) override;
  vpPoint GetPosition() override;
  vpPoint GetScreenPosition() override;
  void SetColour(std::shared_ptr<vpIColour> colour) override;
  void SetVisible(bool visible) override;
  void SetLayer(int layer) override;
  // Runs the shared effect task (which measures its own time).
  void Update(int ms) override;
  bool IsVisible() override;
  std::shared_ptr<TSprite> GetEngineNode() const override;

  void SetEffectOffset(const vpPoint& offset) override;
  vpPoint GetEffectOffset() override;
  // Reloads the script after a reset; the effect stays still until it is drawn again.
  void Restart() override;
  bool IsDone() override;

  const std::shared_ptr<TFxSprite>& GetFxSprite() const { return m_node; }

 protected:
  float m_scale = 1.0f;
  float m_position[3] = {0.0f, 0.0f, 0.0f};
  std::shared_ptr<TFxSprite> m_node;
};

std::shared_ptr<vpCParticleSpritePF> MakeParticleSprite(const EngineString& scriptName);
