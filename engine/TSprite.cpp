#include "engine/TSprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/TDrawItem.h"
#include "engine/TDrawList.h"
#include "engine/TPoolAllocator.h"
#include "engine/TRenderer.h"
#include "engine/TTexture.h"

// Nodes come from a pool: a tree's nodes, made together, lie together for the frame's walk.
std::shared_ptr<TSprite> TSprite::Create() {
  auto sprite = std::allocate_shared<TSprite>(TPoolAllocator<TSprite>());
  sprite->m_plain = true;
  return sprite;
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
  m_hasChildren = true;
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
  m_hasChildren = !m_children.empty();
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

bool IsTranslation(const TMat3& m) {
  return m[0].x == 1.0f && m[0].y == 0.0f && m[1].x == 0.0f && m[1].y == 1.0f && m[0].z == 0.0f &&
         m[1].z == 0.0f && m[2].z == 1.0f;
}

// The same, and white, for the leaves the walk makes quickly: compared as bits in a few
// instructions (1.0 has one pattern; a -0 in place of a 0 fails and takes the longer way,
// which draws the same).
bool IsExactTranslation(const TMat3& m) {
  static constexpr float kHead[6] = {1, 0, 0, 0, 1, 0};
  static_assert(sizeof(TMat3) == 9 * sizeof(float), "a matrix is its nine numbers");
  return std::memcmp(&m, kHead, sizeof kHead) == 0 && m[2].z == 1.0f;
}

bool IsWhite(const TColor& color) {
  static constexpr float kWhite[3] = {1, 1, 1};
  return std::memcmp(&color, kWhite, sizeof kWhite) == 0;
}

// White at full opacity: most pictures, drawn without modulation.
bool IsWhiteOpaque(const TColor& color, float alpha) { return alpha == 1.0f && IsWhite(color); }

// This node's world matrix from its parent's. Most nodes are plain translations: the parent's
// matrix moved by them, the same numbers as the full product without its cost.
TMat3 ChildMatrix(const TMat3& m, const TMat3& o) {
  if (IsTranslation(m)) {
    const float x = m[2].x, y = m[2].y;
    return TMat3(o[0], o[1],
                 TVec3(x * o[0].x + y * o[1].x + o[2].x, x * o[0].y + y * o[1].y + o[2].y,
                       x * o[0].z + y * o[1].z + o[2].z));
  }
  return m * o;
}

// How many children ahead of the one drawn a node's walk fetches.
constexpr size_t kFetchAhead = 8;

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

// A picture turned or skewed: SDL's turned copy for quarter turns and flips, else two textured
// triangles with the exact corners, so any affine matrix draws right and a page cell never
// picks up its neighbours. Kept apart from the plain copy, the common case, to keep that short.
[[gnu::noinline]] void SubmitTurned(TRenderer* renderer, TDrawItem& item, const TMat3& world,
                                    int textureWidth, int textureHeight) {
  const SDL_Rect& src = item.source;
  const float m00 = world[0].x, m01 = world[0].y, m10 = world[1].x, m11 = world[1].y;
  const float tx = world[2].x, ty = world[2].y;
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

// A picture's source rectangle, the whole picture unless one is given.
struct Source {
  int x, y, w, h;
  bool whole;
};

inline Source SourceOf(const TTexture& texture, const TRect* rect) {
  const int width = texture.GetWidth(), height = texture.GetHeight();
  if (!rect) return Source{0, 0, width, height, true};
  const int x = rect->left, y = rect->top, w = rect->right - rect->left, h = rect->bottom - rect->top;
  return Source{x, y, w, h, x == 0 && y == 0 && w == width && h == height};
}

// An opaque picture at full opacity replaces what lies beneath: no blending needed.
inline SDL_BlendMode BlendOf(bool additive, bool replaces) {
  return additive ? SDL_BLENDMODE_ADD : replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// A copy's item, a picture of the width and height given centred on (x, y). Filled field by
// field, in place where it can be: built whole and copied it costs a stall on every picture.
inline void FillCopy(TDrawItem& item, TTexture* texture, SDL_Texture* drawable, const Source& source, float x,
                     float y, float w, float h, SDL_Color modulation, SDL_BlendMode blend) {
  item.texture = texture;
  item.drawable = drawable;
  item.source = SDL_Rect{source.x, source.y, source.w, source.h};
  item.target = SDL_FRect{x - w * 0.5f, y - h * 0.5f, w, h};
  item.modulation = modulation;
  item.blend = blend;
  item.whole = source.whole;
}

}  // namespace

void TSprite::DrawTexture(TTexture* texture, const TRect* source, const TMat3& world, const TColor& color,
                          float alpha, int drawMode) {
  TRenderer* renderer = TRenderer::Get();
  if (!texture || !renderer || renderer->IsDiscarding()) return;
  // White at full opacity, most pictures, needs no conversion (the same channels as below).
  SDL_Color modulation{255, 255, 255, 255};
  if (!IsWhiteOpaque(color, alpha)) {
    modulation.a = Channel(alpha);
    if (modulation.a == 0) return;
    modulation.r = Channel(color.r), modulation.g = Channel(color.g), modulation.b = Channel(color.b);
  }
  SDL_Texture* drawable = texture->GetDrawable(renderer->GetSDLRenderer());
  if (!drawable) return;

  const bool additive = drawMode == kDrawAdditive;
  const bool replaces = !additive && modulation.a == 255 && texture->IsOpaque();
  const Source src = SourceOf(*texture, source);
  if (src.w <= 0 || src.h <= 0) return;

  TDrawItem item;
  const float m00 = world[0].x, m01 = world[0].y, m10 = world[1].x, m11 = world[1].y;
  if (m01 == 0.0f && m10 == 0.0f && m00 > 0.0f && m11 > 0.0f) {
    const float w = float(src.w) * m00, h = float(src.h) * m11;
    // Made in place in the frame's list while it is recorded; else drawn at once.
    TDrawList* list = renderer->GetRecordingList();
    TDrawItem& copy = list ? list->AddInPlace(replaces) : item;
    FillCopy(copy, texture, drawable, src, world[2].x, world[2].y, w, h, modulation,
             BlendOf(additive, replaces));
    if (list) return;
    item.opaque = replaces;
    renderer->Submit(item);
    return;
  }
  item.texture = texture;
  item.drawable = drawable;
  item.modulation = modulation;
  item.blend = BlendOf(additive, replaces);
  item.source = SDL_Rect{src.x, src.y, src.w, src.h};
  item.whole = src.whole;
  SubmitTurned(renderer, item, world, texture->GetWidth(), texture->GetHeight());
}

void TSprite::DrawPlainLeaf(const TDrawState& outer) {
  if (m_texture) TSprite::DrawSelf(ChildMatrix(m_matrix, outer.matrix), outer.color, outer.alpha);
}

[[gnu::always_inline]] inline bool TSprite::DrawQuickLeaf(const TMat3& parent, TDrawList& list,
                                                          SDL_Renderer* sdl) {
  TTexture* texture = m_texture.get();
  if (!texture || !IsExactTranslation(m_matrix) || !IsWhiteOpaque(m_tint, m_alpha)) return false;
  // From here what DrawTexture does with this world matrix and white, in the same order.
  SDL_Texture* drawable = texture->GetDrawable(sdl);
  if (!drawable) return true;
  const bool additive = m_drawMode == kDrawAdditive;
  const bool replaces = !additive && texture->IsOpaque();
  const Source src = SourceOf(*texture, (m_flags & kUseSourceRect) ? &m_sourceRect : nullptr);
  if (src.w <= 0 || src.h <= 0) return true;
  // ChildMatrix's translation, and the parent's scales.
  const TMat3& o = parent;
  const float x = m_matrix[2].x, y = m_matrix[2].y;
  const float tx = x * o[0].x + y * o[1].x + o[2].x, ty = x * o[0].y + y * o[1].y + o[2].y;
  FillCopy(list.AddInPlace(replaces), texture, drawable, src, tx, ty, float(src.w) * o[0].x,
           float(src.h) * o[1].y, SDL_Color{255, 255, 255, 255}, BlendOf(additive, replaces));
  return true;
}

void TSprite::Draw(const TDrawState& outer) {
  if (!m_visible) return;
  if (m_children.empty()) {
    // A leaf (most nodes): only its own picture.
    if (m_plain)
      DrawPlainLeaf(outer);
    else
      DrawSelf(ChildMatrix(m_matrix, outer.matrix), outer.color, outer.alpha);
    return;
  }
  if (!m_childrenSorted) SortChildren();
  const TDrawState inner{ChildMatrix(m_matrix, outer.matrix), outer.color, outer.alpha, outer.depth};
  // Most children are plain leaves moved by a translation; when this node's world matrix
  // neither turns nor mirrors and its colour is white at full opacity, they are made quickly.
  const TMat3& o = inner.matrix;
  const bool quick = o[0].y == 0.0f && o[1].x == 0.0f && o[0].x > 0.0f && o[1].y > 0.0f &&
                     IsWhiteOpaque(inner.color, inner.alpha);
  // The frame's list while it is recorded, and the SDL renderer, for the quick leaves; looked
  // up again after anything else is drawn, which might change them.
  TDrawList* list = nullptr;
  SDL_Renderer* sdl = nullptr;
  const auto lookUp = [&] {
    TRenderer* renderer = TRenderer::Get();
    list = quick && renderer ? renderer->GetRecordingList() : nullptr;
    sdl = renderer ? renderer->GetSDLRenderer() : nullptr;
  };
  lookUp();
  const size_t count = m_children.size();
  const std::shared_ptr<TSprite>* children = m_children.data();
  // A child's draw must not change this list (nothing here attaches or detaches). A big
  // tree's nodes do not all fit the cache: the ones a few places ahead are fetched meanwhile,
  // every line from the first field a leaf reads to its last (a node starts anywhere in a
  // line). The fetches stay in this loop: GCC drops a helper that only fetches as dead code.
  bool selfDrawn = false;
  for (size_t i = 0; i < count; ++i) {
    if (i + kFetchAhead < count) {
      const TSprite* next = children[i + kFetchAhead].get();
      const char* first = reinterpret_cast<const char*>(&next->m_visible);
      const char* last = reinterpret_cast<const char*>(&next->m_sourceRect + 1) - 1;
      __builtin_prefetch(first);
      __builtin_prefetch(first + (last - first) / 2);
      __builtin_prefetch(last);
    }
    TSprite* child = children[i].get();
    if (!selfDrawn && child->m_layer >= 0) {
      DrawSelf(inner.matrix, inner.color, inner.alpha);
      selfDrawn = true;
      lookUp();
    }
    // A plain leaf is drawn here without the two virtual calls.
    if (child->m_plain && !child->m_hasChildren) {
      if (child->m_visible && !(list && child->DrawQuickLeaf(o, *list, sdl))) {
        child->DrawPlainLeaf(inner);
        lookUp();
      }
    } else {
      child->Draw(inner);
      lookUp();
    }
  }
  if (!selfDrawn) DrawSelf(inner.matrix, inner.color, inner.alpha);
}

void TSprite::DrawSelf(const TMat3& world, const TColor& color, float alpha) {
  if (!m_texture) return;
  DrawTexture(m_texture.get(), (m_flags & kUseSourceRect) ? &m_sourceRect : nullptr, world, m_tint * color,
              m_alpha * alpha, m_drawMode);
}
