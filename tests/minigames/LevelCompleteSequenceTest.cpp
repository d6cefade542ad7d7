// The level-complete sequence of a real scene window, driven by hand with a fake clock:
// the states it passes in one update, its waits (an update equal to what is left does not
// end them, and the children rest meanwhile), the wave of sparkles across the scene, the
// congratulations layout it waits for and where that layout is named, the reward layout
// that is no reward window, the skip, and what a restored sequence does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/TFxSprite.h"
#include "effects/vpCParticleSpritePF.h"
#include "engine/TLuaParticleSystem.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCMinigameSparkleComponent.h"
#include "entity/vpCRotateComponent.h"
#include "gui/vpCWindowManager.h"
#include "minigames/vpCLevelCompleteSequence.h"
#include "platform/vpCHOGCore.h"
#include "tests/play/SceneTestSupport.h"

namespace {

using Seq = vpCLevelCompleteSequence;

// Counts the updates it is given.
class CountingWindow : public vpCWindow {
 public:
  CountingWindow() : vpCWindow(false) {}
  void Update(int ms) override {
    ++updates;
    vpCWindow::Update(ms);
  }
  int updates = 0;
};

class LevelCompleteSequenceTest : public SceneTest {
 protected:
  // A scene of the given pieces (name and centre from the scene's centre, 40 x 40) over a
  // 1024 x 768 background, with the given settings.
  void Enter(const std::string& settings, const std::vector<std::pair<std::string, vpPoint>>& pieces = {}) {
    std::vector<Record> records = {{"Background.png", 0, 0, 1024, 768}};
    for (const auto& [name, centre] : pieces)
      records.push_back({name + ".png", static_cast<int>(centre.x) + 512 - 20,
                         static_cast<int>(centre.y) + 384 - 20, 40, 40});
    // A scene of its own each time: a scene left finished is restored finished.
    const std::string scene = "puzzle" + std::to_string(++m_scenes);
    WriteScene(scene, settings, records);
    LoadLevel(scene);
    ASSERT_NE(Logic(), nullptr);
    m_sequence = Logic()->levelCompleteSequence;
    ASSERT_NE(m_sequence, nullptr);
  }
  // A congratulations layout whose root is the window the sequence waits for; its child
  // tells which layout it was.
  void WriteCongratulations(const std::string& file, const std::string& mark) {
    WriteAsset(file, "Panel { name=CongratsWindow Panel { name=" + mark + " } }");
  }
  void SetAppSetting(const char* key, const char* value) {
    SetSetting(vpCHOGCore::GetInstance()->appSettings, key, value);
  }
  // The states after each update of the given lengths.
  std::vector<uint32_t> Trace(const std::vector<int>& updates) {
    std::vector<uint32_t> states;
    for (int ms : updates) {
      m_sequence->Update(ms);
      states.push_back(m_sequence->state);
    }
    return states;
  }
  // The sparkle's effect and its picture, from the demo tree.
  void CopyParticleScript() {
    std::filesystem::copy(
        std::filesystem::path(PELMORA_ASSET_DIR) / "particles", m_assets.path / "particles",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  vpCWindow* Find(const char* name) { return vpNGlobals::windowManager->FindWindowByName(name); }
  std::vector<vpCMinigameSparkleComponent*> Sparkles() {
    std::vector<vpCMinigameSparkleComponent*> sparkles;
    for (vpCHOGEntity* entity : Logic()->GetCurrentLayer()->GetEntities()) {
      vpCMinigameSparkleComponent* sparkle = nullptr;
      if (GetComponent(entity, sparkle) && sparkle) sparkles.push_back(sparkle);
    }
    return sparkles;
  }

  Seq* m_sequence = nullptr;
  int m_scenes = 0;
};

TEST_F(LevelCompleteSequenceTest, WithoutPiecesOneUpdateReachesThePauseWhichAnEqualUpdateDoesNotEnd) {
  Enter("");
  CountingWindow* child = new CountingWindow();
  vpCWindow::AttachChild(m_sequence, child);
  m_sequence->Start(true, Logic()->GetCurrentLayer());
  EXPECT_EQ(m_sequence->state, Seq::kBegin);
  // 2, 3 and 5 pass in the first update; the pause starts, counts that update already and
  // holds the children.
  EXPECT_EQ(Trace({16}), std::vector<uint32_t>{Seq::kPause});
  EXPECT_EQ(m_sequence->wait, Seq::kPauseMs - 16);
  EXPECT_TRUE(m_sequence->blocksInput);
  EXPECT_EQ(Trace({984, 1000}), (std::vector<uint32_t>{Seq::kPause, Seq::kPause}));
  EXPECT_EQ(m_sequence->wait, 0u);
  EXPECT_EQ(child->updates, 0);
  // Nothing to congratulate with, no reward, conversation or movie: done at once.
  EXPECT_EQ(Trace({1}), std::vector<uint32_t>{Seq::kDone});
  EXPECT_EQ(child->updates, 1);
}

TEST_F(LevelCompleteSequenceTest, TheWaveSparklesPiecesAsItPassesAndWaitsForTheirEnd) {
  CopyParticleScript();
  // Two pieces the sweep reaches at the same moment: both at most the sweep on x and y.
  Enter("", {{"ROT-1", vpPoint(-100, 300)}, {"ROT-2", vpPoint(300, -100)}, {"ROT-3", vpPoint(-400, -300)}});
  m_sequence->Start(true, Logic()->GetCurrentLayer());
  const std::vector<vpCMinigameSparkleComponent*> sparkles = Sparkles();
  ASSERT_EQ(sparkles.size(), 3u);
  for (vpCMinigameSparkleComponent* sparkle : sparkles) sparkle->state = vpCMinigameSparkleComponent::kIdle;
  // The sweep runs from -512 to 512 in 2000 ms: at 500 ms it stands at -256.
  EXPECT_EQ(Trace({500}), std::vector<uint32_t>{Seq::kWave});
  const int32_t idle = vpCMinigameSparkleComponent::kIdle, playing = vpCMinigameSparkleComponent::kSparkling;
  std::vector<int32_t> states;
  for (auto* s : sparkles) states.push_back(s->state);
  EXPECT_EQ(states, (std::vector<int32_t>{idle, idle, playing}));
  // At 1580 ms it stands at 297, at 1590 ms at 302: both start together.
  Trace({1080});
  EXPECT_EQ(sparkles[0]->state, idle);
  EXPECT_EQ(sparkles[1]->state, idle);
  EXPECT_EQ(Trace({10}), std::vector<uint32_t>{Seq::kWave});
  EXPECT_EQ(sparkles[0]->state, playing);
  EXPECT_EQ(sparkles[1]->state, playing);
  // The sweep ends; the sequence waits for the last sparkle before its pause.
  EXPECT_EQ(Trace({410, 1000}), (std::vector<uint32_t>{Seq::kAwaitWave, Seq::kAwaitWave}));
  for (auto* s : sparkles) s->StopSparkle();
  EXPECT_EQ(Trace({16}), std::vector<uint32_t>{Seq::kPause});
}

TEST_F(LevelCompleteSequenceTest, ASparklePlaysToTheEndOfItsEffectHoweverLongAndThenLetsTheSequenceOn) {
  CopyParticleScript();
  Enter("", {{"ROT-1", vpPoint(-400, -300)}});
  m_sequence->Start(true, Logic()->GetCurrentLayer());
  vpCMinigameSparkleComponent* sparkle = Sparkles().front();
  sparkle->state = vpCMinigameSparkleComponent::kIdle;
  EXPECT_EQ(Trace({2000}), std::vector<uint32_t>{Seq::kAwaitWave});
  ASSERT_EQ(sparkle->state, vpCMinigameSparkleComponent::kSparkling);
  // Its effect has not run (nothing here draws or advances it): no time limit ends it.
  sparkle->Update(60000);
  EXPECT_EQ(sparkle->state, vpCMinigameSparkleComponent::kSparkling);
  EXPECT_EQ(Trace({16}), std::vector<uint32_t>{Seq::kAwaitWave});
  // The effect played to its end: the sparkle ends, and the sequence goes on.
  auto* effect = dynamic_cast<vpCParticleSpritePF*>(sparkle->sprite.get());
  ASSERT_TRUE(effect && effect->GetFxSprite());
  TLuaParticleSystem& particles = effect->GetFxSprite()->GetParticleSystem();
  for (int step = 0; step < 10000 && !particles.IsDone(); ++step) particles.Update(12);
  ASSERT_TRUE(particles.IsDone());
  sparkle->Update(16);
  EXPECT_EQ(sparkle->state, vpCMinigameSparkleComponent::kFinished);
  EXPECT_EQ(Trace({16}), std::vector<uint32_t>{Seq::kPause});
}

TEST_F(LevelCompleteSequenceTest, ASparkleWhoseEffectCannotBeReadEndsAtOnceAndTheSequenceEnds) {
  // No "particles/sparkle.lua" in the tree: the wave's sparkles end as they start.
  Enter("", {{"ROT-1", vpPoint(-400, -300)}});
  m_sequence->Start(true, Logic()->GetCurrentLayer());
  vpCMinigameSparkleComponent* sparkle = Sparkles().front();
  sparkle->state = vpCMinigameSparkleComponent::kIdle;
  EXPECT_EQ(Trace({2000}), std::vector<uint32_t>{Seq::kPause}) << "the wave passed, nothing to wait for";
  EXPECT_EQ(sparkle->state, vpCMinigameSparkleComponent::kFinished);
  EXPECT_EQ(Trace({2001}), std::vector<uint32_t>{Seq::kDone});
}

TEST_F(LevelCompleteSequenceTest, TheCongratulationsLayoutComesFromTheSceneElseTheApplication) {
  WriteCongratulations("gui/sceneCongrats.txt", "FromScene");
  WriteCongratulations("gui/appCongrats.txt", "FromApplication");
  const struct {
    const char* scene;  // the scene's "congratsLayoutFile", or null for none
    const char* application;
    const char* shown;  // the child of the layout that opened, or null
  } cases[] = {
      {"gui/sceneCongrats.txt", "gui/appCongrats.txt", "FromScene"},
      {"none", "gui/appCongrats.txt", "FromApplication"},
      {nullptr, "gui/appCongrats.txt", "FromApplication"},
      {"none", "", nullptr},
      {"", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene ? c.scene : "(unset)") + " / " + c.application);
    SetAppSetting("congratsLayoutFile", c.application);
    Enter(c.scene ? std::string("congratsLayoutFile = ") + c.scene + ",\n" : std::string());
    m_sequence->Start(true, Logic()->GetCurrentLayer());
    Trace({16, 2000});
    EXPECT_EQ(Trace({1}), std::vector<uint32_t>{c.shown ? Seq::kCongratulations : Seq::kDone});
    if (!c.shown) continue;
    EXPECT_NE(Find(c.shown), nullptr);
    // Held while the window is there, and while a window still waits to be attached.
    EXPECT_EQ(Trace({16, 5000}), (std::vector<uint32_t>{Seq::kCongratulations, Seq::kCongratulations}));
    vpNGlobals::windowManager->CloseWindow(Find("CongratsWindow"), false);
    vpNGlobals::windowManager->deferredAttaches.emplace_back(new CountingWindow(), vpNGlobals::rootWindow);
    EXPECT_EQ(Trace({16}), std::vector<uint32_t>{Seq::kCongratulations});
    delete vpNGlobals::windowManager->deferredAttaches.back().first;
    vpNGlobals::windowManager->deferredAttaches.clear();
    EXPECT_EQ(Trace({16}), std::vector<uint32_t>{Seq::kDone});
  }
}

TEST_F(LevelCompleteSequenceTest, ARewardLayoutThatIsNoRewardWindowOrNothingLetsTheSequenceGoOn) {
  WriteAsset("gui/notAReward.txt", "Panel { name=WellDoneWindow }");
  for (const char* layout : {"gui/notAReward.txt", "gui/missing.txt"}) {
    SCOPED_TRACE(layout);
    Enter(std::string("rewardLayoutFile = ") + layout + ",\n");
    EXPECT_EQ(m_sequence->GetRewardLayoutFile(), layout);
    m_sequence->Start(true, Logic()->GetCurrentLayer());
    EXPECT_EQ(Trace({16, 1984, 1}), (std::vector<uint32_t>{Seq::kPause, Seq::kPause, Seq::kDone}));
    if (vpCWindow* opened = Find("WellDoneWindow")) vpNGlobals::windowManager->CloseWindow(opened, false);
  }
  // "none" or nothing in the scene falls back to the application's value.
  SetAppSetting("rewardLayoutFile", "gui/appReward.txt");
  Enter("rewardLayoutFile = none,\n");
  EXPECT_EQ(m_sequence->GetRewardLayoutFile(), "gui/appReward.txt");
  Enter("");
  EXPECT_EQ(m_sequence->GetRewardLayoutFile(), "gui/appReward.txt");
}

TEST_F(LevelCompleteSequenceTest, ASkipSolvesThePiecesWaitsAndEndsWithoutCongratulations) {
  CopyParticleScript();
  WriteCongratulations("gui/sceneCongrats.txt", "FromScene");
  Enter("congratsLayoutFile = gui/sceneCongrats.txt,\n",
        {{"ROT-1", vpPoint(0, 0)}, {"ROT-2", vpPoint(100, 0)}});
  for (vpCHOGEntity* entity : Logic()->GetCurrentLayer()->GetEntities()) {
    vpCRotateComponent* piece = nullptr;
    if (GetComponent(entity, piece) && piece) piece->step = 1;
  }
  m_sequence->StartSkipped(Logic()->GetCurrentLayer());
  EXPECT_TRUE(m_sequence->skipped);
  EXPECT_TRUE(m_sequence->blocksInput);
  for (vpCHOGEntity* entity : Logic()->GetCurrentLayer()->GetEntities()) {
    vpCRotateComponent* piece = nullptr;
    if (GetComponent(entity, piece) && piece) {
      EXPECT_TRUE(piece->IsSolved());
    }
  }
  // A second skip changes nothing; the 1500 ms wait holds the children as the pause does.
  m_sequence->StartSkipped(Logic()->GetCurrentLayer());
  EXPECT_EQ(Trace({1000, 500}), (std::vector<uint32_t>{Seq::kSkipWait, Seq::kSkipWait}));
  // The wave over the solved pieces, its sparkles' end, the pause, and no congratulations.
  EXPECT_EQ(Trace({1, 2000}), (std::vector<uint32_t>{Seq::kWave, Seq::kAwaitWave}));
  for (auto* s : Sparkles()) s->StopSparkle();
  EXPECT_EQ(Trace({16, 2000}), (std::vector<uint32_t>{Seq::kPause, Seq::kDone}));
  EXPECT_EQ(Find("FromScene"), nullptr);
}

TEST_F(LevelCompleteSequenceTest, AStartDuringASkipsWaitGoesOnAtOnceAndKeepsTheSkip) {
  Enter("");
  m_sequence->StartSkipped(Logic()->GetCurrentLayer());
  m_sequence->Start(true, Logic()->GetCurrentLayer());
  EXPECT_EQ(m_sequence->state, Seq::kBegin);
  EXPECT_TRUE(m_sequence->skipped);
  // Later starts change nothing; one without congratulations goes to the conversation.
  m_sequence->Start(true, Logic()->GetCurrentLayer());
  EXPECT_EQ(m_sequence->state, Seq::kBegin);
  Enter("");
  m_sequence->Start(false, Logic()->GetCurrentLayer());
  EXPECT_EQ(m_sequence->state, Seq::kStartConversation);
  EXPECT_EQ(Trace({16}), std::vector<uint32_t>{Seq::kDone});
}

TEST_F(LevelCompleteSequenceTest, ARestoredSequenceResumesWhereItsSavedStateOpensWhatItWaitsFor) {
  Enter("");
  const struct {
    const char* saved;
    uint32_t afterOneUpdate;
  } cases[] = {
      {"3,0,", Seq::kPause},  // the sparkles before the wave: none after a restore
      {"6,0,", Seq::kPause},  // a restored pause waits as a skip's does
      {"11,0,", Seq::kDone},  // the conversation, of which there is none
      {"15,1,", Seq::kDone}, {"0,0,", Seq::kIdle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    EngineString text(c.saved);
    m_sequence->Load(text);
    EXPECT_TRUE(text.IsEmpty());
    if (std::string(c.saved) == "6,0,") {
      EXPECT_EQ(m_sequence->wait, Seq::kSkipWaitMs);
    }
    EXPECT_EQ(Trace({16}), std::vector<uint32_t>{c.afterOneUpdate});
  }
}

}  // namespace
