#include "engine/TRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/EngineLog.h"
#include "engine/TDrawList.h"

namespace {
// The picture goes into a new file beside the name, renamed into place: a symbolic link
// standing under the name is replaced, never followed (its target is left alone).
bool SavePngInPlaceOf(SDL_Surface* picture, const std::string& path) {
  const std::string temporary = path + ".tmp" + std::to_string(getpid());
  ::unlink(temporary.c_str());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::FILE* file = fdopen(fd, "wb");
  SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
  if (!out) {
    if (file)
      std::fclose(file);
    else
      ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  const bool ok = IMG_SavePNG_RW(picture, out, 1) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}
}  // namespace

int TRenderer::GetMaxTextureSide() const {
  SDL_RendererInfo info;
  if (!m_renderer || SDL_GetRendererInfo(m_renderer, &info) != 0) return 0;
  if (info.max_texture_width <= 0 || info.max_texture_height <= 0) return 0;
  return std::min(info.max_texture_width, info.max_texture_height);
}

bool TRenderer::Create(SDL_Window* window, bool headless, int width, int height) {
  Destroy();
  if (width <= 0) width = 800;
  if (height <= 0) height = 600;
  auto* renderer = new TRenderer();
  renderer->m_pending = std::make_unique<TDrawList>();
  renderer->m_drawn = std::make_unique<TDrawList>();
  renderer->m_window = window;
  renderer->m_headless = headless || window == nullptr;
  renderer->m_width = width;
  renderer->m_height = height;
  // Every frame is drawn into a target picture of the logical size: headless it is the
  // off-screen surface; in a window it is then scaled onto the window when shown, so the
  // game's sizes stay exact whatever the window's real size, and a screenshot reads the
  // whole last frame. A change of display mode replaces only that picture.
  if (renderer->m_headless) {
    renderer->m_baseSurface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (renderer->m_baseSurface) renderer->m_renderer = SDL_CreateSoftwareRenderer(renderer->m_baseSurface);
    if (!renderer->m_renderer || !renderer->MakeTarget()) {
      EngineLog::Write(std::string("renderer: cannot make the off-screen renderer: ") + SDL_GetError());
      delete renderer;
      return false;
    }
  } else {
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC;
    renderer->m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | flags);
    if (!renderer->m_renderer)
      renderer->m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | flags);
    if (!renderer->m_renderer) {
      EngineLog::Write(std::string("renderer: cannot make a renderer for the window: ") + SDL_GetError());
      delete renderer;
      return false;
    }
    // Pointer positions from SDL come in logical pixels through the logical size.
    SDL_RenderSetLogicalSize(renderer->m_renderer, width, height);
    if (!renderer->MakeTarget()) {
      EngineLog::Write(std::string("renderer: cannot make the frame picture: ") + SDL_GetError());
      delete renderer;
      return false;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer->m_renderer, SDL_BLENDMODE_BLEND);
  ++s_generation;
  s_renderer = renderer;
  return true;
}

void TRenderer::Destroy() {
  if (s_renderer) ++s_generation;
  delete s_renderer;
  s_renderer = nullptr;
}

TRenderer::~TRenderer() {
  if (m_target) SDL_DestroyTexture(m_target);
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_baseSurface) SDL_FreeSurface(m_baseSurface);
}

bool TRenderer::MakeTarget() {
  if (m_target) {
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_DestroyTexture(m_target);
  }
  m_target =
      SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m_width, m_height);
  if (!m_target) return false;
  SDL_SetTextureBlendMode(m_target, SDL_BLENDMODE_NONE);
  if (m_headless) return SDL_SetRenderTarget(m_renderer, m_target) == 0;
  SDL_SetTextureScaleMode(m_target, SDL_ScaleModeLinear);
  return true;
}

void TRenderer::BeginDraw() {
  m_drawCount = 0;
  m_hiddenCount = 0;
  m_pending->Clear();  // a frame never ended is drawn over anyway
  m_drawn->Clear();
  if (SDL_GetRenderTarget(m_renderer) != m_target) SDL_SetRenderTarget(m_renderer, m_target);
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  ApplyClip();
}

void TRenderer::Begin2d() {
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  m_recording = true;
}

void TRenderer::End2d() {
  Flush();
  m_recording = false;
}

void TRenderer::GetDrawArea(int area[4]) const {
  if (m_clipped) {
    for (int i = 0; i < 4; ++i) area[i] = m_clip[i];
  } else {
    area[0] = area[1] = 0;
    area[2] = m_width;
    area[3] = m_height;
  }
}

void TRenderer::Submit(const TDrawItem& item) {
  if (m_discarding) return;
  if (m_recording) {
    m_pending->Add(item);
    return;
  }
  TDrawList::RunItem(m_renderer, item);
  ++m_drawCount;
}

void TRenderer::SubmitGeometry(const TDrawItem& item, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
  if (m_discarding) return;
  if (m_recording) {
    m_pending->AddGeometry(item, vertices, vertexCount, indices, indexCount);
    return;
  }
  TDrawItem one = item;
  one.kind = TDrawItem::kGeometry;
  one.vertexCount = vertexCount;
  one.indexCount = indexCount;
  TDrawList::RunItem(m_renderer, one, vertices, indices);
  ++m_drawCount;
}

void TRenderer::Flush() {
  if (m_pending->IsEmpty()) return;
  int area[4];
  GetDrawArea(area);
  const size_t first = m_pending->FirstVisible(SDL_Rect{area[0], area[1], area[2], area[3]});
  m_pending->Run(m_renderer, first);
  m_hiddenCount += int(first);
  m_drawCount += int(m_pending->GetSize() - first);
  if (m_keepingDrawn) m_drawn->Append(*m_pending, first);
  m_pending->Clear();
}

void TRenderer::ApplyClip() {
  if (m_clipped) {
    SDL_Rect rect{m_clip[0], m_clip[1], m_clip[2], m_clip[3]};
    SDL_RenderSetClipRect(m_renderer, &rect);
  } else {
    SDL_RenderSetClipRect(m_renderer, nullptr);
  }
}

void TRenderer::FinishFrame(int) {
  Flush();
  if (m_headless) return;
  // Show the frame picture scaled into the window's logical area (letterboxed).
  SDL_SetRenderTarget(m_renderer, nullptr);
  SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);  // follows a window the system resized
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  SDL_RenderCopy(m_renderer, m_target, nullptr, nullptr);
  SDL_RenderPresent(m_renderer);
  // The window stays the target between frames, so SDL maps pointer events through the
  // window's logical size; BeginDraw takes the frame picture again.
}

void TRenderer::SetLogicalSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (width == m_width && height == m_height) return;
  m_width = width;
  m_height = height;
  m_clipped = false;
  if (!m_headless) {
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetLogicalSize(m_renderer, width, height);
  }
  if (!MakeTarget())
    EngineLog::Write(std::string("renderer: cannot resize the frame picture: ") + SDL_GetError());
}

void TRenderer::FollowWindowSize() {
  if (m_headless) return;
  SDL_Texture* before = SDL_GetRenderTarget(m_renderer);
  if (before) SDL_SetRenderTarget(m_renderer, nullptr);
  SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
  if (before) SDL_SetRenderTarget(m_renderer, before);
}

void TRenderer::SetViewport(int x, int y, int width, int height) {
  Flush();  // what was drawn so far keeps the clip it was drawn under
  // The rectangle is in the window's pixels; the scene is drawn at the logical size, so
  // convert it (the window shows the logical screen letterboxed) and clip only when it
  // leaves part of the logical screen out.
  float lx0 = float(x), ly0 = float(y), lx1 = float(x + width), ly1 = float(y + height);
  int ow = m_width, oh = m_height;
  if (!m_headless && m_window) SDL_GetWindowSize(m_window, &ow, &oh);
  if (ow > 0 && oh > 0 && (ow != m_width || oh != m_height)) {
    const float scale = std::min(float(ow) / float(m_width), float(oh) / float(m_height));
    const float offX = (float(ow) - float(m_width) * scale) * 0.5f,
                offY = (float(oh) - float(m_height) * scale) * 0.5f;
    lx0 = (lx0 - offX) / scale, lx1 = (lx1 - offX) / scale;
    ly0 = (ly0 - offY) / scale, ly1 = (ly1 - offY) / scale;
  }
  SDL_Rect rect{int(lx0), int(ly0), int(lx1 - lx0 + 0.5f), int(ly1 - ly0 + 0.5f)};
  SDL_Rect screen{0, 0, m_width, m_height};
  SDL_Rect clip;
  if (!SDL_IntersectRect(&rect, &screen, &clip)) clip = SDL_Rect{0, 0, 0, 0};
  m_clipped = !SDL_RectEquals(&clip, &screen);
  m_clip[0] = clip.x, m_clip[1] = clip.y, m_clip[2] = clip.w, m_clip[3] = clip.h;
  ApplyClip();
}

void TRenderer::ResetViewport() {
  Flush();
  m_clipped = false;
  ApplyClip();
}

void TRenderer::Clear(float r, float g, float b, float a) {
  if (m_discarding) return;
  Flush();
  auto channel = [](float v) { return Uint8(v <= 0 ? 0 : v >= 1 ? 255 : int(v * 255.0f + 0.5f)); };
  SDL_SetRenderDrawColor(m_renderer, channel(r), channel(g), channel(b), channel(a));
  SDL_RenderClear(m_renderer);
}

bool TRenderer::SaveScreenshot(const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    EngineLog::Write("renderer: cannot save the screenshot '" + path + "': " + SDL_GetError());
    return false;
  }
  // The frame picture holds the last frame drawn, at the logical size.
  Flush();
  SDL_Texture* before = SDL_GetRenderTarget(m_renderer);
  if (before != m_target) SDL_SetRenderTarget(m_renderer, m_target);
  SDL_RenderSetClipRect(m_renderer, nullptr);
  bool ok =
      SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  ApplyClip();
  if (before != m_target) SDL_SetRenderTarget(m_renderer, before);
  if (ok) {
    // Screens are opaque; keep the saved picture so.
    for (int y = 0; y < shot->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
      for (int x = 0; x < shot->w; ++x) row[x] |= 0xff000000u;
    }
    ok = SavePngInPlaceOf(shot, path);
  }
  if (!ok) EngineLog::Write("renderer: cannot save the screenshot '" + path + "': " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}
