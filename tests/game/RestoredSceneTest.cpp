// A scene restored from a damaged saved state, through a real scene window of this game: a
// state that holds none of the scene's objects (cut or emptied) builds the scene from its
// records as on a first visit and never counts as a finished level, and saved objects the
// scene does not have are left out instead of being kept and saved again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCSpriteComponent.h"
#include "game/CGameSpecificGameLevel.h"
#include "game/CGameSpecificUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "tests/play/SceneTestSupport.h"

namespace {

const char* const kScene = "scenes/hall/hall.txt";

class RestoredSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EngineLog::SetSink([this](const std::string& m) { m_messages.push_back(m); });
    WriteScene("hall", "ACT1NextLev = gameTypeMenu,\n",
               {{"Background.png", 0, 0, 1024, 768},
                {"BNS-coin.png", 200, 500, 30, 30},
                {"SUB1-door.png", 600, 200, 60, 90},
                {"SUB1Background.png", 212, 184, 600, 400},
                {"HDN-key.png", 400, 300, 50, 20}});
  }
  void TearDown() override {
    SceneTest::TearDown();
    EngineLog::SetSink(nullptr);
  }
  void Enter() {
    DestroyLevel();
    m_level = new CGameSpecificGameLevel(m_player);
    vpCWindow::AttachChild(vpNGlobals::rootWindow, m_level);
    m_level->LoadScene("hall", nullptr);
  }
  // Full names of every object of every layer, layer by layer.
  std::vector<std::vector<std::string>> Objects() const {
    std::vector<std::vector<std::string>> layers;
    for (vpCEntityLayer* layer : Logic()->GetLayers()) layers.push_back(Names(layer));
    return layers;
  }
  bool Logged(const std::string& part) const {
    for (const std::string& message : m_messages)
      if (message.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> m_messages;
};

TEST_F(RestoredSceneTest, AStateWithoutObjectsStartsTheSceneAfreshAndNeverAsFinished) {
  Enter();
  const std::vector<std::vector<std::string>> fresh = Objects();
  ASSERT_EQ(fresh.size(), 2u);
  DestroyLevel();
  const std::string saved = SavedText(kScene);
  const std::string header = saved.substr(0, saved.find('\n') + 1);
  // Emptied after the table, cut inside the table or inside the first line; and one whose
  // records are those of another scene.
  const std::string states[] = {
      "1,1,0,0,1,0,0,77\nnextLevEnd\n",
      "1,1,15,0,1,0,1,77\nACT1NextLev\ngameTypeMenu\n",
      "1,1,15,0",
      header + "nextLevEnd\n741013346\nlamp,lamp\n*ENT*\n741013346\nvase,vase\n*ENT*\n",
  };
  for (const std::string& state : states) {
    m_messages.clear();
    m_player->GetDataMap()->SetString(kScene, state.c_str());
    vpCHOGCore::GetInstance()->pendingScene.Clear();
    Enter();
    EXPECT_EQ(Objects(), fresh) << state;
    EXPECT_TRUE(
        Logged("scene \"scenes/hall/hall.txt\": its saved state holds none of its objects; it starts afresh"))
        << state;
    // Played a while: the coin and the key are still to find, so nothing ends.
    for (int i = 0; i < 200; ++i) m_level->Update(16);
    EXPECT_TRUE(vpCHOGCore::GetInstance()->pendingScene.IsEmpty()) << state;
    DestroyLevel();
    EXPECT_EQ(CGameSpecificUserSettings::LevelStateOf(SavedText(kScene).c_str()),
              CGameSpecificUserSettings::kBegun)
        << state;
    EXPECT_NE(SavedText(kScene).find("BNS-coin,BNS-coin\n"), std::string::npos) << state;
  }
}

TEST_F(RestoredSceneTest, SavedObjectsTheSceneDoesNotHaveAreLeftOut) {
  Enter();
  const std::vector<std::vector<std::string>> fresh = Objects();
  DestroyLevel();
  // Ghosts at the end of the main layer's records, and a whole layer of them at the end.
  std::string saved = SavedText(kScene);
  const std::string ghost =
      "741013346\nHDN-ghost,HDN-ghost\n1747179093\nstrEnd\nboolEnd\n2645214424\n5,5\n*ENT*\n";
  const size_t door = saved.find("741013346\nSUB1-door,SUB1-door\n");
  ASSERT_NE(door, std::string::npos);
  saved.insert(door, ghost + ghost);
  saved += "741013346\nXBackground,XBackground\n*ENT*\n" + ghost;
  m_player->GetDataMap()->SetString(kScene, saved.c_str());
  Enter();
  EXPECT_EQ(Objects(), fresh);
  EXPECT_TRUE(
      Logged("scene \"scenes/hall/hall.txt\": 4 saved objects that the scene does not have are left out"));
  // Restored, not started afresh: and the ghosts are not saved again.
  EXPECT_FALSE(Logged("starts afresh"));
  DestroyLevel();
  EXPECT_EQ(SavedText(kScene).find("ghost"), std::string::npos);
  EXPECT_EQ(SavedText(kScene).find("XBackground"), std::string::npos);
}

}  // namespace
