// The collection trail: a pooled effect flown along a hook path from the entity's picture
// to a target, its completion action run once when the flight ends, and none when the
// trail is destroyed with the scene.
#include <gtest/gtest.h>

#include <memory>

#include "EntityTestSupport.h"
#include "core/vpDeleteAndClear.h"
#include "effects/vpCParticleSpritePool.h"
#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "engine/TSprite.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCCollectionTrailComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpIEntity.h"
#include "gui/vpCHookPath.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpIParticleSprite.h"

namespace {

// Steps collection trails through time by hand and compares position, state and action count with
// a reference path and with the lists of the sprite pool. In the flight tests the item's picture
// marks the start point, the trail is attached to the fixture's layer, StartEffect gives it a
// sprite, BuildPath gives it a route and an action, and repeated Update calls carry it along. The
// action is handed over with new and counts through a pointer, so the counter must outlive the
// trail. The sprite pool is a global that the fixture deletes after each test.
struct CountingCompletion : vpCCollectionTrailComponent::FncCollectionAction {
  explicit CountingCompletion(int* counter) : runs(counter) {}
  void operator()() override { ++*runs; }
  int* runs;
};

class CollectionTrailTest : public EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    TPlatform::SetVirtualClock(true);
    m_layer->Create();
  }
  void TearDown() override {
    m_layer.reset();
    // The tests check the exact sizes of the pool's lists, so sprites from one test must not be
    // carried into the next.
    DeleteAndClear(vpNGlobals::particleSpritePool);
    TPlatform::ClearTasks();
    TPlatform::SetVirtualClock(false);
    EntityTest::TearDown();
  }
  // A found item with its picture at (100, 50) in the layer.
  std::unique_ptr<vpIEntity> Item() {
    std::unique_ptr<vpIEntity> entity(vpNGlobals::entityFactory->CreateEntity("HDN-coin"));
    vpCSpriteComponent* picture = nullptr;
    GetComponent(entity.get(), picture);
    picture->SetSprite(MakeSprite());
    picture->GetSprite()->CreateBlank(4, 4, 0);
    picture->SetPosition(vpPoint(100, 50));
    picture->AttachTo(m_layer);
    return entity;
  }
  static vpCCollectionTrailComponent* Trail(vpIEntity* entity) {
    // Starts as null because GetComponent leaves the pointer alone when the type is missing; the
    // caller's null check then catches an entity without a trail.
    vpCCollectionTrailComponent* trail = nullptr;
    GetComponent(entity, trail);
    return trail;
  }
  vpCParticleSpritePool& Pool() { return *vpCParticleSpritePool::GetInstance(); }

  std::shared_ptr<vpCEmptySpritePF> m_layer = MakeEmptySprite();
};

}  // namespace

TEST_F(CollectionTrailTest, ATrailFliesItsPathToTheTargetAndCompletesOnce) {
  std::unique_ptr<vpIEntity> coin = Item();
  vpCCollectionTrailComponent* trail = Trail(coin.get());
  ASSERT_NE(trail, nullptr);
  trail->AttachTo(m_layer);
  trail->StartEffect("particles/collectTrail.lua");
  ASSERT_NE(trail->sprite, nullptr);
  EXPECT_EQ(trail->state, vpCCollectionTrailComponent::kFlying);
  EXPECT_EQ(trail->sprite->GetPosition(), vpPoint(100, 50));
  EXPECT_EQ(trail->sprite->parent, m_layer.get());
  EXPECT_TRUE(trail->IsVisible());

  int runs = 0;
  trail->BuildPath(vpPoint(400, 300), 600, new CountingCompletion(&runs));
  ASSERT_NE(trail->path, nullptr);
  // The same flight, followed beside it.
  vpCHookPath expected(TVec2(100, 50), TVec2(400, 300), 600.0f, 50.0f, 10.0f);
  // Runs 37 steps, from 16 to 592 ms, so the flight is still 8 ms short of its 600 ms when the
  // loop ends.
  for (int ms = 16; ms < 600; ms += 16) {
    trail->Update(16);
    const TVec2 p = expected.Advance(16);
    // The path yields floats while the sprite sits on whole pixels, so the expected point is cut
    // to integers in the same way.
    ASSERT_EQ(trail->sprite->GetPosition(), vpPoint(int32_t(p.x), int32_t(p.y))) << ms << " ms";
  }
  // Finishing clears trail->sprite, so this copy keeps the sprite at hand for the checks on its
  // parent and its place in the pool.
  const std::shared_ptr<vpIParticleSprite> flown = trail->sprite;
  EXPECT_EQ(runs, 0);
  // The 38th step brings the time to 608 ms, past the 600 ms duration, and so ends the flight.
  trail->Update(16);
  EXPECT_EQ(trail->state, vpCCollectionTrailComponent::kFinished);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(trail->sprite, nullptr);
  EXPECT_EQ(flown->parent, nullptr);
  ASSERT_EQ(Pool().freeList.size(), 1u);
  EXPECT_EQ(Pool().freeList.front().sprite, flown) << "back in the pool";
  for (int i = 0; i < 5; ++i) trail->Update(16);
  EXPECT_EQ(runs, 1);

  // The next flight takes the same sprite back.
  trail->StartEffect("particles/collectTrail.lua");
  EXPECT_EQ(trail->sprite, flown);
  // Started again without finishing: the sprite already held has to be returned first, or the
  // in-use list would grow to 2.
  trail->StartEffect("particles/collectTrail.lua");
  EXPECT_EQ(Pool().inUseList.size(), 1u) << "a sprite held before goes back, not astray";
}

TEST_F(CollectionTrailTest, AnEffectThatEndsFirstFinishesTheFlightAtOnce) {
  std::unique_ptr<vpIEntity> coin = Item();
  vpCCollectionTrailComponent* trail = Trail(coin.get());
  trail->AttachTo(m_layer);
  trail->StartEffect("particles/sparkleRing.lua");  // a ring that is over in about 0.55 s
  int runs = 0;
  // At 10000 ms the path cannot run out within the loop, whose 40 steps of 48 ms cover 1920 ms, so
  // only the end of the effect can complete the flight.
  trail->BuildPath(vpPoint(400, 300), 10000, new CountingCompletion(&runs));
  // Stopping as soon as the action has run also protects the body, which uses trail->sprite, a
  // pointer that is cleared on finishing.
  for (int i = 0; i < 40 && runs == 0; ++i) {
    m_layer->GetEngineNode()->Draw(TDrawState());
    TPlatform::AdvanceVirtualClock(48);
    trail->sprite->Update(48);  // the shared effect task, once
    trail->Update(48);
  }
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(trail->state, vpCCollectionTrailComponent::kFinished);
  EXPECT_LT(trail->elapsedMs, 2000u);
}

TEST_F(CollectionTrailTest, ATrailDestroyedWithTheSceneRunsNoActionAndGivesItsSpriteBack) {
  int runs = 0;
  for (bool flying : {true, false}) {
    std::unique_ptr<vpIEntity> coin = Item();
    vpCCollectionTrailComponent* trail = Trail(coin.get());
    trail->AttachTo(m_layer);
    if (flying) {
      trail->StartEffect("particles/collectTrail.lua");
      trail->Update(16);
    }
    trail->BuildPath(vpPoint(0, 0), 500, new CountingCompletion(&runs));
    // Destroys the entity together with its trail while the action is still pending. The counter
    // spans both rounds, so a run in either one would show.
    coin.reset();
    EXPECT_EQ(runs, 0) << (flying ? "in flight" : "idle");
  }
  EXPECT_TRUE(Pool().inUseList.empty());
  // Only the flying round took a sprite, so exactly one is expected back.
  EXPECT_EQ(Pool().freeList.size(), 1u);
  EXPECT_TRUE(m_layer->children.empty());
}

TEST_F(CollectionTrailTest, WithoutAPictureThePathAndDurationStayButTheActionIsTaken) {
  // With no owner there is no picture to give a start point, so BuildPath makes no path and the
  // duration stays 0.
  vpCCollectionTrailComponent trail(nullptr);
  int first = 0, second = 0;
  trail.BuildPath(vpPoint(10, 10), 700, new CountingCompletion(&first));
  EXPECT_EQ(trail.path, nullptr);
  EXPECT_EQ(trail.durationMs, 0u);
  // The second action replaces the first, which is dropped without being run; that is why first
  // ends at 0 and second at 1.
  trail.BuildPath(vpPoint(10, 10), 700, new CountingCompletion(&second));
  trail.StartEffect("particles/collectTrail.lua");
  trail.Update(16);
  EXPECT_EQ(trail.state, vpCCollectionTrailComponent::kFinished) << "no time to fly: over at once";
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}
