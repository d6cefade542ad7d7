#pragma once
// The tutorial steps of a scene: entities with a tutorial component, shown one after the
// other, and the click filter that lets only the current step's entity be used. Owned by
// the level logic. Until the tutorials are built no step is ever active.
#include <vector>

class vpCEntityLayer;
class vpCHOGEntity;

class vpCTutorialManager {
 public:
  vpCTutorialManager();
  virtual ~vpCTutorialManager();
  vpCTutorialManager(const vpCTutorialManager&) = delete;
  vpCTutorialManager& operator=(const vpCTutorialManager&) = delete;

  // Rebuilds the steps from every layer (once per scene load).
  void GatherTutorialEntities(const std::vector<vpCEntityLayer*>& layers);
  // A layer was entered.
  void ResetForLayer(vpCEntityLayer* layer);
  void Update(int elapsedMs);
  // True when an active tutorial refuses a click on the entity.
  bool FilterClick(vpCHOGEntity* entity);
  void AfterClick();
  // Whether hovering the entity may change the cursor.
  bool AllowsEntity(vpCHOGEntity* entity);
};
