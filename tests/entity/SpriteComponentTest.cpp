// Sprite components: turning towards a target angle, the position lines, clones, and the
// save text of whole entities.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "engine/TClock.h"
#include "engine/TFile.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntityRecord.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCNameComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpIEntity.h"
#include "entity/vpIMouseOverComponent.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpISprite.h"

namespace {

// Covers sprite components from single objects without an owner up to whole entities that are
// saved, restored and cloned. MakeSceneEntity supplies factory-made entities for the record and
// clone tests, and MakeSquare supplies a picture with known opaque pixels for the hit tests. A
// restore follows a fixed path: components are loaded from the text, pictures are attached, and
// the post-load step finishes the work. The asset root and the clock source are set through static
// calls and so outlast the test that sets them.
constexpr float kTwoPi = 6.2831855f;

// A scene entity as the scene set-up leaves it on a fresh start.
vpIEntity* MakeSceneEntity(const std::string& sceneName, const vpPoint& position) {
  // The caller owns the entity and has to delete it.
  vpIEntity* entity = vpNGlobals::entityFactory->CreateEntity(sceneName.c_str());
  ApplyEntityNameMarkers(entity, sceneName.c_str());
  vpCAttributeComponent* attributes = nullptr;
  GetComponent(entity, attributes);
  // These two attributes are not among those the name markers define. They are added here and so
  // appear in the saved text expected further down.
  attributes->AddBool("picked", false);
  attributes->AddString("folder", "scenes/demo/");
  vpCSpriteComponent* sprite = nullptr;
  GetComponent(entity, sprite);
  // The picture has to be there before a save: a component without one writes "0,0" whatever
  // position it was given.
  sprite->SetSprite(MakeSprite());
  sprite->SetScenePosition(position);
  sprite->SetPosition(position);
  return entity;
}

}  // namespace

TEST(SpriteComponentTurnTest, TurnsTheShortWayAndSnapsToTheTarget) {
  // From 0.1 to 6.2 the short way is down through 0.
  vpCSpriteComponent turning(nullptr);
  turning.SetAngle(0.1f);
  turning.SetTargetAngle(6.2f);
  // One full turn takes 1000 units of time, so an update of 10 moves about 0.063. From 0.1 the
  // angle goes to about 0.037, then past 0 to about 6.257, and the third step would pass 6.2 and
  // is cut to it.
  turning.SetTurnSpeed(kTwoPi / 1000.0f);
  // The direction is chosen once from the present angle and target, so both must be set before
  // this call. Going up would be a turn of 6.1 and going down only about 0.18, hence -1.
  turning.ChooseTurnDirection();
  EXPECT_EQ(turning.GetTurnDirection(), -1.0f);
  turning.Update(10);
  EXPECT_LT(turning.GetAngle(), 0.1f);
  turning.Update(10);
  EXPECT_GT(turning.GetAngle(), 6.2f);  // wrapped past 0
  turning.Update(10);
  EXPECT_EQ(turning.GetAngle(), 6.2f);  // exactly, no overshoot
  turning.Update(10);
  EXPECT_EQ(turning.GetAngle(), 6.2f);

  struct Row {
    float angle, target, speed;
    uint32_t elapsed;
    float direction, after;
  };
  // In the third row from the end the short way from about 6.03 to 1.0 is up, and one step of 0.25
  // lands on 2 pi exactly, which must become 0 and not stay 2 pi. Equal angles still give a
  // direction, -1, but no movement.
  const Row rows[] = {
      {1.0f, 1.2f, 0.01f, 100, 1.0f, 1.2f},   // a step beyond the target snaps to it
      {1.0f, 1.2f, 0.001f, 100, 1.0f, 1.1f},  // a smaller one moves by the step
      {1.2f, 1.0f, 0.001f, 100, -1.0f, 1.1f},
      {kTwoPi - 0.25f, 1.0f, 0.25f, 1, 1.0f, 0.0f},  // reaching exactly 2 pi wraps to 0
      {6.0f, 0.5f, 0.001f, 100, 1.0f, 6.1f},         // up through 2 pi
      {2.0f, 2.0f, 1.0f, 100, -1.0f, 2.0f},          // at the target nothing moves
  };
  for (const Row& row : rows) {
    vpCSpriteComponent sprite(nullptr);
    sprite.SetAngle(row.angle);
    sprite.SetTargetAngle(row.target);
    sprite.SetTurnSpeed(row.speed);
    sprite.ChooseTurnDirection();
    EXPECT_EQ(sprite.GetTurnDirection(), row.direction) << row.angle << " to " << row.target;
    sprite.Update(row.elapsed);
    // Ordinary steps are sums that round, so nearly equal values pass here. The snap in the test
    // above is compared exactly, because it yields the target itself.
    EXPECT_FLOAT_EQ(sprite.GetAngle(), row.after) << row.angle << " to " << row.target;
  }
}

TEST_F(EntityTest, PositionLinesWithAndWithoutASprite) {
  vpCSpriteComponent bare(nullptr);
  bare.SetPosition(vpPoint(5, 6));
  EngineString text;
  bare.Save(text);
  // The stored position 5,6 is not written: without a picture the line is "0,0".
  EXPECT_EQ(text, "0,0\n");
  bare.Load(text);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(bare.GetLoadedPosition(), vpPoint(0, 0));

  vpCSpriteComponent placed(nullptr);
  placed.SetSprite(MakeSprite());
  text = "-12,34\n";
  placed.Load(text);
  // PostLoad finishes the load, after which the component and its picture both stand at the loaded
  // position.
  placed.PostLoad();
  EXPECT_EQ(placed.GetPosition(), vpPoint(-12, 34));
  EXPECT_EQ(placed.GetSprite()->GetPosition(), vpPoint(-12, 34));
  placed.Save(text);
  EXPECT_EQ(text, "-12,34\n");

  // A damaged or edited save cannot place a picture where its screen box overflows.
  text = "2147483647,-99999999999\n";
  placed.Load(text);
  // Each coordinate is limited to the range from -16384 to 16384. The second number does not even
  // fit 32 bits, so it must not wrap to some other value while it is read.
  EXPECT_EQ(placed.GetLoadedPosition(), vpPoint(16384, -16384));

  text = EngineString();
  vpCAnimatingSpriteComponent animating(nullptr);
  animating.SetDefinitionFile("scenes/demo/split/ANM-bird.xml");
  animating.Save(text);
  // The lines are the state, the hold flag, the constant flag and the definition file, in that
  // order.
  EXPECT_EQ(text, "0\n1\n0\nscenes/demo/split/ANM-bird.xml\n");
  vpCAnimatingSpriteComponent restored(nullptr);
  // Set to the opposite of the saved value, so that the true expected below must come from the
  // text.
  restored.SetHoldUntilCollect(false);
  restored.Load(text);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(restored.GetState(), 0u);
  EXPECT_TRUE(restored.GetHoldUntilCollect());
  EXPECT_FALSE(restored.IsConstant());
  EXPECT_EQ(restored.GetDefinitionFile(), "scenes/demo/split/ANM-bird.xml");
  EXPECT_FALSE(restored.IsShowable());
}

TEST_F(EntityTest, AFreshPlainEntitySavesTheGoldenTextAndRoundTripsExactly) {
  vpIEntity* lamp = MakeSceneEntity("lamp", vpPoint(10, 20));
  EngineString text;
  SaveEntityRecord(text, lamp);
  // Each component's lines follow a number line, and "*ENT*" closes the entity. The booleans stand
  // in alphabetical order and not in the order they were added: "picked" was added last but comes
  // before "remain". A change to the numbers, the order or the layout fails here, and texts saved
  // earlier would no longer match it.
  EXPECT_EQ(text,
            "741013346\nlamp,lamp\n"
            "1747179093\nfolder\nscenes/demo/\nstrEnd\ncmnTex\n0\nhidden\n0\npicked\n0\nremain\n0\nboolEnd\n"
            "2645214424\n10,20\n"
            "*ENT*\n");
  delete lamp;

  // Every entity of the demo list: saved, restored into empty entities (which get
  // their pictures before the load is finished), saved again: the same bytes.
  std::ifstream list(PELMORA_SOURCE_DIR "/assets/scenes/demo/entityNames.txt");
  ASSERT_TRUE(list.good());
  std::vector<vpIEntity*> entities;
  std::string name;
  int x = 0;
  while (std::getline(list, name)) {
    if (name.empty()) continue;
    // Each entity gets its own place, (0,0), (7,-7), (14,-14) and so on, so that swapped entities
    // or a lost minus sign change the saved text.
    vpIEntity* entity = MakeSceneEntity(name, vpPoint(x, -x));
    x += 7;
    for (uint32_t id : {vpCNameComponent::StaticTypeID(), vpCAttributeComponent::StaticTypeID(),
                        vpCSpriteComponent::StaticTypeID()})
      EXPECT_NE(entity->GetComponent(id), nullptr) << name;
    entities.push_back(entity);
  }
  // Keeps the round trip from passing on an empty or badly shortened list.
  ASSERT_GE(entities.size(), 20u);
  EngineString first;
  for (vpIEntity* entity : entities) SaveEntityRecord(first, entity);

  // Loading uses up the text, so a copy is read and the first save is kept for the comparison.
  EngineString reading = first;
  std::vector<vpIEntity*> restored;
  // Each pass takes one entity off the front, so the loop ends only if the loader consumes its
  // whole record, end line included.
  while (!reading.IsEmpty()) {
    vpIEntity* entity = vpNGlobals::entityFactory->CreateEmptyEntity();
    LoadEntityComponents(reading, entity);
    vpCSpriteComponent* sprite = nullptr;
    ASSERT_TRUE(GetComponent(entity, sprite));
    // The picture must be in place before the post-load step so that there is something to move.
    // An entity left without one would save "0,0" the second time and break the comparison.
    sprite->SetSprite(MakeSprite());
    vpIEntity::FncComponentPostLoad postLoad;
    entity->ForEachComponent(postLoad);
    restored.push_back(entity);
  }
  ASSERT_EQ(restored.size(), entities.size());
  EngineString second;
  for (vpIEntity* entity : restored) SaveEntityRecord(second, entity);
  EXPECT_EQ(second, first);
  for (size_t i = 0; i < entities.size(); ++i) {
    EXPECT_EQ(GetEntityName(restored[i]), GetEntityName(entities[i]));
    EXPECT_EQ(restored[i]->GetComponents().size(), entities[i]->GetComponents().size());
  }
  for (vpIEntity* entity : entities) delete entity;
  for (vpIEntity* entity : restored) delete entity;
}

TEST_F(EntityTest, ACloneCarriesNamesAttributesAndPicture) {
  m_strings.texts["INV-old_key"] = "Old key";
  vpIEntity* source = MakeSceneEntity("-+INV-old_key-2", vpPoint(3, 4));
  // Reading the text here makes the source keep it, and the clone is expected to carry it on. The
  // table holds "Old key" for the name without its number, so the lower-case result shows that the
  // fallback was used.
  EXPECT_EQ(GetEntityDisplayName(source), "old key");
  vpIEntity* copy = vpNGlobals::entityFactory->CreateEmptyEntity();
  vpIEntity::FncComponentClone clone(copy);
  source->ForEachComponent(clone);

  ASSERT_EQ(copy->GetComponents().size(), source->GetComponents().size());
  // Both component maps are walked side by side. The size check above keeps this iterator from
  // running past the end.
  auto a = source->GetComponents().begin();
  for (const auto& entry : copy->GetComponents()) {
    EXPECT_EQ(entry.first, a->first);
    EXPECT_EQ(entry.second->GetClassName(), a->second->GetClassName());
    EXPECT_EQ(entry.second->GetOwner(), copy);
    EXPECT_NE(entry.second, a->second);
    ++a;
  }
  EXPECT_EQ(GetEntityName(copy), "INV-old_key-2");
  EXPECT_EQ(GetEntityShortName(copy), "old_key-2");
  EXPECT_EQ(GetEntityDisplayName(copy), "old key");  // the kept text, not looked up again
  vpCNameComponent* name = nullptr;
  ASSERT_TRUE(GetComponent(copy, name));
  // The scene name is not cloned, unlike the full, short and display names.
  EXPECT_TRUE(name->GetSceneName().IsEmpty());

  vpCAttributeComponent* sourceAttributes = nullptr;
  vpCAttributeComponent* copyAttributes = nullptr;
  ASSERT_TRUE(GetComponent(source, sourceAttributes));
  ASSERT_TRUE(GetComponent(copy, copyAttributes));
  EXPECT_EQ(copyAttributes->GetBools(), sourceAttributes->GetBools());
  EXPECT_EQ(copyAttributes->GetStrings(), sourceAttributes->GetStrings());
  EXPECT_TRUE(copyAttributes->GetBool("hidden"));
  // A change in the copy must not reach the source, which shows that the two do not share their
  // attribute storage.
  copyAttributes->SetBool("hidden", false);
  EXPECT_TRUE(sourceAttributes->GetBool("hidden"));

  vpCSpriteComponent* sourceSprite = nullptr;
  vpCSpriteComponent* copySprite = nullptr;
  ASSERT_TRUE(GetComponent(source, sourceSprite));
  ASSERT_TRUE(GetComponent(copy, copySprite));
  EXPECT_EQ(copySprite->GetScenePosition(), vpPoint(3, 4));
  ASSERT_NE(copySprite->GetSprite(), nullptr);
  // The copy has a picture object of its own, so moving or hiding one leaves the other alone.
  EXPECT_NE(copySprite->GetSprite(), sourceSprite->GetSprite());
  delete source;
  delete copy;
}

namespace {

// An opaque square picture of side 4 around the position.
std::shared_ptr<vpCSpritePF> MakeSquare(const vpPoint& position) {
  std::shared_ptr<vpCSpritePF> sprite = MakeSprite();
  sprite->CreateBlank(4, 4, 0);
  // 4 by 4 pixels of 4 bytes each, all 255: opaque white, 64 bytes, matching the size created
  // above.
  std::vector<uint8_t> pixels(4 * 4 * 4, 255);
  sprite->FillFromRGBA(pixels.data());
  sprite->SetPosition(position);
  sprite->SetVisible(true);
  return sprite;
}

}  // namespace

TEST_F(EntityTest, TheSharedHitTestAndSwappedPictures) {
  vpIEntity* coin = vpNGlobals::entityFactory->CreateEntity("HDN-coin");
  vpCSpriteComponent* sprite = nullptr;
  ASSERT_TRUE(GetComponent(coin, sprite));
  sprite->SetSprite(MakeSquare(vpPoint(0, 0)));
  // The handler is found by its interface, so the test does not depend on which component class
  // implements it.
  auto* mouseOver = GetFirstComponentImplementing<vpIMouseOverComponent>(coin);
  ASSERT_NE(mouseOver, nullptr);
  EXPECT_TRUE(mouseOver->HitTest(vpPoint(1, 1), 1, nullptr));
  EXPECT_FALSE(mouseOver->HitTest(vpPoint(10, 10), 1, nullptr));
  // When a picture is passed, it decides in place of the point. The square around (1,1) overlaps
  // the coin's around (0,0), so this hits although (10,10) lies outside the coin; the next line is
  // the reverse, a point inside but a picture far away.
  EXPECT_TRUE(mouseOver->HitTest(vpPoint(10, 10), 1, MakeSquare(vpPoint(1, 1))));
  EXPECT_FALSE(mouseOver->HitTest(vpPoint(1, 1), 1, MakeSquare(vpPoint(50, 50))));
  // A hidden picture takes no hits, and without an animation nothing else does.
  sprite->SetVisible(false);
  EXPECT_FALSE(mouseOver->HitTest(vpPoint(1, 1), 1, nullptr));

  vpCSpriteComponent a(nullptr);
  vpCSpriteComponent b(nullptr);
  auto pictureA = MakeSquare(vpPoint(0, 0));
  auto pictureB = MakeSquare(vpPoint(100, 0));
  pictureB->SetVisible(false);
  a.SetSprite(pictureA);
  b.SetSprite(pictureB);
  EXPECT_FALSE(SpritesCollide(&a, &b));
  SwapSprites(&a, &b);
  EXPECT_EQ(a.GetSprite(), pictureB);
  EXPECT_EQ(b.GetSprite(), pictureA);
  // The pictures change places but visibility stays with the component: a was shown and b hidden
  // before the swap, and so they remain. The picture that was hidden is therefore shown now, and
  // the other one hidden.
  EXPECT_TRUE(a.IsVisible());
  EXPECT_FALSE(b.IsVisible());
  // Moves it next to the other picture at (100,0), so that only its being hidden can prevent a
  // collision.
  pictureA->SetPosition(vpPoint(101, 1));
  EXPECT_FALSE(SpritesCollide(&a, &b));  // a hidden picture collides with nothing
  pictureA->SetVisible(true);
  EXPECT_TRUE(SpritesCollide(&a, &b));
  delete coin;
}

TEST_F(EntityTest, AnAnimationDefinitionHoldsOnlyForCollectablesAndPieces) {
  struct Row {
    const char* sceneName;
    // The first two values are what the resolver below answers; the later ones are what the entity
    // must end up with.
    bool found, resolvedHold;
    bool hasComponent, hold;
    uint32_t state;
  };
  // Holding needs both a resolver that asks for it and an entity that may wait: "lamp" is told to
  // hold but starts with state 1, and "HDN-coinConst" may wait but is not told to. State 0 goes
  // with waiting, state 1 with starting at once.
  const Row rows[] = {
      {"HDN-coin", true, true, true, true, 0},   // a collectable waits for its collect click
      {"-HDN-coin", true, true, true, true, 0},  // so does a hidden entity of any kind
      {"-lamp", true, true, true, true, 0},
      {"ROT-piece", true, true, true, true, 0},  // and a mini-game piece
      {"lamp", true, true, true, false, 1},      // anything else starts at once
      {"NAVN-door", true, true, true, false, 1},
      {"HDN-coinConst", true, false, true, false, 1},
      {"TUT1-HDN-coin", true, true, true, false, 1},  // tutorial objects never hold
      {"ANM-bird", true, true, true, false, 1},       // a key's own animation is started
      {"HDN-coin", false, true, false, true, 0},      // no file: no component
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sceneName);
    vpIEntity* entity = vpNGlobals::entityFactory->CreateEntity(row.sceneName);
    ApplyEntityNameMarkers(entity, row.sceneName);
    EngineString askedName, askedFolder;
    auto resolve = [&](const EngineString& fullName, const EngineString& folder, EngineString& file,
                       bool& hold, bool& constant) {
      askedName = fullName;
      askedFolder = folder;
      file = fullName + ".xml";
      hold = row.resolvedHold;
      // Constant is the opposite of hold here, so the check further down can tell that it was
      // taken from this answer.
      constant = !row.resolvedHold;
      return row.found;
    };
    LoadAnimationDefinition(entity, "scenes/demo/", resolve);
    // The resolver must be asked with the stripped name: for "-HDN-coin" that is "HDN-coin".
    EXPECT_EQ(askedName, GetEntityName(entity));
    EXPECT_EQ(askedFolder, "scenes/demo/");
    vpCAnimatingSpriteComponent* animating = nullptr;
    EXPECT_EQ(GetComponent(entity, animating), row.hasComponent);
    if (animating && row.hasComponent) {
      EXPECT_EQ(animating->GetHoldUntilCollect(), row.hold);
      EXPECT_EQ(animating->GetState(), row.state);
      EXPECT_EQ(animating->IsConstant(), !row.resolvedHold);
      EXPECT_EQ(animating->GetDefinitionFile(), GetEntityName(entity) + ".xml");
      // The file does not exist: Init leaves it without an animation and its state.
      animating->Init();
      EXPECT_EQ(animating->GetAnimation(), nullptr);
      // Without an animation the state stays at 0 or 1; the next test shows it reaching 2 once a
      // file is loaded.
      EXPECT_EQ(animating->GetState(), row.state);
    }
    delete entity;
  }
}

TEST_F(EntityTest, ARestoredAnimationWaitsForTheCollectAndTakesTheHitsOfAHiddenPicture) {
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  // A still clock: the spinner shows its first frame throughout.
  TClock::SetTimeSource([] { return 1000u; });
  vpIEntity* coin = vpNGlobals::entityFactory->CreateEntity("HDN-coin");
  ApplyEntityNameMarkers(coin, "HDN-coin");
  vpCSpriteComponent* sprite = nullptr;
  ASSERT_TRUE(GetComponent(coin, sprite));
  sprite->SetSprite(MakeSquare(vpPoint(0, 0)));
  sprite->SetPosition(vpPoint(40, 10));
  auto* animating = dynamic_cast<vpCAnimatingSpriteComponent*>(
      coin->AddComponent(vpCAnimatingSpriteComponent::StaticTypeID()));
  ASSERT_NE(animating, nullptr);

  // Saved waiting for the collect click: restored stopped, at the picture's place.
  EngineString text("0\n1\n0\ndemo/anim/spinner.xml\n");
  animating->Load(text);
  // The definition file named in the text gives an animation only after this step, so the pointer
  // is checked afterwards.
  animating->PostLoad();
  ASSERT_NE(animating->GetAnimation(), nullptr);
  EXPECT_EQ(animating->GetState(), 0u);
  EXPECT_TRUE(animating->GetHoldUntilCollect());
  EXPECT_FALSE(animating->IsShowable());
  // The animation has no position line of its own in the save. It takes the place of the entity's
  // picture, which was moved to (40,10) above.
  EXPECT_EQ(animating->GetPosition(), vpPoint(40, 10));
  EXPECT_EQ(animating->GetCentre(), vpPoint(40, 10));

  // The collect click starts it; the spinner repeats.
  animating->StartAnimation();
  // State 2 is the running, repeating animation, and it is saved as such, so the first line
  // changes from 0 to 2.
  EXPECT_EQ(animating->GetState(), 2u);
  EXPECT_TRUE(animating->IsShowable());
  EXPECT_TRUE(animating->IsVisible());
  text = EngineString();
  animating->Save(text);
  EXPECT_EQ(text, "2\n1\n0\ndemo/anim/spinner.xml\n");

  // The picture misses or is hidden: the animation's ring decides, its hole misses.
  sprite->GetSprite()->SetPosition(vpPoint(0, 0));
  auto* mouseOver = GetFirstComponentImplementing<vpIMouseOverComponent>(coin);
  ASSERT_NE(mouseOver, nullptr);
  EXPECT_TRUE(mouseOver->HitTest(vpPoint(1, 1), 1, nullptr));
  // Only the picture was moved to (0,0); the animation still has its centre at (40,10). The point
  // (40,0) is 10 above that centre and meets the ring, while the centre itself falls into the
  // hole.
  EXPECT_TRUE(mouseOver->HitTest(vpPoint(40, 0), 1, nullptr));
  EXPECT_FALSE(mouseOver->HitTest(vpPoint(40, 10), 1, nullptr));
  sprite->SetVisible(false);
  EXPECT_FALSE(mouseOver->HitTest(vpPoint(1, 1), 1, nullptr));
  EXPECT_TRUE(mouseOver->HitTest(vpPoint(40, 0), 1, nullptr));
  delete coin;

  // A plain picture part never waits: its animation starts as soon as it is loaded.
  vpIEntity* lamp = vpNGlobals::entityFactory->CreateEntity("lamp");
  ApplyEntityNameMarkers(lamp, "lamp");
  LoadAnimationDefinition(
      lamp, "demo/",
      [](const EngineString&, const EngineString&, EngineString& file, bool& hold, bool& constant) {
        file = "demo/anim/spinner.xml";
        hold = true;
        constant = true;
        return true;
      });
  vpCAnimatingSpriteComponent* lampAnimation = nullptr;
  ASSERT_TRUE(GetComponent(lamp, lampAnimation));
  // The start is already recorded before there is an animation to run. Init then loads the file,
  // and the state goes from 1 to 2.
  EXPECT_EQ(lampAnimation->GetState(), 1u);
  lampAnimation->Init();
  ASSERT_NE(lampAnimation->GetAnimation(), nullptr);
  EXPECT_EQ(lampAnimation->GetState(), 2u);
  EXPECT_FALSE(lampAnimation->GetHoldUntilCollect());
  EXPECT_TRUE(lampAnimation->IsConstant());
  EXPECT_TRUE(lampAnimation->IsVisible());
  delete lamp;
  // Takes the still clock out again; set through a static call, it would otherwise stay in force
  // for later tests.
  TClock::SetTimeSource(nullptr);
}

TEST_F(EntityTest, APictureIsMadeOnceThenChangedInPlaceAndHangsUnderItsParent) {
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  auto parent = MakeEmptySprite();
  parent->Create();

  // Without a picture nothing is attached, shown or moved but the stored position.
  vpCSpriteComponent bare(nullptr);
  // Attaching and detaching must cope with a component that has no picture: the parent gains no
  // child, and no null sprite is touched.
  bare.AttachTo(parent);
  bare.Detach();
  bare.SetVisible(true);
  bare.SetLayer(3);
  bare.SetPosition(vpPoint(2, 3));
  EXPECT_TRUE(parent->children.empty());
  EXPECT_FALSE(bare.IsVisible());
  EXPECT_EQ(bare.GetPosition(), vpPoint(2, 3));

  vpCSpriteComponent component(nullptr);
  component.SetImage("diff/miss.png", true);  // opaque in its middle
  // Held so that the identity of the sprite can be compared after the second image is set.
  const std::shared_ptr<vpISprite> picture = component.GetSprite();
  ASSERT_NE(picture, nullptr);
  component.SetPosition(vpPoint(5, 5));
  component.SetVisible(true);
  component.AttachTo(parent);
  ASSERT_EQ(parent->children.size(), 1u);
  EXPECT_EQ(picture->parent, parent.get());
  EXPECT_TRUE(component.IsVisible());
  EXPECT_TRUE(picture->HitTest(vpPoint(5, 5), 1));

  // A second image goes into the same sprite, which stays where it hangs.
  component.SetImage("demo/anim/spinner0.png", false);  // a ring with a hole
  // Because the sprite object is the same, its place under the parent, its position and outside
  // references to it outlive a change of image.
  EXPECT_EQ(component.GetSprite(), picture);
  EXPECT_EQ(picture->parent, parent.get());
  // The point (5,5) hit the first image and now lies in the hole of the ring around the same
  // centre, so the hit data has changed with the image.
  EXPECT_FALSE(picture->HitTest(vpPoint(5, 5), 1));
  EXPECT_TRUE(picture->HitTest(vpPoint(5, -5), 1));
  parent->SetVisible(false);
  EXPECT_FALSE(component.IsVisible());  // an ancestor hides it

  component.Detach();
  EXPECT_TRUE(parent->children.empty());
  // Both ends of the link are cleared: the parent's list of children and the picture's pointer to
  // its parent.
  EXPECT_EQ(picture->parent, nullptr);
}
