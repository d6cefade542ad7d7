#pragma once
// The empty sprite over an engine node without texture. Drawing the parentless top
// sprite draws the whole engine tree under it.
#include <memory>

#include "platform/vpCPlacedSpritePF.h"
#include "platform/vpIEmptySprite.h"

class vpCEmptySpritePF : public vpCPlacedSpritePF<vpIEmptySprite> {
 public:
  vpCEmptySpritePF() = default;

  void Create() override;
  void SetScaleXY(float x, float y) override;

  unsigned GetHeight() override { return 0; }
  unsigned GetWidth() override { return 0; }
  void SetColour(std::shared_ptr<vpIColour>) override {}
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

 private:
  void AttachNode(const std::shared_ptr<TSprite>& child);
  void DetachNode(const std::shared_ptr<TSprite>& child);
};

// A new empty sprite without its engine node; call Create at once.
std::shared_ptr<vpCEmptySpritePF> MakeEmptySprite();
