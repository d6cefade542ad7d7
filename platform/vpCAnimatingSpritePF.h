/*
 * Declares the adapter that puts an engine animated sprite behind the game's sprite interface. It
 * keeps its own position and scale because Rebuild writes the node's matrix from them. The node is
 * shared with whoever takes it from GetEngineNode.
 */
#pragma once
// The animating sprite over the engine's animated sprite. All animating sprites share
// the engine's animation clock, so pausing one pauses them all.
#include <memory>

#include "engine/EngineString.h"
#include "platform/vpIAnimatingSprite.h"

class TAnimatedSprite;

class vpCAnimatingSpritePF : public vpIAnimatingSprite {
 public:
  explicit vpCAnimatingSpritePF(const EngineString& name);
  ~vpCAnimatingSpritePF() override;

  void SetScale(float s) override;
  float GetScale() override { return m_scale; }
  unsigned GetHeight() override;
  unsigned GetWidth() override;
  void SetPosition(const vpPoint& p) override;
  vpPoint GetPosition() override;
  vpPoint GetScreenPosition() override;
  void SetColour(std::shared_ptr<vpIColour> colour) override;
  void SetVisible(bool visible) override;
  void SetLayer(int layer) override;
  void SetActive(bool active) override;
  bool IsVisible() override;
  std::shared_ptr<TSprite> GetEngineNode() const override;

  vpPoint GetCentre() override;
  bool HitTest(const vpPoint& point, unsigned threshold) override;
  bool HitTestSprite(std::shared_ptr<vpISpriteBase> other) override;
  int GetFrame() override;
  bool IsDone() override;
  bool IsLooping() override;
  void Restart() override;
  void Stop() override;
  void SetZoom(float factor, int dx, int dy) override;

  const std::shared_ptr<TAnimatedSprite>& GetAnimatedNode() const { return m_node; }

 private:
  void Rebuild();

  float m_scale = 1.0f;
  float m_position[3] = {0.0f, 0.0f, 0.0f};
  // Position at the first SetZoom, meaningful only once m_zoomBaseSaved is true. Nothing clears
  // that flag, so one base serves the sprite's whole life.
  float m_zoomBasePosition[3] = {0.0f, 0.0f, 0.0f};
  bool m_zoomBaseSaved = false;
  float m_zoomBaseScale = 1.0f;
  // Shared ownership: another holder can keep the node alive after this object, which is why the
  // destructor detaches it from its parent.
  std::shared_ptr<TAnimatedSprite> m_node;
};

std::shared_ptr<vpCAnimatingSpritePF> MakeAnimatingSprite(const EngineString& name);
