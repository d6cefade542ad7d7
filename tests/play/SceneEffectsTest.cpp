// Particle effects of a loaded scene: a "PAR-" entity plays its script where its marker
// stands, a way into a close-up glows in casual mode, a restored scene plays its effects
// again, and leaving the scene gives every pooled effect back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "core/vpDeleteAndClear.h"
#include "effects/TFxSprite.h"
#include "effects/vpCParticleSpritePF.h"
#include "effects/vpCParticleSpritePool.h"
#include "engine/TPlatform.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCParticleComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "platform/vpIEmptySprite.h"

namespace {

// Each record is a picture file with its left, top, width and height. "SUB1-door" stands in the
// main layer as the way in, while "SUB1Background" and the key after it make up the close-up. Only
// the smoke and, in casual mode, the door can hold a pooled effect here, which is what the exact
// pool counts below rest on.
const std::vector<SceneTest::Record> kRoom = {
    {"Background.png", 0, 0, 1024, 768}, {"PAR-smoke.png", 300, 200, 2, 2},
    {"SUB1-door.png", 600, 300, 50, 80}, {"SUB1Background.png", 212, 184, 600, 400},
    {"HDN-key.png", 400, 300, 50, 20},
};

const char* const kSmoke =
    "Emitter{ texture = 'particles/particlePage.png', cell = {192, 0, 64, 64}, blend = 'normal', rate = 5 }";

class SceneEffectsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The real particle folder is needed because kSmoke takes its texture from it and the glow
    // tests expect scripts that lie there.
    std::filesystem::copy(std::filesystem::path(PELMORA_ASSET_DIR) / "particles",
                          m_assets.path / "particles");
    WriteAsset("scenes/room/smoke.lua", kSmoke);
    WriteScene("room", "numHogItems = 1,\n", kRoom);
  }
  void TearDown() override {
    // The base teardown runs before the pool is deleted, because a scene that ends hands its
    // effects back to the pool. Deleting the pool afterwards keeps one test's sprites out of the
    // next test's counts.
    SceneTest::TearDown();
    DeleteAndClear(vpNGlobals::particleSpritePool);
    TPlatform::ClearTasks();
  }
  // Goes through the layers in order and returns the first entity of that name, or null when there
  // is none.
  vpCHOGEntity* Find(const char* name) {
    for (vpCEntityLayer* layer : Logic()->GetLayers())
      for (vpCHOGEntity* entity : layer->GetEntities())
        if (GetEntityName(entity) == name) return entity;
    return nullptr;
  }
  // The pointer starts as null, so an entity without a particle component gives null and the
  // caller's ASSERT_NE stops the test there.
  vpCParticleComponent* EffectOf(const char* name) {
    vpCParticleComponent* particle = nullptr;
    GetComponent(Find(name), particle);
    return particle;
  }
  // Gives an empty name when the component is null, holds no sprite or holds one of another kind,
  // so a comparison with a script name fails instead of crashing.
  static EngineString ScriptOf(const vpCParticleComponent* particle) {
    auto sprite = particle ? std::dynamic_pointer_cast<vpCParticleSpritePF>(particle->sprite) : nullptr;
    return sprite ? sprite->GetFxSprite()->GetScriptName() : EngineString();
  }
  vpCParticleSpritePool& Pool() { return *vpCParticleSpritePool::GetInstance(); }
};

}  // namespace

TEST_F(SceneEffectsTest, AParEntityPlaysItsScriptWhereItsMarkerStandsAndLeavingGivesItBack) {
  // With casual mode off the door takes no sprite, so the smoke's is the only one in use.
  m_player->casualMode = false;
  LoadLevel("room");
  ASSERT_NE(Logic(), nullptr);
  vpCParticleComponent* smoke = EffectOf("PAR-smoke");
  ASSERT_NE(smoke, nullptr);
  EXPECT_TRUE(smoke->IsUsable());
  EXPECT_EQ(smoke->definition, "scenes/room/smoke.lua") << "the scene's own script, before particles/";
  EXPECT_EQ(ScriptOf(smoke), "scenes/room/smoke.lua");
  vpCSpriteComponent* marker = nullptr;
  GetComponent(Find("PAR-smoke"), marker);
  EXPECT_EQ(smoke->GetPosition(), marker->GetPosition());
  EXPECT_EQ(smoke->sprite->parent, Logic()->GetMainLayer()->rootSprite.get()) << "drawn with its layer";

  // Without casual mode the way into the close-up keeps its particle component, silent.
  vpCParticleComponent* door = EffectOf("SUB1-door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->sprite, nullptr);

  const size_t inUse = Pool().inUseList.size();
  EXPECT_EQ(inUse, 1u);
  DestroyLevel();
  EXPECT_TRUE(Pool().inUseList.empty()) << "every effect of the scene goes back to the pool";
  EXPECT_EQ(Pool().freeList.size(), inUse);

  // A restored scene plays its effect again, with the sprite the last visit left.
  const std::shared_ptr<vpIParticleSprite> before = Pool().freeList.front().sprite;
  // The first visit left its state in the player's data, so this load restores the scene. One
  // sprite was free, and the restored smoke must take that same object, not a new one.
  LoadLevel("room");
  vpCParticleComponent* again = EffectOf("PAR-smoke");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsUsable());
  EXPECT_EQ(again->sprite, before);
  EXPECT_EQ(again->sprite->parent, Logic()->GetMainLayer()->rootSprite.get());
}

TEST_F(SceneEffectsTest, InCasualModeAWayIntoACloseUpGlows) {
  m_player->casualMode = true;
  LoadLevel("room");
  ASSERT_NE(Logic(), nullptr);
  vpCParticleComponent* door = EffectOf("SUB1-door");
  ASSERT_NE(door, nullptr);
  ASSERT_NE(door->sprite, nullptr);
  const EngineString script = ScriptOf(door);
  // Either script will do here; which one is played depends on the list items, and the next test
  // pins that down.
  EXPECT_TRUE(script == "particles/hog.lua" || script == "particles/hint_twinkle.lua") << script.ToStd();
  EXPECT_TRUE(door->IsUsable());
}

TEST_F(SceneEffectsTest, TheGlowFollowsCasualModeKeysAndListItems) {
  m_player->casualMode = true;
  LoadLevel("room");
  vpCSubSceneComponent* entry = nullptr;
  ASSERT_TRUE(GetComponent(Find("SUB1-door"), entry));
  vpCParticleComponent* glow = EffectOf("SUB1-door");
  // A glow needs casual mode and a key above the layer: key 1 glows over layer 0, but not over
  // layer 1 or 2. Where it glows, listItems picks between the two scripts.
  struct Row {
    bool casual;
    int32_t key;
    uint32_t layer;
    bool listItems;
    const char* script;  // empty: no glow
  };
  const Row rows[] = {
      {true, 1, 0, true, "particles/hog.lua"},
      {true, 1, 0, false, "particles/hint_twinkle.lua"},
      {true, 1, 1, true, ""},
      {true, 1, 2, true, ""},
      {true, -1, 7, false, "particles/hint_twinkle.lua"},  // no number: above every layer
      {false, 1, 0, true, ""},
  };
  for (const Row& row : rows) {
    m_player->casualMode = row.casual;
    entry->subSceneKey = row.key;
    // A row without a glow expects an empty definition, so the name set by the row before has to
    // go first. The sprite is not cleared, which is why its script is compared only in rows that
    // glow.
    glow->definition.Clear();
    entry->ShowHintEffect(row.listItems, row.layer);
    EXPECT_EQ(glow->definition, row.script) << row.key << " over layer " << row.layer;
    if (*row.script) {
      EXPECT_EQ(ScriptOf(glow), row.script);
    }
  }
  // However often it is asked, the entry holds one sprite beside the smoke's: a sprite held
  // before goes back to the pool.
  EXPECT_EQ(Pool().inUseList.size(), 2u);
}

TEST_F(SceneEffectsTest, TheDebugParticleOfTheSceneSettingsPlaysOverTheRoom) {
  // Written before the load, since the debug effect is set up from the scene's settings.
  WriteScene("room", "debugParticleTest = particles/fire.lua,\ndebugParticleX = 40,\ndebugParticleY = -25,\n",
             kRoom);
  m_player->casualMode = false;
  LoadLevel("room");
  ASSERT_NE(Logic(), nullptr);
  ASSERT_NE(Logic()->debugParticle, nullptr);
  // The settings' numbers are used as they stand, without the shift to the background's centre
  // that record positions get.
  EXPECT_EQ(Logic()->debugParticle->GetPosition(), vpPoint(40, -25));
  EXPECT_TRUE(Logic()->debugParticle->IsVisibleWithParents());
  EXPECT_EQ(Logic()->debugParticle->parent, Logic()->GetMainLayer()->rootSprite.get());
  // The smoke and the debug effect; the door adds none with casual mode off.
  EXPECT_EQ(Pool().inUseList.size(), 2u);
  DestroyLevel();
  // The debug sprite is held by the scene's logic and not by an entity's component, yet it must go
  // back to the pool as well.
  EXPECT_TRUE(Pool().inUseList.empty());
}
