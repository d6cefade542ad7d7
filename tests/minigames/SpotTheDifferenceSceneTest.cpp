// A spot-the-difference pair in a real scene window: a click on one side finds both, and
// each shows its hit marker in the layer, where the scene draws it.
#include <gtest/gtest.h>

#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCSpotTheDiffComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpIEmptySprite.h"
#include "tests/play/SceneTestSupport.h"

namespace {

using SpotTheDifferenceSceneTest = SceneTest;

TEST_F(SpotTheDifferenceSceneTest, AClickFindsBothSidesAndTheirMarkersShowInTheLayer) {
  WriteScene("spot", "",
             {{"Background.png", 0, 0, 1024, 768},
              {"DIF-lamp1a.png", 100, 300, 60, 60},
              {"DIF-lamp1b.png", 612, 300, 60, 60}});
  LoadLevel("spot");
  ASSERT_NE(Logic(), nullptr);
  vpCEntityLayer* layer = Logic()->GetCurrentLayer();
  std::vector<vpCSpotTheDiffComponent*> sides;
  vpCSpriteComponent* first = nullptr;
  for (vpCHOGEntity* entity : layer->GetEntities()) {
    vpCSpotTheDiffComponent* side = nullptr;
    if (!GetComponent(entity, side) || !side) continue;
    sides.push_back(side);
    if (!first) GetComponent(entity, first);
  }
  ASSERT_EQ(sides.size(), 2u);
  ASSERT_NE(first, nullptr);
  Logic()->HandleClick(first->GetScreenPosition());
  for (vpCSpotTheDiffComponent* side : sides) {
    EXPECT_TRUE(side->found);
    ASSERT_TRUE(side->hitMarker);
    EXPECT_EQ(side->hitMarker->parent, layer->rootSprite.get());
  }
}

}  // namespace
