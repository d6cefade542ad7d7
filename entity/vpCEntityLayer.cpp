/*
 * Owns a layer's entities and keeps their list order, from which the draw order is derived. Moving
 * and reordering rotate the owning pointers, so entity addresses stay valid, but sprite layers
 * change only when RefreshDrawOrder runs.
 */
#include "entity/vpCEntityLayer.h"

#include <algorithm>

#include "entity/ComponentLookups.h"
#include "entity/vpCMinigameSparkleComponent.h"
#include "entity/vpCRandomSelectionComponent.h"
#include "entity/vpCRotateComponent.h"
#include "entity/vpISceneComponent.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpIEmptySprite.h"

vpCEntityLayer::vpCEntityLayer(uint32_t layerKey, vpCHOGEntity* firstEntity) : key(layerKey) {
  rootSprite = MakeEmptySprite();
  rootSprite->Create();
  if (firstEntity) entities.emplace_back(firstEntity);
}

vpCEntityLayer::~vpCEntityLayer() {
  // The entities go first, while the root sprite their parts hang under still exists.
  DeleteEntities();
  rootSprite.reset();
}

void vpCEntityLayer::AddEntity(vpCHOGEntity* entity) {
  if (!entity) return;
  entities.emplace_back(entity);
  // Looked up at this moment, so the component has to be on the entity before it is added.
  if (entity->GetComponent(vpCRandomSelectionComponent::StaticTypeID())) flags |= kHoldsRandomSelection;
}

std::vector<vpCHOGEntity*> vpCEntityLayer::GetEntities() const {
  std::vector<vpCHOGEntity*> copy;
  copy.reserve(entities.size());
  for (const auto& entity : entities) copy.push_back(entity.get());
  return copy;
}

int vpCEntityLayer::IndexOf(const vpCHOGEntity* entity) const {
  for (size_t i = 0; i < entities.size(); ++i)
    if (entities[i].get() == entity) return static_cast<int>(i);
  return -1;
}

void vpCEntityLayer::MoveEntityToBack(vpCHOGEntity* entity) {
  const int at = IndexOf(entity);
  // Skips an absent entity (-1) and one already first. In A B C D, moving C gives C A B D.
  if (at > 0) std::rotate(entities.begin(), entities.begin() + at, entities.begin() + at + 1);
}

void vpCEntityLayer::MoveEntityToFront(vpCHOGEntity* entity) {
  const int at = IndexOf(entity);
  if (at >= 0) std::rotate(entities.begin() + at, entities.begin() + at + 1, entities.end());
}

void vpCEntityLayer::ReorderAs(const std::vector<vpCHOGEntity*>& order) {
  // Only entities of this layer move; any the order leaves out keep their turn at the end.
  size_t next = 0;
  // Entries before next are settled. For A B C D and the order D X B, D moves first (D A B C), the
  // unknown X is passed over, and B follows: D B A C.
  for (vpCHOGEntity* wanted : order) {
    for (size_t i = next; i < entities.size(); ++i) {
      if (entities[i].get() != wanted) continue;
      std::rotate(entities.begin() + next, entities.begin() + i, entities.begin() + i + 1);
      ++next;
      break;
    }
  }
}

void vpCEntityLayer::RefreshDrawOrder() {
  int counter = 0;
  for (const auto& entity : entities) {
    // The counter runs on across entities: parts plain, plain, sparkle, plain get 0, 1, 1000, 2.
    for (const auto& [typeId, component] : entity->GetComponents()) {
      auto* part = dynamic_cast<vpISceneComponent*>(component);
      if (!part) continue;
      if (dynamic_cast<vpCMinigameSparkleComponent*>(part))
        part->SetLayer(1000);
      else
        part->SetLayer(counter++);
    }
  }
}

void vpCEntityLayer::LinkRotatePieces() {
  std::vector<vpCRotateComponent*> pieces;
  for (const auto& entity : entities) {
    vpCRotateComponent* piece = nullptr;
    if (GetComponent(entity.get(), piece) && piece) pieces.push_back(piece);
  }
  // Three pieces link 0 to 1, 1 to 2 and 2 to 0; a single piece links to itself.
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->linkedPiece = pieces[(i + 1) % pieces.size()];
}

void vpCEntityLayer::DeleteEntities() {
  // These pointers do not own, so they are dropped before their entities are deleted.
  initialOrder.clear();
  entities.clear();
}
