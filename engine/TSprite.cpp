#include "engine/TSprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/TRenderer.h"
#include "engine/TTexture.h"

std::shared_ptr<TSprite> TSprite::Create() { return std::make_shared<TSprite>(); }

std::shared_ptr<TSprite> TSprite::Create(int layer, std::shared_ptr<TTexture> texture) {
  auto sprite = std::make_shared<TSprite>();
  sprite->m_layer = layer;
  sprite->SetTexture(std::move(texture));
  return sprite;
}

TSprite::~TSprite() {
  for (auto& child : m_children) child->m_parent = nullptr;
}

void TSprite::SetTexture(std::shared_ptr<TTexture> texture) { m_texture = std::move(texture); }

void TSprite::SetLayer(int layer, int) {
  if (layer == m_layer) return;
  m_layer = layer;
  if (m_parent) m_parent->m_childrenSorted = false;
}

void TSprite::AddChild(const std::shared_ptr<TSprite>& child, int) {
  if (!child || child.get() == this) return;
  std::shared_ptr<TSprite> keep = child;  // the old parent may hold the last reference
  if (child->m_parent) child->m_parent->RemoveChild(child.get());
  static uint64_t attachCount = 0;
  child->m_attachOrder = ++attachCount;
  if (!m_children.empty() && m_children.back()->m_layer > child->m_layer) m_childrenSorted = false;
  m_children.push_back(keep);
  child->m_parent = this;
}

void TSprite::RemoveChild(const std::shared_ptr<TSprite>& child) { RemoveChild(child.get()); }

void TSprite::RemoveChild(TSprite* child) {
  if (!child) return;
  auto it =
      std::find_if(m_children.begin(), m_children.end(), [child](const auto& c) { return c.get() == child; });
  if (it == m_children.end()) return;
  std::shared_ptr<TSprite> keep = *it;  // the child is released after its link is cleared
  m_children.erase(it);
  child->m_parent = nullptr;
}

void TSprite::DetachFromParent() {
  if (m_parent) m_parent->RemoveChild(this);
}

void TSprite::SortChildren() {
  std::sort(m_children.begin(), m_children.end(), [](const auto& a, const auto& b) {
    return a->m_layer != b->m_layer ? a->m_layer < b->m_layer : a->m_attachOrder < b->m_attachOrder;
  });
  m_childrenSorted = true;
}

TMat3 TSprite::GetWorldMatrix() const {
  TMat3 world = m_matrix;
  for (const TSprite* p = m_parent; p; p = p->m_parent) world *= p->m_matrix;
  return world;
}

void TSprite::Draw(const TDrawState& outer) {
  if (!m_visible) return;
  if (!m_childrenSorted) SortChildren();
  TDrawState inner;
  inner.matrix = m_matrix * outer.matrix;
  inner.color = outer.color;
  inner.alpha = outer.alpha;
  inner.depth = outer.depth;
  size_t i = 0;
  // A child's draw must not change this list (nothing here attaches or detaches).
  for (; i < m_children.size() && m_children[i]->m_layer < 0; ++i) m_children[i]->Draw(inner);
  DrawSelf(inner.matrix, inner.color, inner.alpha);
  for (; i < m_children.size(); ++i) m_children[i]->Draw(inner);
}

void TSprite::DrawSelf(const TMat3& world, const TColor& color, float alpha) {
  if (!m_texture) return;
  DrawTexture(m_texture.get(), (m_flags & kUseSourceRect) ? &m_sourceRect : nullptr, world, m_tint * color,
              m_alpha * alpha, m_drawMode);
}

void TSprite::DrawTexture(TTexture* texture, const TRect* source, const TMat3& world, const TColor& color,
                          float alpha, int drawMode) {
  TRenderer* renderer = TRenderer::Get();
  if (!texture || !renderer || renderer->IsDiscarding()) return;
  SDL_Renderer* sdl = renderer->GetSDLRenderer();
  SDL_Texture* drawable = texture->GetSDLTexture(sdl);
  if (!drawable) return;

  auto channel = [](float v) { return Uint8(v <= 0.0f ? 0 : v >= 1.0f ? 255 : int(v * 255.0f + 0.5f)); };
  const Uint8 a = channel(alpha);
  if (a == 0) return;
  TTexture::DrawState& state = texture->GetDrawState();
  const Uint8 r = channel(color.r), g = channel(color.g), b = channel(color.b);
  if (r != state.r || g != state.g || b != state.b) {
    SDL_SetTextureColorMod(drawable, r, g, b);
    state.r = r, state.g = g, state.b = b;
  }
  if (a != state.a) {
    SDL_SetTextureAlphaMod(drawable, a);
    state.a = a;
  }
  const int blend = drawMode == kDrawAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (blend != state.blend) {
    SDL_SetTextureBlendMode(drawable, SDL_BlendMode(blend));
    state.blend = blend;
  }

  SDL_Rect src{0, 0, texture->GetWidth(), texture->GetHeight()};
  if (source)
    src = SDL_Rect{source->left, source->top, source->right - source->left, source->bottom - source->top};
  if (src.w <= 0 || src.h <= 0) return;

  const float m00 = world[0].x, m01 = world[0].y, m10 = world[1].x, m11 = world[1].y;
  const float tx = world[2].x, ty = world[2].y;
  renderer->CountDraw();
  if (m01 == 0.0f && m10 == 0.0f && m00 > 0.0f && m11 > 0.0f) {
    const float w = float(src.w) * m00, h = float(src.h) * m11;
    SDL_FRect dst{tx - w * 0.5f, ty - h * 0.5f, w, h};
    SDL_RenderCopyF(sdl, drawable, &src, &dst);
    return;
  }
  // Turned, mirrored or skewed: two textured triangles with the exact corners, so any
  // affine matrix draws right and a page cell never picks up its neighbours.
  const float tw = float(texture->GetWidth()), th = float(texture->GetHeight());
  const float hw = float(src.w) * 0.5f, hh = float(src.h) * 0.5f;
  const float u0 = float(src.x) / tw, v0 = float(src.y) / th;
  const float u1 = float(src.x + src.w) / tw, v1 = float(src.y + src.h) / th;
  const SDL_Color tint{r, g, b, a};
  auto corner = [&](float x, float y, float u, float v) {
    return SDL_Vertex{SDL_FPoint{x * m00 + y * m10 + tx, x * m01 + y * m11 + ty}, tint, SDL_FPoint{u, v}};
  };
  const SDL_Vertex quad[4] = {corner(-hw, -hh, u0, v0), corner(hw, -hh, u1, v0), corner(hw, hh, u1, v1),
                              corner(-hw, hh, u0, v1)};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl, drawable, quad, 4, kIndices, 6);
}
