#pragma once
// What a found item does for two seconds: it grows and fades where it was found while a
// particle trail flies from it to its entry in the shopping list, whose copy is counted
// when the trail arrives. The heads-up display makes one per collected item, updates it
// every frame and deletes it once it has finished.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/EngineString.h"
#include "entity/vpCCollectionTrailComponent.h"

class vpCHOGEntity;
class vpCShoppingList;
class vpIColour;

class vpCCollectedEntity {
 public:
  // Counts the entry of the display text when the trail arrives.
  class FncCollectionCompleteAction : public vpCCollectionTrailComponent::FncCollectionAction {
   public:
    FncCollectionCompleteAction(vpCShoppingList* targetList, const EngineString& text)
        : list(targetList), displayText(text) {}
    void operator()() override;

    vpCShoppingList* list;
    EngineString displayText;
  };

  // The list may be null (an item no list takes). Shows the item's picture and starts.
  vpCCollectedEntity(vpCShoppingList* list, vpCHOGEntity* entity);
  vpCCollectedEntity(const vpCCollectedEntity&) = delete;
  vpCCollectedEntity& operator=(const vpCCollectedEntity&) = delete;

  // True once the time is up.
  virtual bool Update(uint32_t elapsedMs);
  virtual ~vpCCollectedEntity();
  // Full colour and scale 1 again.
  virtual void Finish();
  virtual void Start();
  virtual void Tick(uint32_t elapsedMs);

  // The item's picture and its animation are hidden.
  void HideEntity();

  vpCHOGEntity* entity;   // borrowed
  vpCShoppingList* list;  // borrowed, may be null
  uint32_t elapsed = 0;
  bool started = false;
  std::vector<std::pair<uint32_t, float>> fadeTrack;
  std::vector<std::pair<uint32_t, float>> scaleTrack;
  std::shared_ptr<vpIColour> colour;
  uint32_t duration = 2000;
  // A listed item with no trail to fly (none, or one already flying) counts its entry
  // when the fade ends instead, so every find reaches its list.
  bool countsWhenFaded = false;
};
