#pragma once
// One layer of a scene: the main scene or one of its sub-scenes. It owns its entities;
// list order is draw order (later entities are drawn over earlier ones and hit first),
// and the first entity is the layer's background. The layer's drawable parts hang under
// its root sprite.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "entity/vpCHOGEntity.h"

class vpIEmptySprite;

class vpCEntityLayer {
 public:
  // Flag bit 0: the layer holds an entity with a random-selection component.
  static constexpr uint32_t kHoldsRandomSelection = 1;

  // Takes the first entity (not tested for random selection).
  vpCEntityLayer(uint32_t layerKey, vpCHOGEntity* firstEntity);
  ~vpCEntityLayer();
  vpCEntityLayer(const vpCEntityLayer&) = delete;
  vpCEntityLayer& operator=(const vpCEntityLayer&) = delete;

  // Takes the entity and appends it.
  void AddEntity(vpCHOGEntity* entity);
  // A copy of the entity list.
  std::vector<vpCHOGEntity*> GetEntities() const;
  size_t GetEntityCount() const { return entities.size(); }
  vpCHOGEntity* GetEntity(size_t index) const {
    return index < entities.size() ? entities[index].get() : nullptr;
  }
  vpCHOGEntity* GetBackground() const { return GetEntity(0); }
  bool Contains(const vpCHOGEntity* entity) const { return IndexOf(entity) >= 0; }

  // Calls fn(entity) for every entity in list order, or from the last to the first.
  template <class Fn>
  void ForEachEntity(Fn&& fn) const {
    for (size_t i = 0; i < entities.size(); ++i) fn(entities[i].get());
  }
  template <class Fn>
  void ForEachEntityReverse(Fn&& fn) const {
    for (size_t i = entities.size(); i-- > 0;)
      if (i < entities.size()) fn(entities[i].get());
  }
  // The first non-null result of pred(entity) in list order, or null.
  template <class Pred>
  vpCHOGEntity* FindEntity(Pred&& pred) const {
    for (size_t i = 0; i < entities.size(); ++i)
      if (vpCHOGEntity* found = pred(entities[i].get())) return found;
    return nullptr;
  }
  // The same from the last entity to the first (topmost first).
  template <class Pred>
  vpCHOGEntity* FindLastEntity(Pred&& pred) const {
    for (size_t i = entities.size(); i-- > 0;)
      if (vpCHOGEntity* found = pred(entities[i].get())) return found;
    return nullptr;
  }
  // The same over the entities after the given one (it must be in the layer).
  template <class Pred>
  vpCHOGEntity* FindEntityFrom(const vpCHOGEntity* after, Pred&& pred) const {
    const int at = IndexOf(after);
    if (at < 0) return nullptr;
    for (size_t i = static_cast<size_t>(at) + 1; i < entities.size(); ++i)
      if (vpCHOGEntity* found = pred(entities[i].get())) return found;
    return nullptr;
  }

  // Takes out and deletes every entity for which pred(entity) is true; gives how many.
  template <class Pred>
  size_t DeleteEntitiesWhere(Pred&& pred) {
    const size_t before = entities.size();
    std::erase_if(entities,
                  [&pred](const std::unique_ptr<vpCHOGEntity>& entity) { return pred(entity.get()); });
    return before - entities.size();
  }

  // To the start of the list, the entries before it moving up by one.
  void MoveEntityToBack(vpCHOGEntity* entity);
  // To the end of the list, the later entries moving down by one.
  void MoveEntityToFront(vpCHOGEntity* entity);
  // Puts the entities in the given order (the same entities, as initialOrder holds them).
  void ReorderAs(const std::vector<vpCHOGEntity*>& order);
  // Draw layers in list order; sparkles at 1000 over everything.
  void RefreshDrawOrder();
  // Each rotate piece gets the next one of the layer as its linked piece, the last the first.
  void LinkRotatePieces();
  void DeleteEntities();

  // Owned; list order is draw order.
  std::vector<std::unique_ptr<vpCHOGEntity>> entities;
  // The list as it stood at scene load (not owning).
  std::vector<vpCHOGEntity*> initialOrder;
  std::shared_ptr<vpIEmptySprite> rootSprite;
  uint32_t key;
  // The layer a grouped sub-scene belongs to (set by the collection-list builder); -1 for
  // a layer of its own.
  int64_t parentKey = -1;
  uint32_t flags = 0;

 private:
  int IndexOf(const vpCHOGEntity* entity) const;
};
