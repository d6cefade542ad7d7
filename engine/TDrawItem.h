#pragma once
// One picture of a frame's draw list (TDrawList): what to draw, where, with which
// modulation and blend. Engine-private: it speaks SDL.
#include <SDL.h>

#include <cstdint>

class TTexture;

struct alignas(64) TDrawItem {
  enum Kind : uint8_t {
    kCopy,      // SDL_RenderCopyF of the source rectangle to the target rectangle
    kCopyEx,    // the same turned by quarter turns and flipped
    kGeometry,  // textured triangles (vertices and indices kept by the list)
  };
  // The texture whose drawable this is; its last-set modulation and blend are kept on it.
  // It lives at least until the list has run (the sprites that drew it hold it).
  TTexture* texture = nullptr;
  SDL_Texture* drawable = nullptr;
  // A copy's rectangles, or a geometry item's share of the list's vertices and indices: an
  // item fits one cache line, as the list is walked once to record and once to run.
  union {
    struct {
      SDL_Rect source;
      SDL_FRect target;
    };
    struct {
      int firstVertex;
      int vertexCount;
      int firstIndex;
      int indexCount;
    };
  };
  SDL_Color modulation{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  float angle = 0.0f;            // degrees clockwise, kCopyEx
  uint8_t flip = SDL_FLIP_NONE;  // SDL_RendererFlip bits, kCopyEx
  Kind kind = kCopy;
  int8_t scaleMode = -1;  // an SDL_ScaleMode to give the texture first; -1 leaves it
  // Every pixel of the target rectangle is replaced (an opaque picture drawn without
  // blending, unturned).
  bool opaque : 1 = false;
  // The source rectangle is the whole texture (SDL is then given none).
  bool whole : 1 = false;

  TDrawItem() : source{0, 0, 0, 0}, target{0, 0, 0, 0} {}
};

static_assert(sizeof(TDrawItem) == 64, "a draw item is one cache line");
