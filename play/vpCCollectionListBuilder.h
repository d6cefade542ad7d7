#pragma once
// Chooses the scene's things to find. Fixed items come with their names; inventory items
// always count; the rest of the list is drawn at random from the random-selection items,
// so that a replay lists different things. Sub-scene layers take part in the draw of the
// layer that leads to them. Entities that show one display text count as one thing.
// The level logic makes one for each build: at a fresh start and when an act draws anew.
#include <cstdint>
#include <vector>

#include "play/vpCHOGEntityActions.h"

class vpCEntityLayer;
class vpCHOGEntity;

class vpCCollectionListBuilder {
 public:
  using LayerGroup = std::vector<vpCEntityLayer*>;
  using TextGroup = vpCHOGEntityActions::TextGroup;

  vpCCollectionListBuilder();
  virtual ~vpCCollectionListBuilder();

  // One pass: the random items lose their list parts, then per group fixed items are
  // counted, inventory items listed and random text groups drawn for the places left.
  void Build(const std::vector<vpCEntityLayer*>& layers, uint32_t act);

  // A group per layer holding random-selection items, followed by the deeper sub-scene
  // layers its sub-scene entries lead to (whose parent key becomes the layer's key).
  static std::vector<LayerGroup> GroupSubSceneLayers(std::vector<vpCEntityLayer*> layers);
  static void ResetRandomSelection(vpCEntityLayer* layer);
  static int CountFixedItems(const LayerGroup& group, uint32_t act);
  static int AddInventoryItems(const LayerGroup& group, uint32_t act);
  static void AddRandomItems(const LayerGroup& group, uint32_t act, int count);
  static std::vector<TextGroup> GroupByDisplayText(const std::vector<vpCHOGEntity*>& entities, uint32_t act);
  // Gives the entity a collection-list and a collection-trail part (those it lacks).
  static void MakeListItem(vpCHOGEntity* entity);
};
