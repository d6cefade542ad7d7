// The set-up's pairing of the jigsaw's start markers and the dots' masks: found by name, the
// same as a walk over the layer for every piece of the group, and as fast for eight times the
// pieces as eight times the time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MiniGameTestSupport.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCJigsawComponent.h"
#include "entity/vpCJoinTheDotsComponent.h"
#include "minigames/vpCMiniGameLogic.h"
#include "play/vpCEntityManager.h"
#include "tests/support/GrowthRatio.h"

namespace {

class PieceSetUpTest : public PieceTest {
 protected:
  struct Layout {
    std::vector<const char*> names;  // in layer order; a name ending in "~" lies away from home
    std::vector<size_t> hidden;      // the pictures hidden before the pairing
  };
  // The entities of the layout, each with a picture of its own; every one starts at home.
  std::vector<vpIEntity*> Build(const Layout& layout) {
    std::vector<vpIEntity*> entities;
    for (size_t i = 0; i < layout.names.size(); ++i) {
      std::string name = layout.names[i];
      const bool away = name.back() == '~';
      if (away) name.pop_back();
      vpIEntity* entity = Piece(name, vpPoint(static_cast<int>(i) * 10, 5));
      if (vpCJigsawComponent* piece = Of<vpCJigsawComponent>(entity)) piece->InitLua({});
      if (away) Place(entity, vpPoint(static_cast<int>(i) * 10 + 50, 5));
      entities.push_back(entity);
    }
    for (size_t i : layout.hidden) Of<vpCSpriteComponent>(entities[i])->GetSprite()->SetVisible(false);
    return entities;
  }
  static std::vector<vpIEntity*> Group(const std::vector<vpIEntity*>& entities) {
    std::vector<vpIEntity*> group;
    for (vpIEntity* entity : entities)
      if (Of<vpCJigsawComponent>(entity)) group.push_back(entity);
    return group;
  }
  // What the pairing left: per entity its marker's place in the layer, the place of the entity
  // whose picture it holds, whether that picture shows and where it stands.
  static std::vector<std::string> State(const std::vector<vpIEntity*>& entities,
                                        const std::vector<vpISprite*>& pictures) {
    auto indexOf = [&](const void* wanted, const auto& list) {
      for (size_t i = 0; i < list.size(); ++i)
        if (static_cast<const void*>(list[i]) == wanted) return static_cast<int>(i);
      return -1;
    };
    std::vector<std::string> state;
    for (vpIEntity* entity : entities) {
      const vpCJigsawComponent* piece = Of<vpCJigsawComponent>(entity);
      const auto& picture = Of<vpCSpriteComponent>(entity)->GetSprite();
      state.push_back(std::to_string(piece ? indexOf(piece->startMarker, entities) : -2) + " " +
                      std::to_string(indexOf(picture.get(), pictures)) + " " +
                      (picture->IsVisible() ? "shown" : "hidden") + " " +
                      std::to_string(picture->GetPosition().x));
    }
    return state;
  }
};

TEST_F(PieceSetUpTest, MarkersPairAsAWalkOverTheLayerForEveryPieceWouldPairThem) {
  const Layout layouts[] = {
      // Pieces at home swap pictures with their markers once a pass: an even group ends as it
      // began, an odd one swapped.
      {{"JIG-1", "JIG-2", "JIG-1-start", "JIG-2-start"}, {}},
      {{"JIG-1", "JIG-1-start", "JIG-2~"}, {1}},
      {{"JIG-1~", "JIG-2", "JIG-2-start", "JIG-1-start"}, {}},
      // Two pieces of one name and two markers of it: a chain of exchanges.
      {{"JIG-1", "JIG-1", "JIG-1-start", "JIG-1-start", "JIG-2", "JIG-2-start"}, {0, 3}},
      {{"JIG-1", "JIG-1", "JIG-1-start", "JIG-1-start", "JIG-2", "JIG-2-start", "JIG-9"}, {2}},
      // A marker named as another marker's piece.
      {{"JIG-1", "JIG-1-start", "JIG-1-start-start", "lamp"}, {}},
  };
  for (const Layout& layout : layouts) {
    const std::vector<vpIEntity*> walked = Build(layout);
    const std::vector<vpIEntity*> found = Build(layout);
    std::vector<vpISprite*> walkedPictures, foundPictures;
    for (vpIEntity* entity : walked)
      walkedPictures.push_back(Of<vpCSpriteComponent>(entity)->GetSprite().get());
    for (vpIEntity* entity : found)
      foundPictures.push_back(Of<vpCSpriteComponent>(entity)->GetSprite().get());
    const std::vector<vpIEntity*> walkedGroup = Group(walked);
    for (size_t pass = 0; pass < walkedGroup.size(); ++pass)
      for (vpIEntity* entity : walked) vpCJigsawComponent::PairMarkerWithGroup(entity, walkedGroup);
    const std::vector<vpIEntity*> foundGroup = Group(found);
    vpCJigsawComponent::PairMarkersWithGroup(found, foundGroup, foundGroup.size());
    EXPECT_EQ(State(found, foundPictures), State(walked, walkedPictures))
        << layout.names.size() << " entities";
  }
}

TEST_F(PieceSetUpTest, AnyNumberOfPassesIsTheWalkRepeated) {
  const Layout layout{{"JIG-1", "JIG-1", "JIG-1-start", "JIG-1-start", "JIG-2", "JIG-2-start"}, {1}};
  for (size_t passes : {0u, 1u, 2u, 3u, 7u}) {
    const std::vector<vpIEntity*> walked = Build(layout);
    const std::vector<vpIEntity*> found = Build(layout);
    std::vector<vpISprite*> walkedPictures, foundPictures;
    for (vpIEntity* entity : walked)
      walkedPictures.push_back(Of<vpCSpriteComponent>(entity)->GetSprite().get());
    for (vpIEntity* entity : found)
      foundPictures.push_back(Of<vpCSpriteComponent>(entity)->GetSprite().get());
    for (size_t pass = 0; pass < passes; ++pass)
      for (vpIEntity* entity : walked) vpCJigsawComponent::PairMarkerWithGroup(entity, Group(walked));
    vpCJigsawComponent::PairMarkersWithGroup(found, Group(found), passes);
    EXPECT_EQ(State(found, foundPictures), State(walked, walkedPictures)) << passes << " passes";
  }
}

TEST_F(PieceSetUpTest, DotsTakeTheLastMaskOfTheirNameInTheLayer) {
  std::vector<vpIEntity*> layer = {Piece("JTD-1"), Piece("MASK 1"), Piece("JTD-2"), Piece("MASK 1"),
                                   Piece("MASK 3")};
  vpIEntity* keep = Piece("lamp");
  Of<vpCJoinTheDotsComponent>(layer[2])->mask = keep;
  vpCJoinTheDotsComponent::PairWithMasks(layer, {layer[0], layer[2], layer[4]});
  EXPECT_EQ(Of<vpCJoinTheDotsComponent>(layer[0])->mask, layer[3]);
  // No mask of its name: the dot keeps what it had.
  EXPECT_EQ(Of<vpCJoinTheDotsComponent>(layer[2])->mask, keep);
}

TEST_F(PieceSetUpTest, ALargePuzzleIsSetUpInLinearTime) {
  // n jigsaw pieces (a few of them with markers) and n dots with their masks, restored.
  vpSettingsMap settings;
  std::unique_ptr<vpCEntityManager> manager;
  const double ratio = GrowthRatio(
      [&](int n) {
        manager = std::make_unique<vpCEntityManager>("scenes/p/p.txt", nullptr, &settings, nullptr, 1);
        manager->CreateSceneEntity("Background", 0, "scenes/p/split/");
        for (int i = 0; i < n; ++i) {
          const std::string piece = "JIG-r" + std::to_string(i) + "c1";
          for (const std::string& name : {piece, "JTD-" + std::to_string(i), "MASK " + std::to_string(i)}) {
            manager->CreateSceneEntity(name.c_str(), 0, "scenes/p/split/");
            manager->InitLastSceneEntity(name.c_str(), "scenes/p/split/");
          }
          if (i % 2000 == 0) manager->CreateSceneEntity((piece + "-start").c_str(), 0, "scenes/p/split/");
        }
      },
      [&](int) { manager->miniGameLogic->SetUpPieces(settings, true, manager->GetMainLayer()); });
  EXPECT_LT(ratio, kLinearGrowthOverObjects);
  const vpCEntityLayer* layer = manager->GetMainLayer();
  vpIEntity* last = layer->GetEntity(layer->GetEntityCount() - 2);  // the last dot
  ASSERT_NE(Of<vpCJoinTheDotsComponent>(last), nullptr);
  EXPECT_EQ(GetEntityName(Of<vpCJoinTheDotsComponent>(last)->mask), "MASK 7999");
}

}  // namespace
