#pragma once
// The empty sprite over an engine node without texture. Drawing the parentless top
// sprite draws the whole engine tree under it.
#include <memory>

#include "platform/vpIEmptySprite.h"

class TSprite;

class vpCEmptySpritePF : public vpIEmptySprite {
 public:
  vpCEmptySpritePF() = default;
  ~vpCEmptySpritePF() override;

  void Create() override;
  void Rotate(float delta) override;
  void SetRotation(float angle) override;
  void SetScaleXY(float x, float y) override;

  void SetScale(float s) override;
  float GetScale() override { return scaleX; }
  unsigned GetHeight() override { return 0; }
  unsigned GetWidth() override { return 0; }
  void SetPosition(const vpPoint& p) override;
  vpPoint GetPosition() override;
  vpPoint GetScreenPosition() override;
  void SetColour(std::shared_ptr<vpIColour>) override {}
  void SetVisible(bool visible) override;
  void SetLayer(int layer) override;
  void Draw() override;
  void AttachAnimatingSprite(std::shared_ptr<vpIAnimatingSprite> child) override;
  void AttachParticleSprite(std::shared_ptr<vpIParticleSprite> child) override;
  void AttachTextSprite(std::shared_ptr<vpITextSprite> child) override;
  void AttachImageSprite(std::shared_ptr<vpISprite> child) override;
  void AttachEmptySprite(std::shared_ptr<vpIEmptySprite> child) override;
  void DetachAnimatingSprite(std::shared_ptr<vpIAnimatingSprite> child) override;
  void DetachParticleSprite(std::shared_ptr<vpIParticleSprite> child) override;
  void DetachTextSprite(std::shared_ptr<vpITextSprite> child) override;
  void DetachImageSprite(std::shared_ptr<vpISprite> child) override;
  void DetachEmptySprite(std::shared_ptr<vpIEmptySprite> child) override;
  bool IsVisible() override;
  std::shared_ptr<TSprite> GetEngineNode() const override { return node; }

 private:
  void Rebuild();
  void AttachNode(const std::shared_ptr<TSprite>& child);
  void DetachNode(const std::shared_ptr<TSprite>& child);

  std::shared_ptr<TSprite> node;
  float position[3] = {0.0f, 0.0f, 1.0f};
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float rotation = 0.0f;
};

// A new empty sprite without its engine node; call Create at once.
std::shared_ptr<vpCEmptySpritePF> MakeEmptySprite();
