/*
 * Decides which entities of a scene become list items by giving them collection-list and trail
 * components. Build first strips what an earlier draw left on random items, then joins sub-scene
 * layers to the layer that leads to them, and handles each group separately. Within a group, the
 * fixed and inventory counts determine how many random text groups are drawn. The state lives in
 * the entities' components, not in the builder, so the order of these steps matters.
 */
#include "play/vpCCollectionListBuilder.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "entity/vpCBonusComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCCollectionTrailComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCRandomSelectionComponent.h"
#include "entity/vpCSubSceneComponent.h"

namespace {

// The entities of the group's layers with a component of class T, in list order.
template <class T>
std::vector<vpCHOGEntity*> Gather(const vpCCollectionListBuilder::LayerGroup& group) {
  // The return inside the visitor ends the walk over one entity's components, so an entity with
  // two matching components is listed once. The cast also accepts classes derived from T.
  std::vector<vpCHOGEntity*> found;
  for (vpCEntityLayer* layer : group) {
    if (!layer) continue;
    layer->ForEachEntity([&found](vpCHOGEntity* entity) {
      for (const auto& entry : entity->GetComponents()) {
        if (!dynamic_cast<T*>(entry.second)) continue;
        found.push_back(entity);
        return;
      }
    });
  }
  return found;
}

// Two passes: the gatherer fills outOfPlay through the pointer, then the rest are copied in their
// original order.
std::vector<vpCHOGEntity*> WithoutOutOfPlay(const std::vector<vpCHOGEntity*>& entities, uint32_t act) {
  std::vector<vpCHOGEntity*> outOfPlay;
  vpCHOGEntityActions::FncOutOfPlayEntsGather gather(&outOfPlay, act);
  for (vpCHOGEntity* entity : entities) gather(entity);
  std::vector<vpCHOGEntity*> inPlay;
  for (vpCHOGEntity* entity : entities)
    if (std::find(outOfPlay.begin(), outOfPlay.end(), entity) == outOfPlay.end()) inPlay.push_back(entity);
  return inPlay;
}

}  // namespace

vpCCollectionListBuilder::vpCCollectionListBuilder() = default;
vpCCollectionListBuilder::~vpCCollectionListBuilder() = default;

void vpCCollectionListBuilder::Build(const std::vector<vpCEntityLayer*>& layers, uint32_t act) {
  // All layers are reset before any counting, since a leftover list component on a random item
  // would make it count as fixed.
  for (vpCEntityLayer* layer : layers) ResetRandomSelection(layer);
  const int length = static_cast<int>(vpNGlobals::shoppingListLength);
  for (const LayerGroup& group : GroupSubSceneLayers(layers)) {
    // Fixed items are counted before inventory items are added, because AddInventoryItems hands
    // out the very component that CountFixedItems looks for. With a length of 12, 3 fixed and 2
    // inventory items, 7 places are left for the draw.
    const int fixed = CountFixedItems(group, act);
    const int inventory = AddInventoryItems(group, act);
    AddRandomItems(group, act, length - inventory - fixed);
  }
}

std::vector<vpCCollectionListBuilder::LayerGroup> vpCCollectionListBuilder::GroupSubSceneLayers(
    std::vector<vpCEntityLayer*> layers) {
  std::vector<LayerGroup> groups;
  // The vector is a copy, so taken slots can be set to null. If layer 0 has sub-scene keys 2 and
  // 0, layer 2 joins its group and key 0 is skipped; when the loop reaches slot 2 it is null and
  // starts no group of its own.
  for (size_t i = 0; i < layers.size(); ++i) {
    vpCEntityLayer* layer = layers[i];
    if (!layer || !(layer->flags & vpCEntityLayer::kHoldsRandomSelection)) continue;
    LayerGroup group{layer};
    for (vpCHOGEntity* entity : Gather<vpCSubSceneComponent>({layer})) {
      auto* subScene =
          dynamic_cast<vpCSubSceneComponent*>(entity->GetComponent(vpCSubSceneComponent::StaticTypeID()));
      if (!subScene || subScene->GetKey() < 0) continue;
      const size_t k = static_cast<size_t>(subScene->GetKey());
      // A key past the layers (a broken scene) or a layer already taken joins nothing.
      if (k <= i || k >= layers.size() || !layers[k]) continue;
      layers[k]->parentKey = layer->key;
      group.push_back(layers[k]);
      layers[k] = nullptr;
    }
    groups.push_back(group);
  }
  return groups;
}

void vpCCollectionListBuilder::ResetRandomSelection(vpCEntityLayer* layer) {
  if (!layer) return;
  layer->ForEachEntity([](vpCHOGEntity* entity) {
    // Only entities with both components are stripped; a fixed item without a random-selection
    // component keeps its place in the list.
    if (!entity->GetComponent(vpCRandomSelectionComponent::StaticTypeID())) return;
    if (!entity->GetComponent(vpCCollectionListComponent::StaticTypeID())) return;
    entity->RemoveComponent(vpCCollectionListComponent::StaticTypeID());
    entity->RemoveComponent(vpCCollectionTrailComponent::StaticTypeID());
  });
}

std::vector<vpCCollectionListBuilder::TextGroup> vpCCollectionListBuilder::GroupByDisplayText(
    const std::vector<vpCHOGEntity*>& entities, uint32_t act) {
  std::vector<TextGroup> groups;
  vpCHOGEntityActions::FncDisplayTextGroup group(&groups);
  for (vpCHOGEntity* entity : WithoutOutOfPlay(entities, act)) group(entity);
  return groups;
}

int vpCCollectionListBuilder::CountFixedItems(const LayerGroup& group, uint32_t act) {
  std::vector<vpCHOGEntity*> listed;
  // Bonus items do not use up a place, and several entities with the same display text use only
  // one.
  for (vpCHOGEntity* entity : Gather<vpCCollectionListComponent>(group))
    if (!entity->GetComponent(vpCBonusComponent::StaticTypeID())) listed.push_back(entity);
  return static_cast<int>(GroupByDisplayText(listed, act).size());
}

int vpCCollectionListBuilder::AddInventoryItems(const LayerGroup& group, uint32_t act) {
  const std::vector<vpCHOGEntity*> items = WithoutOutOfPlay(Gather<vpCInventoryComponent>(group), act);
  for (vpCHOGEntity* entity : items) MakeListItem(entity);
  return static_cast<int>(items.size());
}

void vpCCollectionListBuilder::AddRandomItems(const LayerGroup& group, uint32_t act, int count) {
  std::vector<TextGroup> groups = GroupByDisplayText(Gather<vpCRandomSelectionComponent>(group), act);
  // Shuffles the text groups in place, so that taking the first ones below is a random choice.
  for (size_t i = 1; i < groups.size(); ++i) {
    const size_t j = RandomNumber(static_cast<uint32_t>(i + 1));
    std::swap(groups[i], groups[j]);
  }
  // The count can be negative: 12 places less 10 fixed and 3 inventory items is -1, which would
  // become a huge number in the cast to size_t.
  if (count <= 0) return;
  const size_t taken = std::min(static_cast<size_t>(count), groups.size());
  // Every entity of a drawn group becomes a list item, so copies sharing a text stay together.
  // With 7 places and 5 groups, all 5 are taken.
  for (size_t g = 0; g < taken; ++g)
    for (vpCHOGEntity* entity : groups[g].entities) MakeListItem(entity);
}

void vpCCollectionListBuilder::MakeListItem(vpCHOGEntity* entity) {
  if (!entity) return;
  for (uint32_t typeId :
       {vpCCollectionListComponent::StaticTypeID(), vpCCollectionTrailComponent::StaticTypeID()}) {
    // A component already present is kept as it is; only a newly added one is initialised.
    if (entity->GetComponent(typeId)) continue;
    if (vpIComponent* part = entity->AddComponent(typeId)) part->Init();
  }
}
