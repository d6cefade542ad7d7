#pragma once
// The entry that shows its item's own picture in black, fitted into its slot; once the
// item is found a colour-up transition brings the picture's colour back. A silhouette has
// no count: one find completes it.
#include <cstdint>
#include <memory>

#include "play/vpIShoppingListEntry.h"

class vpISprite;
class vpIColour;

class vpCSilhouetteShoppingListEntry : public vpIShoppingListEntry {
 public:
  class SSilhoutteCreate : public vpIShoppingListEntry::SCreate {
   public:
    // A copy of the item's picture, black; an item without a picture gives an empty one.
    vpIShoppingListEntry* operator()(vpCHOGEntity* entity) override;
  };

  vpCSilhouetteShoppingListEntry() = default;
  explicit vpCSilhouetteShoppingListEntry(const EngineString& displayName)
      : vpIShoppingListEntry(displayName) {}

  // Hangs the picture under the slot window and fits it into the slot's size.
  void AttachToSlot(int index, vpCShoppingList* list) override;
  void Bind(vpCWindow* slot, int state) override;
  void Hide() override;
  void SetPosition(const vpPoint& position) override;
  vpPoint GetPosition() override;
  vpPoint GetScreenPosition() override;
  void SetRotation(float radians) override;
  // Takes over the other's picture in its own slot, fitted again.
  void CopyFrom(vpIShoppingListEntry* other) override;
  bool Found() override {
    done = true;
    return true;
  }
  bool IsDone() override { return done; }
  void SetLayer(int layer) override;

  // The picture's scale: the smaller of the two ratios of slot to picture, so it fills the
  // slot without changing its aspect.
  void FitToSlot();

  int32_t slotWidth = 0;
  int32_t slotHeight = 0;
  std::shared_ptr<vpISprite> sprite;
  bool done = false;
};

// The silhouette's picture takes the colour.
void ApplyEntryColour(vpCSilhouetteShoppingListEntry* entry, std::shared_ptr<vpIColour> colour);
