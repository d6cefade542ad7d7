#include "engine/TSprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/TDrawItem.h"
#include "engine/TPoolAllocator.h"
#include "engine/TRenderer.h"
#include "engine/TTexture.h"

// Nodes come from a pool: a tree's nodes, made together, lie together for the frame's walk.
std::shared_ptr<TSprite> TSprite::Create() {
  return std::allocate_shared<TSprite>(TPoolAllocator<TSprite>());
}

std::shared_ptr<TSprite> TSprite::Create(int layer, std::shared_ptr<TTexture> texture) {
  auto sprite = Create();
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

namespace {

// This node's world matrix from its parent's. Most nodes are plain translations: the parent's
// matrix moved by them, the same numbers as the full product without its cost.
TMat3 ChildMatrix(const TMat3& m, const TMat3& o) {
  if (m[0].x == 1.0f && m[0].y == 0.0f && m[1].x == 0.0f && m[1].y == 1.0f && m[0].z == 0.0f &&
      m[1].z == 0.0f && m[2].z == 1.0f) {
    const float x = m[2].x, y = m[2].y;
    return TMat3(o[0], o[1],
                 TVec3(x * o[0].x + y * o[1].x + o[2].x, x * o[0].y + y * o[1].y + o[2].y,
                       x * o[0].z + y * o[1].z + o[2].z));
  }
  return m * o;
}

// How many children ahead of the one drawn a node's walk fetches.
constexpr size_t kFetchAhead = 4;

}  // namespace

void TSprite::Draw(const TDrawState& outer) {
  if (!m_visible) return;
  if (m_children.empty()) {
    // A leaf (most nodes): only its own picture.
    DrawSelf(ChildMatrix(m_matrix, outer.matrix), outer.color, outer.alpha);
    return;
  }
  if (!m_childrenSorted) SortChildren();
  const TDrawState inner{ChildMatrix(m_matrix, outer.matrix), outer.color, outer.alpha, outer.depth};
  const size_t count = m_children.size();
  size_t i = 0;
  // A child's draw must not change this list (nothing here attaches or detaches). A big
  // tree's nodes do not all fit the cache: the ones a few places ahead are fetched meanwhile.
  const auto fetchAhead = [this, count](size_t at) {
    if (at + kFetchAhead < count) {
      const char* next = reinterpret_cast<const char*>(m_children[at + kFetchAhead].get());
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
    }
  };
  for (; i < count && m_children[i]->m_layer < 0; ++i) {
    fetchAhead(i);
    m_children[i]->Draw(inner);
  }
  DrawSelf(inner.matrix, inner.color, inner.alpha);
  for (; i < count; ++i) {
    fetchAhead(i);
    m_children[i]->Draw(inner);
  }
}

void TSprite::DrawSelf(const TMat3& world, const TColor& color, float alpha) {
  if (!m_texture) return;
  DrawTexture(m_texture.get(), (m_flags & kUseSourceRect) ? &m_sourceRect : nullptr, world, m_tint * color,
              m_alpha * alpha, m_drawMode);
}

namespace {

Uint8 Channel(float v) { return Uint8(v <= 0.0f ? 0 : v >= 1.0f ? 255 : int(v * 255.0f + 0.5f)); }

// A quarter turn (0, 90, 180 or 270 degrees clockwise) and flips with positive scales that
// make the matrix's 2 x 2 part, when it is one; turns come from sines and cosines, so what is
// left of a zero may be a rounding error.
struct QuarterTurn {
  int quarters = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  float scaleX = 1.0f, scaleY = 1.0f;
};

bool AsQuarterTurn(float m00, float m01, float m10, float m11, QuarterTurn& out) {
  const float size =
      std::max(std::max(std::fabs(m00), std::fabs(m01)), std::max(std::fabs(m10), std::fabs(m11)));
  if (!(size > 0.0f) || !std::isfinite(size)) return false;
  const float zero = size * 1e-6f;
  auto flips = [](bool x, bool y) {
    return SDL_RendererFlip((x ? SDL_FLIP_HORIZONTAL : 0) | (y ? SDL_FLIP_VERTICAL : 0));
  };
  if (std::fabs(m01) <= zero && std::fabs(m10) <= zero && std::fabs(m00) > zero && std::fabs(m11) > zero) {
    // diag(a, b): both negative is a half turn, one negative a flip of that axis.
    const bool half = m00 < 0.0f && m11 < 0.0f;
    out.quarters = half ? 2 : 0;
    out.flip = half ? SDL_FLIP_NONE : flips(m00 < 0.0f, m11 < 0.0f);
    out.scaleX = std::fabs(m00);
    out.scaleY = std::fabs(m11);
    return true;
  }
  if (std::fabs(m00) <= zero && std::fabs(m11) <= zero && std::fabs(m01) > zero && std::fabs(m10) > zero) {
    // A quarter turn clockwise maps x to (0, a) and y to (-b, 0); three quarters x to (0, -a)
    // and y to (b, 0). Other signs flip the picture first.
    const bool three = m01 < 0.0f && m10 > 0.0f;
    out.quarters = three ? 3 : 1;
    out.flip = three ? SDL_FLIP_NONE : flips(m01<0.0f, m10> 0.0f);
    out.scaleX = std::fabs(m01);
    out.scaleY = std::fabs(m10);
    return true;
  }
  return false;
}

}  // namespace

void TSprite::DrawTexture(TTexture* texture, const TRect* source, const TMat3& world, const TColor& color,
                          float alpha, int drawMode) {
  TRenderer* renderer = TRenderer::Get();
  if (!texture || !renderer || renderer->IsDiscarding()) return;
  const Uint8 a = Channel(alpha);
  if (a == 0) return;
  SDL_Renderer* sdl = renderer->GetSDLRenderer();
  SDL_Texture* drawable = texture->GetSDLTexture(sdl);
  if (!drawable) return;

  TDrawItem item;
  item.texture = texture;
  item.drawable = drawable;
  item.modulation = SDL_Color{Channel(color.r), Channel(color.g), Channel(color.b), a};
  // An opaque picture at full opacity replaces what lies beneath: no blending needed.
  const bool additive = drawMode == kDrawAdditive;
  const bool replaces = !additive && a == 255 && texture->IsOpaque();
  item.blend = additive ? SDL_BLENDMODE_ADD : replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;

  const int textureWidth = texture->GetWidth(), textureHeight = texture->GetHeight();
  item.source = SDL_Rect{0, 0, textureWidth, textureHeight};
  item.whole = true;
  if (source) {
    item.source =
        SDL_Rect{source->left, source->top, source->right - source->left, source->bottom - source->top};
    item.whole = item.source.x == 0 && item.source.y == 0 && item.source.w == textureWidth &&
                 item.source.h == textureHeight;
  }
  const SDL_Rect& src = item.source;
  if (src.w <= 0 || src.h <= 0) return;

  const float m00 = world[0].x, m01 = world[0].y, m10 = world[1].x, m11 = world[1].y;
  const float tx = world[2].x, ty = world[2].y;
  if (m01 == 0.0f && m10 == 0.0f && m00 > 0.0f && m11 > 0.0f) {
    const float w = float(src.w) * m00, h = float(src.h) * m11;
    item.kind = TDrawItem::kCopy;
    item.target = SDL_FRect{tx - w * 0.5f, ty - h * 0.5f, w, h};
    item.opaque = replaces;
    renderer->Submit(item);
    return;
  }
  QuarterTurn turn;
  if (!renderer->GetQuarterTurnsAsTriangles() && AsQuarterTurn(m00, m01, m10, m11, turn)) {
    // The unturned rectangle about the same centre; SDL turns it about its centre.
    const float w = float(src.w) * turn.scaleX, h = float(src.h) * turn.scaleY;
    item.kind = TDrawItem::kCopyEx;
    item.target = SDL_FRect{tx - w * 0.5f, ty - h * 0.5f, w, h};
    item.angle = 90.0f * float(turn.quarters);
    item.flip = turn.flip;
    renderer->Submit(item);
    return;
  }
  // Turned by another angle, or skewed: two textured triangles with the exact corners, so
  // any affine matrix draws right and a page cell never picks up its neighbours.
  const float tw = float(textureWidth), th = float(textureHeight);
  const float hw = float(src.w) * 0.5f, hh = float(src.h) * 0.5f;
  const float u0 = float(src.x) / tw, v0 = float(src.y) / th;
  const float u1 = float(src.x + src.w) / tw, v1 = float(src.y + src.h) / th;
  const SDL_Color tint = item.modulation;
  auto corner = [&](float x, float y, float u, float v) {
    return SDL_Vertex{SDL_FPoint{x * m00 + y * m10 + tx, x * m01 + y * m11 + ty}, tint, SDL_FPoint{u, v}};
  };
  const SDL_Vertex quad[4] = {corner(-hw, -hh, u0, v0), corner(hw, -hh, u1, v0), corner(hw, hh, u1, v1),
                              corner(-hw, hh, u0, v1)};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  renderer->SubmitGeometry(item, quad, 4, kIndices, 6);
}
