/*
 * Keeps a frame's pictures in drawing order and replays them through SDL. Add and AddGeometry fill
 * the list, Append merges part of another list into it, and Run sends the items to the renderer
 * from a given place on. FirstVisible can supply that place: it walks the opaque items' places
 * backwards and tests each with Covers. Copies carry their own rectangles, while geometry items
 * hold offsets into the shared vertex and index vectors.
 */
#include "engine/TDrawList.h"

#include "engine/TTexture.h"

void TDrawList::Clear() {
  m_items.clear();
  m_opaque.clear();
  m_vertices.clear();
  m_indices.clear();
}

void TDrawList::AddGeometry(Item item, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
  item.kind = Item::kGeometry;
  // These offsets share storage with the source and target rectangles, so a geometry item has
  // none. With 4 vertices already stored, the new item gets firstVertex 4, and its index 0 still
  // means that vertex, because Run passes a pointer already moved there.
  item.firstVertex = int(m_vertices.size());
  item.vertexCount = vertexCount;
  item.firstIndex = int(m_indices.size());
  item.indexCount = indexCount;
  // Geometry never enters m_opaque, so the flag is cleared to agree with it.
  item.opaque = false;
  m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
  m_indices.insert(m_indices.end(), indices, indices + indexCount);
  m_items.push_back(item);
}

void TDrawList::Append(const TDrawList& other, size_t first) {
  for (size_t i = first; i < other.m_items.size(); ++i) {
    const Item& item = other.m_items[i];
    if (item.kind == Item::kGeometry)
      AddGeometry(item, other.m_vertices.data() + item.firstVertex, item.vertexCount,
                  other.m_indices.data() + item.firstIndex, item.indexCount);
    else
      Add(item);
  }
}

bool TDrawList::Covers(const Item& item, const SDL_Rect& area) {
  if (item.kind != Item::kCopy) return false;
  const SDL_FRect& t = item.target;
  // The renderer fills whole pixels: both the exact edges and the ones it rounds to must
  // reach over the area, so a picture that falls short by a fraction never counts.
  const float right = t.x + t.w, bottom = t.y + t.h;
  // Written as a negated test so that a NaN edge also fails, before the conversions to int below.
  if (!(t.x <= float(area.x) && t.y <= float(area.y) && right >= float(area.x + area.w) &&
        bottom >= float(area.y + area.h)))
    return false;
  // For an area at x 10, 100 wide, a target at 9.5, 100.5 wide, passes the exact test but
  // truncates to 9 + 100 = 109, short of 110.
  const int x = int(t.x), y = int(t.y), w = int(t.w), h = int(t.h);
  return x <= area.x && y <= area.y && int64_t(x) + w >= int64_t(area.x) + area.w &&
         int64_t(y) + h >= int64_t(area.y) + area.h;
}

size_t TDrawList::FirstVisible(const SDL_Rect& area) const {
  for (size_t i = m_opaque.size(); i-- > 0;)
    if (Covers(m_items[m_opaque[i]], area)) return m_opaque[i];
  return 0;
}

void TDrawList::RunItem(SDL_Renderer* renderer, const Item& item, const SDL_Vertex* vertices,
                        const int* indices) {
  if (item.texture) {
    TTexture::DrawState& state = item.texture->GetDrawState();
    const SDL_Color& m = item.modulation;
    // The remembered state must change together with the SDL call, or a later item would skip a
    // change it needs.
    if (m.r != state.r || m.g != state.g || m.b != state.b) {
      SDL_SetTextureColorMod(item.drawable, m.r, m.g, m.b);
      state.r = m.r, state.g = m.g, state.b = m.b;
    }
    if (m.a != state.a) {
      SDL_SetTextureAlphaMod(item.drawable, m.a);
      state.a = m.a;
    }
    if (int(item.blend) != state.blend) {
      SDL_SetTextureBlendMode(item.drawable, item.blend);
      state.blend = int(item.blend);
    }
  }
  if (item.scaleMode >= 0) SDL_SetTextureScaleMode(item.drawable, SDL_ScaleMode(item.scaleMode));
  switch (item.kind) {
    case Item::kCopy:
      SDL_RenderCopyF(renderer, item.drawable, item.whole ? nullptr : &item.source, &item.target);
      break;
    case Item::kCopyEx:
      SDL_RenderCopyExF(renderer, item.drawable, item.whole ? nullptr : &item.source, &item.target,
                        item.angle, nullptr, SDL_RendererFlip(item.flip));
      break;
    case Item::kGeometry:
      SDL_RenderGeometry(renderer, item.drawable, vertices, item.vertexCount, indices, item.indexCount);
      break;
  }
}

void TDrawList::Run(SDL_Renderer* renderer, size_t first) const {
  // Each copy's blit pushes the list out of the cache: the items a few places ahead are
  // fetched meanwhile.
  constexpr size_t kFetchAhead = 4;
  const size_t end = m_items.size();
  for (size_t i = first; i < end; ++i) {
    if (i + kFetchAhead < end) {
      __builtin_prefetch(&m_items[i + kFetchAhead]);  // one line: items are aligned to lines
    }
    const Item& item = m_items[i];
    RunItem(renderer, item, m_vertices.data() + item.firstVertex, m_indices.data() + item.firstIndex);
  }
}
