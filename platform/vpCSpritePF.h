/*
 * Adds picture handling to the placement done by vpCPlacedSpritePF. The base owns the node and
 * builds its matrix, while this class supplies the texture, the source rectangle and the pixel
 * tests. Load or create a picture before sizing, colouring or showing a movie, since those calls
 * need the texture or the node.
 */
#pragma once
// The image sprite over an engine sprite node and a texture from the texture cache.
#include <memory>

#include "platform/vpCPlacedSpritePF.h"
#include "platform/vpISprite.h"

class TTexture;
class vpCTexturePF;

class vpCSpritePF : public vpCPlacedSpritePF<vpISprite> {
 public:
  vpCSpritePF() = default;
  ~vpCSpritePF() override;

  unsigned GetHeight() override;
  unsigned GetWidth() override;
  void SetColour(std::shared_ptr<vpIColour> colour) override;

  void SetScaleX(float value) override;
  void SetScaleY(float value) override;
  void ShowMovie(std::shared_ptr<vpIMovie> movie) override;
  void CopyFrom(std::shared_ptr<vpISprite> other) override;
  void SetDrawModeFlag(bool normal) override;
  void SetSourceRect(int x, int y, int w, int h) override;
  void FillFromRGBA(const uint8_t* rgba) override;
  void SetHeight(int h) override;
  void SetWidth(int w) override;
  float GetWorldScale() override;
  void LoadHitMask(const EngineString& name) override;
  void ChangeImage(const EngineString& name) override;
  void CreateBlank(int width, int height, int unused) override;
  void LoadImage(const EngineString& name, bool makeMask) override;
  bool HitTestPixel(const vpPoint& point, int threshold) override;

  // Shows an engine texture stretched to this sprite's blank texture (a movie frame).
  void ShowFrameTexture(const std::shared_ptr<TTexture>& frame);
  const std::shared_ptr<vpCTexturePF>& GetTexture() const { return m_texture; }
  float GetRotation() const { return m_rotation; }

 private:
  // Call it after m_texture or m_node has been replaced; it does nothing while either is null.
  void ApplySourceRect();
  static std::shared_ptr<vpCTexturePF> FetchTexture(const EngineString& name, bool makeMask);

  // Shared with copies made by CopyFrom. It is null before the first load and after a failed
  // fetch, and the size is then 0.
  std::shared_ptr<vpCTexturePF> m_texture;
};

std::shared_ptr<vpCSpritePF> MakeSprite();
