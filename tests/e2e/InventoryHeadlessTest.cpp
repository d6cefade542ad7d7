// The real program, headless, carries a key from the study to the greenhouse: the key found
// in the study's desk drawer goes into the inventory (its collect screen shows it), the
// study's arrow leads to the greenhouse, and the program ends. The next start still has the
// key: it sits in the first well of the greenhouse's inventory strip, and held over the chest
// in the seed crate it opens it; the gem inside is awarded and carried from then on.
//
// The tree is a copy of the demo's in which the study's key lies in the drawer from the first
// act on and the study has no list (so what is found goes straight into the inventory).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/e2e/SplitPictures.h"
#include "tests/support/ServiceFixture.h"

namespace {

namespace fs = std::filesystem;

// The scenes' things by their pictures: the desk's drawer front, the key at the back of the
// drawer (here from the first act on), the drawer's close button, the study's way to the
// greenhouse, the greenhouse's seed crate and the chest in it.
constexpr const char* kDrawer = "SUB1-drawer.png";
constexpr const char* kKey = "INV-key.png";
constexpr const char* kClose = "SUB0-close.png";
constexpr const char* kArrow = "NAVE-greenhouse.png";
constexpr const char* kCrate = "SUB1-crate.png";
constexpr const char* kChest = "+PRE-key-gem+chest.png";
// Points of the heads-up display and its screens, from the screen's centre.
constexpr int kFirstWellX = -300, kFirstWellY = 332;  // the strip's first well

class InventoryHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedPlayer(m_game.UserDir(), "Tester");
    const GameRun first = m_game.Play("", 2);
    ASSERT_GT(first.screenWidth, 0) << first.output;
    // The key from the first act on; the study's list things taken away.
    std::ifstream in(m_game.Assets() / "scenes/study/split/coords.txt");
    std::string line, coords;
    while (std::getline(in, line)) {
      if (line.find("PCK-") != std::string::npos || line.rfind("TUT-", 0) == 0) continue;
      if (line.rfind("ACT2-INV-key.png", 0) == 0) line = line.substr(5);
      coords += line + "\n";
    }
    ASSERT_NE(coords.find("INV-key.png,"), std::string::npos) << coords;
    m_game.WriteAsset("scenes/study/split/coords.txt", coords);  // from here on a copy of the tree
    const fs::path split = m_game.Assets() / "scenes/study/split";
    fs::copy_file(split / "ACT2-INV-key.png", split / "INV-key.png", fs::copy_options::overwrite_existing);
  }

  std::string Click(int frame, int sceneX, int sceneY) const { return m_game.Click(frame, sceneX, sceneY); }
  std::string Click(int frame, const SplitPictures& scene, const char* record) const {
    const vpPoint at = scene.PointOn(record);
    return m_game.Click(frame, at.x, at.y);
  }

  std::string Saved(const char* key) const {
    TFile::SetUserRoot(m_game.UserDir());
    vpCDataMap player("user00");
    TFile::SetUserRoot({});
    return player.GetString(key).ToStd();
  }
  // Whether the saved entity records of a list text name the entity.
  static bool Holds(const std::string& list, const std::string& name) {
    return list.rfind(name + ",", 0) == 0 || list.find("\n" + name + ",") != std::string::npos;
  }

  HeadlessGame m_game{"inventory-flow"};
  // The collect screen's button.
  const std::pair<int, int> m_done =
      m_game.LayoutPlace("gui/layouts/game/collectInventory.txt", "CollectInventoryDoneButton");
};

TEST_F(InventoryHeadless, TheStudysKeyIsCarriedToTheGreenhouseAndOpensTheChestAfterARestart) {
  const SplitPictures study(m_game.Assets(), "study"), greenhouse(m_game.Assets(), "greenhouse");
  // The drawer, the key, the collect screen's button, the drawer closed, the arrow.
  const std::string there = m_game.IntoTheStudy() + Click(420, study, kDrawer) + Click(470, study, kKey) +
                            Click(530, m_done.first, m_done.second) + Click(580, study, kClose) +
                            Click(630, study, kArrow);
  const GameRun first = m_game.Play(there, 760);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(first.Lists("vpCHOGGameLevel")) << first.output;
  EXPECT_TRUE(first.Lists("HOGGUIInvPanel")) << "the greenhouse's display is up\n" << first.output;
  EXPECT_EQ(Saved("currentLocation"), "greenhouse") << first.output;
  const std::string carried = Saved("invData");
  EXPECT_TRUE(Holds(carried, "INV-key")) << carried << "\n" << first.output;
  EXPECT_FALSE(Holds(Saved("pendInvData"), "INV-key"));

  // A new start: through the study to the greenhouse again, the crate, the key from the
  // first well onto the chest, and the gem's collect screen closed.
  const std::string open = m_game.IntoTheStudy() + Click(420, study, kArrow) +
                           Click(560, greenhouse, kCrate) + Click(600, kFirstWellX, kFirstWellY) +
                           Click(640, greenhouse, kChest) + Click(700, m_done.first, m_done.second);
  const GameRun second = m_game.Play(open, 760);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const std::string after = Saved("invData");
  EXPECT_TRUE(Holds(after, "INV-gem")) << after << "\n" << second.output;
  EXPECT_TRUE(Holds(after, "INV-key")) << "a used key stays in the list, off the bar";
  const std::string greenhouseSaved = Saved("scenes/greenhouse/greenhouse.txt");
  EXPECT_NE(greenhouseSaved.find("PRE-key-gem+chest,"), std::string::npos) << greenhouseSaved;
  EXPECT_FALSE(second.Lists("CollectInventoryWindow")) << second.output;
}

}  // namespace
