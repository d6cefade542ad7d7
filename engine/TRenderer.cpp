#include "engine/TRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/EngineLog.h"

namespace {
TRenderer* gRenderer = nullptr;
unsigned gGeneration = 0;
}  // namespace

unsigned TRenderer::GetGeneration() { return gGeneration; }

bool TRenderer::Create(SDL_Window* window, bool headless, int width, int height) {
  Destroy();
  if (width <= 0) width = 800;
  if (height <= 0) height = 600;
  auto* renderer = new TRenderer();
  renderer->mWindow = window;
  renderer->mHeadless = headless || window == nullptr;
  renderer->mWidth = width;
  renderer->mHeight = height;
  // Every frame is drawn into a target picture of the logical size: headless it is the
  // off-screen surface; in a window it is then scaled onto the window when shown, so the
  // game's sizes stay exact whatever the window's real size, and a screenshot reads the
  // whole last frame. A change of display mode replaces only that picture.
  if (renderer->mHeadless) {
    renderer->mBaseSurface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (renderer->mBaseSurface) renderer->mRenderer = SDL_CreateSoftwareRenderer(renderer->mBaseSurface);
    if (!renderer->mRenderer || !renderer->MakeTarget()) {
      EngineLog::Write(std::string("renderer: cannot make the off-screen renderer: ") + SDL_GetError());
      delete renderer;
      return false;
    }
  } else {
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC;
    renderer->mRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | flags);
    if (!renderer->mRenderer)
      renderer->mRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | flags);
    if (!renderer->mRenderer) {
      EngineLog::Write(std::string("renderer: cannot make a renderer for the window: ") + SDL_GetError());
      delete renderer;
      return false;
    }
    // Pointer positions from SDL come in logical pixels through the logical size.
    SDL_RenderSetLogicalSize(renderer->mRenderer, width, height);
    if (!renderer->MakeTarget()) {
      EngineLog::Write(std::string("renderer: cannot make the frame picture: ") + SDL_GetError());
      delete renderer;
      return false;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer->mRenderer, SDL_BLENDMODE_BLEND);
  ++gGeneration;
  gRenderer = renderer;
  return true;
}

TRenderer* TRenderer::Get() { return gRenderer; }

void TRenderer::Destroy() {
  if (gRenderer) ++gGeneration;
  delete gRenderer;
  gRenderer = nullptr;
}

TRenderer::~TRenderer() {
  if (mTarget) SDL_DestroyTexture(mTarget);
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  if (mBaseSurface) SDL_FreeSurface(mBaseSurface);
}

bool TRenderer::MakeTarget() {
  if (mTarget) {
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_DestroyTexture(mTarget);
  }
  mTarget = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, mWidth, mHeight);
  if (!mTarget) return false;
  SDL_SetTextureBlendMode(mTarget, SDL_BLENDMODE_NONE);
  if (mHeadless) return SDL_SetRenderTarget(mRenderer, mTarget) == 0;
  SDL_SetTextureScaleMode(mTarget, SDL_ScaleModeLinear);
  return true;
}

void TRenderer::BeginDraw() {
  mDrawCount = 0;
  if (SDL_GetRenderTarget(mRenderer) != mTarget) SDL_SetRenderTarget(mRenderer, mTarget);
  SDL_RenderSetClipRect(mRenderer, nullptr);
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  SDL_RenderClear(mRenderer);
  ApplyClip();
}

void TRenderer::Begin2d() { SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND); }

void TRenderer::End2d() {}

void TRenderer::ApplyClip() {
  if (mClipped) {
    SDL_Rect rect{mClip[0], mClip[1], mClip[2], mClip[3]};
    SDL_RenderSetClipRect(mRenderer, &rect);
  } else {
    SDL_RenderSetClipRect(mRenderer, nullptr);
  }
}

void TRenderer::FinishFrame(int) {
  if (mHeadless) return;
  // Show the frame picture scaled into the window's logical area (letterboxed).
  SDL_SetRenderTarget(mRenderer, nullptr);
  SDL_RenderSetLogicalSize(mRenderer, mWidth, mHeight);  // follows a window the system resized
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  SDL_RenderClear(mRenderer);
  SDL_RenderCopy(mRenderer, mTarget, nullptr, nullptr);
  SDL_RenderPresent(mRenderer);
  // The window stays the target between frames, so SDL maps pointer events through the
  // window's logical size; BeginDraw takes the frame picture again.
}

void TRenderer::SetLogicalSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (width == mWidth && height == mHeight) return;
  mWidth = width;
  mHeight = height;
  mClipped = false;
  if (!mHeadless) {
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_RenderSetLogicalSize(mRenderer, width, height);
  }
  if (!MakeTarget())
    EngineLog::Write(std::string("renderer: cannot resize the frame picture: ") + SDL_GetError());
}

void TRenderer::FollowWindowSize() {
  if (mHeadless) return;
  SDL_Texture* before = SDL_GetRenderTarget(mRenderer);
  if (before) SDL_SetRenderTarget(mRenderer, nullptr);
  SDL_RenderSetLogicalSize(mRenderer, mWidth, mHeight);
  if (before) SDL_SetRenderTarget(mRenderer, before);
}

void TRenderer::SetViewport(int x, int y, int width, int height) {
  // The rectangle is in the window's pixels; the scene is drawn at the logical size, so
  // convert it (the window shows the logical screen letterboxed) and clip only when it
  // leaves part of the logical screen out.
  float lx0 = float(x), ly0 = float(y), lx1 = float(x + width), ly1 = float(y + height);
  int ow = mWidth, oh = mHeight;
  if (!mHeadless && mWindow) SDL_GetWindowSize(mWindow, &ow, &oh);
  if (ow > 0 && oh > 0 && (ow != mWidth || oh != mHeight)) {
    const float scale = std::min(float(ow) / float(mWidth), float(oh) / float(mHeight));
    const float offX = (float(ow) - float(mWidth) * scale) * 0.5f,
                offY = (float(oh) - float(mHeight) * scale) * 0.5f;
    lx0 = (lx0 - offX) / scale, lx1 = (lx1 - offX) / scale;
    ly0 = (ly0 - offY) / scale, ly1 = (ly1 - offY) / scale;
  }
  SDL_Rect rect{int(lx0), int(ly0), int(lx1 - lx0 + 0.5f), int(ly1 - ly0 + 0.5f)};
  SDL_Rect screen{0, 0, mWidth, mHeight};
  SDL_Rect clip;
  if (!SDL_IntersectRect(&rect, &screen, &clip)) clip = SDL_Rect{0, 0, 0, 0};
  mClipped = !SDL_RectEquals(&clip, &screen);
  mClip[0] = clip.x, mClip[1] = clip.y, mClip[2] = clip.w, mClip[3] = clip.h;
  ApplyClip();
}

void TRenderer::ResetViewport() {
  mClipped = false;
  ApplyClip();
}

void TRenderer::Clear(float r, float g, float b, float a) {
  auto channel = [](float v) { return Uint8(v <= 0 ? 0 : v >= 1 ? 255 : int(v * 255.0f + 0.5f)); };
  SDL_SetRenderDrawColor(mRenderer, channel(r), channel(g), channel(b), channel(a));
  SDL_RenderClear(mRenderer);
}

bool TRenderer::SaveScreenshot(const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, mWidth, mHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    EngineLog::Write("renderer: cannot save the screenshot '" + path + "': " + SDL_GetError());
    return false;
  }
  // The frame picture holds the last frame drawn, at the logical size.
  SDL_Texture* before = SDL_GetRenderTarget(mRenderer);
  if (before != mTarget) SDL_SetRenderTarget(mRenderer, mTarget);
  SDL_RenderSetClipRect(mRenderer, nullptr);
  bool ok =
      SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  ApplyClip();
  if (before != mTarget) SDL_SetRenderTarget(mRenderer, before);
  if (ok) {
    // Screens are opaque; keep the saved picture so.
    for (int y = 0; y < shot->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
      for (int x = 0; x < shot->w; ++x) row[x] |= 0xff000000u;
    }
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) EngineLog::Write("renderer: cannot save the screenshot '" + path + "': " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}
