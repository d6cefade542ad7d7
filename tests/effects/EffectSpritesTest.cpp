// Effect sprites, the shared effect task, the particle sprite pool and the particle sprite
// adapter, on the game's play time as the task's clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/vpCGame.h"
#include "core/vpDeleteAndClear.h"
#include "core/vpNGlobals.h"
#include "effects/TFxSprite.h"
#include "effects/TFxSpriteAnimTask.h"
#include "effects/vpCParticleSpritePF.h"
#include "effects/vpCParticleSpritePool.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/ServiceFixture.h"

namespace {

// The game as the effect task sees it: a play time that moves once per game update.
struct PlayClock : vpCGame {
  int64_t now = 0;
  int64_t GetPlayTime() override { return now; }
};

// Six particles a 12 ms step, none dying: the count tells the steps taken.
const char* const kCounter =
    "Emitter{ texture = 'particles/particlePage.png', cell = {0, 64, 32, 32}, rate = 500, life = 3600, "
    "at = {0, 0} }";
// Finished as soon as it is loaded: it has nothing to emit.
const char* const kNothing = "Emitter{ texture = 'particles/particlePage.png', duration = 0 }";

size_t CountFx(const TSprite& sprite) {
  size_t n = 0;
  for (const auto& child : sprite.GetChildren())
    if (auto fx = std::dynamic_pointer_cast<TFxSprite>(child)) n += 1 + CountFx(*fx);
  return n;
}

class EffectSpritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vpNGlobals::game = &m_clock;
    // Scripts of the test's own beside copies of the particle pictures.
    std::filesystem::copy(std::filesystem::path(PELMORA_ASSET_DIR) / "particles",
                          m_assets.path / "particles");
    Write("fx/counter.lua", kCounter);
    Write("fx/nothing.lua", kNothing);
    TFile::SetAssetRoot(m_assets.path);
  }
  void TearDown() override {
    DeleteAndClear(vpNGlobals::particleSpritePool);
    TPlatform::ClearTasks();
    EXPECT_EQ(vpNGlobals::fxSpriteAnimTask, nullptr);
    vpNGlobals::game = nullptr;
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((m_assets.path / name).parent_path());
    std::ofstream(m_assets.path / name) << text;
  }
  static std::shared_ptr<TFxSprite> Fx(const char* name) {
    return TFxSprite::Create(0, name, nullptr, TVec2());
  }
  // What the engine's sprite tree does each frame.
  static void Draw(const std::shared_ptr<TSprite>& sprite) { sprite->Draw(TDrawState()); }
  static size_t Particles(const std::shared_ptr<TFxSprite>& fx) {
    return fx->GetParticleSystem().GetParticleCount();
  }

  PlayClock m_clock;
  TestFolder m_assets{"effects"};
};

}  // namespace

TEST_F(EffectSpritesTest, ParticleTimeRunsInTwelveMsStepsOncePerUpdateAndCarriesItsRemainder) {
  auto fx = Fx("fx/counter.lua");
  TFxSpriteAnimTask* task = vpNGlobals::fxSpriteAnimTask;
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->GetSpriteCount(), 1u);
  Draw(fx);
  struct Row {
    int64_t playTime;
    size_t steps;  // since the start
  };
  // 11 ms is no step, but it is not lost; 100 ms at once is four steps, and only what is
  // left under a step carries on.
  const Row rows[] = {{11, 0}, {22, 1}, {52, 4}, {152, 8}, {160, 9}, {171, 10}};
  for (const Row& row : rows) {
    m_clock.now = row.playTime;
    // However often it runs in one update (the task list, and each particle sprite's
    // update), the effect moves on once.
    for (int i = 0; i < 3; ++i) task->Run();
    EXPECT_EQ(Particles(fx), 6 * row.steps) << "at " << row.playTime << " ms";
  }
}

TEST_F(EffectSpritesTest, AnUndrawnEffectStandsStillButLeavesTheSetWhenItIsDone) {
  auto parent = TSprite::Create();
  auto still = Fx("fx/counter.lua");
  auto done = Fx("fx/nothing.lua");
  parent->AddChild(still);
  parent->AddChild(done);
  TFxSpriteAnimTask* task = vpNGlobals::fxSpriteAnimTask;
  ASSERT_EQ(task->GetSpriteCount(), 2u);
  m_clock.now = 100;
  EXPECT_TRUE(task->Run());
  EXPECT_EQ(Particles(still), 0u) << "never drawn, never advanced";
  EXPECT_EQ(task->GetSpriteCount(), 1u);
  EXPECT_EQ(done->GetParent(), nullptr) << "a finished effect leaves its parent";
  EXPECT_EQ(still->GetParent(), parent.get());

  // Drawn, it moves on; reloaded with a reset, it stands still until it is drawn again.
  Draw(parent);
  m_clock.now = 124;
  task->Run();
  EXPECT_EQ(Particles(still), 12u);
  EXPECT_TRUE(TFxSprite::LoadScript(nullptr, still, "fx/counter.lua", true));
  EXPECT_FALSE(still->IsPositioned());
  m_clock.now = 148;
  task->Run();
  EXPECT_EQ(Particles(still), 0u);

  // The last sprite gone, the task retires, and the next load makes a new one.
  still.reset();
  parent.reset();
  EXPECT_FALSE(task->Run());
  EXPECT_EQ(vpNGlobals::fxSpriteAnimTask, nullptr);
  auto again = Fx("fx/counter.lua");
  EXPECT_NE(vpNGlobals::fxSpriteAnimTask, nullptr);
}

TEST_F(EffectSpritesTest, TheEmitterTakesItsPlaceAndUpDirectionFromTheDraw) {
  auto parent = TSprite::Create();
  parent->GetMatrix().SetTranslation(100.0f, 50.0f);
  auto fx = Fx("fx/counter.lua");
  fx->GetMatrix().SetTranslation(10.0f, 20.0f);
  parent->AddChild(fx);
  EXPECT_EQ(fx->GetLocus().value, TVec2(0.0f, 0.0f));
  Draw(parent);
  EXPECT_EQ(fx->GetLocus().value, TVec2(110.0f, 70.0f));
  EXPECT_EQ(fx->GetUp().value, TVec2(0.0f, -1.0f));
  EXPECT_TRUE(fx->IsPositioned());
  fx->SetVisible(false);
  EXPECT_TRUE(TFxSprite::LoadScript(nullptr, fx, "fx/counter.lua", true));
  Draw(parent);
  EXPECT_FALSE(fx->IsPositioned()) << "a hidden effect is not drawn";
}

TEST_F(EffectSpritesTest, CreateFxMakesChildEffectsInTheScriptsFolder) {
  Write("fx/children.lua",
        "CreateFx{}\n"
        "CreateFx{ x = 5, y = 7, layer = 2.9, spec = 'counter.lua' }\n"
        "CreateFx{ x = 0/0, y = 1/0, layer = -1e300, spec = 'nothing.lua' }");
  LogCapture log;
  auto fx = Fx("fx/children.lua");
  ASSERT_EQ(fx->GetChildren().size(), 3u);
  auto plain = std::dynamic_pointer_cast<TFxSprite>(fx->GetChildren()[0]);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetMatrix().GetTranslation(), TVec3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(plain->GetLayer(), 0);
  EXPECT_TRUE(log.Has("cannot read the script \"fx/\"")) << "an empty spec names the folder itself";
  EXPECT_TRUE(plain->GetScriptName().IsEmpty());

  std::shared_ptr<TFxSprite> placed;
  for (const auto& child : fx->GetChildren())
    if (auto c = std::dynamic_pointer_cast<TFxSprite>(child); c && c->GetScriptName() == "fx/counter.lua")
      placed = c;
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetMatrix().GetTranslation(), TVec3(5.0f, 7.0f, 1.0f));
  EXPECT_EQ(placed->GetLayer(), 2);
  EXPECT_EQ(placed->GetScriptFolder(), "fx");

  // A restart takes the children of the last run away, and the script spawns them anew.
  EXPECT_TRUE(TFxSprite::LoadScript(nullptr, fx, "fx/children.lua", true));
  EXPECT_EQ(fx->GetChildren().size(), 3u);
}

TEST_F(EffectSpritesTest, AScriptThatSpawnsItselfStopsAtTheLimit) {
  Write("fx/self.lua", "for i = 1, 3 do CreateFx{ spec = 'self.lua' } end");
  LogCapture log;
  auto fx = Fx("fx/self.lua");
  EXPECT_TRUE(log.Has("CreateFx refused"));
  EXPECT_LE(CountFx(*fx), size_t(TFxSprite::kMaxSpawnedPerLoad));
  EXPECT_GT(CountFx(*fx), 3u);
}

TEST_F(EffectSpritesTest, ThePoolReusesFreeSpritesOldestFirstAndRestartsThem) {
  vpCParticleSpritePool* pool = vpCParticleSpritePool::GetInstance();
  EXPECT_EQ(vpNGlobals::particleSpritePool, pool);
  auto a = pool->Acquire("fx/counter.lua");
  auto b = pool->Acquire("fx/counter.lua");
  auto other = pool->Acquire("fx/nothing.lua");
  EXPECT_NE(a, b);
  EXPECT_NE(a, other);
  EXPECT_EQ(pool->inUseList.size(), 3u);

  auto fxA = std::dynamic_pointer_cast<vpCParticleSpritePF>(a)->GetFxSprite();
  Draw(fxA);
  m_clock.now = 48;
  vpNGlobals::fxSpriteAnimTask->Run();
  EXPECT_EQ(Particles(fxA), 24u);

  pool->Release(a);
  pool->Release(b);
  pool->Release(nullptr);
  EXPECT_EQ(pool->freeList.size(), 2u);
  EXPECT_EQ(pool->inUseList.size(), 1u);
  EXPECT_EQ(Particles(fxA), 0u) << "released sprites are restarted at once";
  EXPECT_EQ(pool->Acquire("fx/counter.lua"), a) << "the first released comes back first";
  EXPECT_EQ(pool->Acquire("fx/counter.lua"), b);
  EXPECT_EQ(pool->Acquire("fx/counter.lua") == a, false) << "none free: a new one";
  EXPECT_TRUE(pool->freeList.empty());

  // A sprite the pool no longer lists is only restarted.
  pool->ClearList(pool->inUseList);
  pool->Release(a);
  EXPECT_TRUE(pool->freeList.empty());
  EXPECT_TRUE(pool->inUseList.empty());
}

TEST_F(EffectSpritesTest, TheParticleSpriteSharesOnePositionBetweenPlacementAndEffectOffset) {
  auto sprite = MakeParticleSprite("fx/nothing.lua");
  EXPECT_EQ(sprite->GetHeight(), 0u) << "an effect sprite has no picture";
  EXPECT_EQ(sprite->GetWidth(), 0u);
  sprite->SetPosition(vpPoint(1, 2));
  sprite->SetEffectOffset(vpPoint(5, 7));
  EXPECT_EQ(sprite->GetEffectOffset(), vpPoint(5, 7));
  EXPECT_EQ(sprite->GetPosition(), vpPoint(1, 2)) << "the offset leaves the placement alone";
  sprite->SetScale(2.0f);
  EXPECT_EQ(sprite->GetPosition(), vpPoint(5, 7)) << "a new scale rebuilds from the shared position";
  EXPECT_EQ(sprite->GetScale(), 2.0f);

  // A finished effect restarted is not done once its script has loaded again.
  TFxSpriteAnimTask::GetInstance()->Run();
  EXPECT_TRUE(sprite->IsDone());
  Write("fx/nothing.lua", kCounter);
  sprite->Restart();
  EXPECT_FALSE(sprite->IsDone());
}
