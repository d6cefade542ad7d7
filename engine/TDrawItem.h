#pragma once
// One picture of a frame's draw list (TDrawList): what to draw, where, with which
// modulation and blend. Engine-private: it speaks SDL.
#include <SDL.h>

#include <cstdint>

class TTexture;

struct TDrawItem {
  enum Kind : uint8_t {
    kCopy,      // SDL_RenderCopyF of the source rectangle to the target rectangle
    kCopyEx,    // the same turned by quarter turns and flipped
    kGeometry,  // textured triangles (vertices and indices kept by the list)
  };
  // The texture whose drawable this is; its last-set modulation and blend are kept on it.
  // It lives at least until the list has run (the sprites that drew it hold it).
  TTexture* texture = nullptr;
  SDL_Texture* drawable = nullptr;
  SDL_Rect source{0, 0, 0, 0};
  SDL_FRect target{0, 0, 0, 0};
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;
  int indexCount = 0;
  SDL_Color modulation{255, 255, 255, 255};
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  float angle = 0.0f;  // degrees clockwise, kCopyEx
  Kind kind = kCopy;
  int8_t scaleMode = -1;  // an SDL_ScaleMode to give the texture first; -1 leaves it
  // Every pixel of the target rectangle is replaced (an opaque picture drawn without
  // blending, unturned).
  bool opaque = false;
  // The source rectangle is the whole texture (SDL is then given none).
  bool whole = false;
};
