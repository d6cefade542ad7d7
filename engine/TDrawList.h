#pragma once
// The pictures of a frame as the renderer puts them on the screen, in drawing order: what
// the sprites and effects drew, recorded while the frame is walked and run at its end. A
// picture that covers the whole screen with opaque pixels hides everything recorded before
// it, so the run starts there. Engine-private: it speaks SDL.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/TDrawItem.h"

class TDrawList {
 public:
  using Item = TDrawItem;

  void Clear();
  bool IsEmpty() const { return m_items.empty(); }
  size_t GetSize() const { return m_items.size(); }
  const std::vector<Item>& GetItems() const { return m_items; }
  const std::vector<SDL_Vertex>& GetVertices() const { return m_vertices; }
  const std::vector<int>& GetIndices() const { return m_indices; }

  void Add(const Item& item) {
    if (item.opaque) m_opaque.push_back(m_items.size());
    m_items.push_back(item);
  }
  // A new item at the end, filled in place by the caller (no copy of a whole item); opaque
  // as the item's flag will be.
  [[gnu::always_inline]] Item& AddInPlace(bool opaque) {
    // A big frame's list is out of the cache when it is made again: the places a few items
    // ahead are fetched meanwhile.
    if (m_items.size() + kWriteAhead < m_items.capacity())
      __builtin_prefetch(m_items.data() + m_items.size() + kWriteAhead, 1);
    if (opaque) m_opaque.push_back(m_items.size());
    Item& item = m_items.emplace_back();
    item.opaque = opaque;
    return item;
  }
  // A geometry item; the indices count from the first of the given vertices.
  void AddGeometry(Item item, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount);
  // Appends items [first, end) of another list, with their vertices.
  void Append(const TDrawList& other, size_t first);

  // The first item that shows inside the area: the last one that covers it opaquely, or 0.
  size_t FirstVisible(const SDL_Rect& area) const;
  // Puts items [first, end) on the renderer's target, giving each texture the item's
  // modulation and blend where its last-set ones differ.
  void Run(SDL_Renderer* renderer, size_t first) const;
  // Puts one item on the renderer's target; a geometry item's vertices and indices are given
  // (its first vertex and index are not looked at).
  static void RunItem(SDL_Renderer* renderer, const Item& item, const SDL_Vertex* vertices = nullptr,
                      const int* indices = nullptr);

  // Whether the item's target rectangle, as the renderer fills it, contains the area.
  static bool Covers(const Item& item, const SDL_Rect& area);

 private:
  static constexpr size_t kWriteAhead = 8;
  std::vector<Item> m_items;
  std::vector<size_t> m_opaque;  // the opaque items' places, the only ones that can cover
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
};
