#pragma once
// A texture that shows decoded video frames. It keeps the frame as 4:2:0 planes and hands
// them to the renderer as a YUV texture (SDL's BT.601 conversion), so no pixel is
// converted on the CPU; a renderer without YUV textures gets ARGB words from the integer
// conversion instead. The texture has no ARGB pixels of its own: Lock gives nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/TTexture.h"
#include "engine/TYuvBuffer.h"

class TVideoTexture : public TTexture {
 public:
  // A black frame of the given size (at least 1 x 1).
  static std::shared_ptr<TVideoTexture> Create(int width, int height);

  TVideoTexture(int width, int height);
  ~TVideoTexture() override;

  // Takes the top-left width x height pixels of a decoded frame (the planes are copied, so
  // the decoder may reuse its buffer at once).
  void SetFrame(const TYuvBuffer& frame, int pixelFormat);
  // The frame as it is kept: 4:2:0 planes of the texture's size.
  TYuvBuffer GetPlanes() const;
  // One pixel of the frame by the integer BT.601 conversion; 0 outside the picture.
  uint32_t GetReferencePixel(int x, int y) const;
  // Frames taken so far.
  unsigned GetFrameCount() const { return m_frames; }

  SDL_Texture* GetSDLTexture(SDL_Renderer* renderer) override;

 private:
  int m_chromaWidth = 0;
  int m_chromaHeight = 0;
  std::vector<uint8_t> m_y;
  std::vector<uint8_t> m_u;
  std::vector<uint8_t> m_v;
  unsigned m_frames = 0;
  bool m_argbDrawable = false;  // the renderer refused a YUV texture
};
