// A mini-game piece with a click animation in a real scene window: a click plays the
// animation and holds the scene's input until it has played, the click after it reaches
// the piece, and the one after that plays the animation again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/TClock.h"
#include "engine/TFile.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCJoinTheDotsComponent.h"
#include "entity/vpCRotateComponent.h"
#include "tests/play/SceneTestSupport.h"

namespace {

class PieceClickAnimationTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    TClock::SetTimeSource([this] { return m_now; });
  }
  void TearDown() override {
    TClock::SetTimeSource(nullptr);
    SceneTest::TearDown();
  }
  vpCHOGEntity* Find(const char* name) {
    for (vpCHOGEntity* entity : Logic()->GetCurrentLayer()->GetEntities())
      if (GetEntityName(entity) == name) return entity;
    return nullptr;
  }
  int Turns() {
    return static_cast<int>(
        std::count(m_audio.events.begin(), m_audio.events.end(), "sound audio/sfx/fit.ogg group 0"));
  }
  // The scene's frames over the given time, the animation clock with them.
  void Frames(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 16) {
      m_now += 16;
      Logic()->Update(16);
    }
  }
  uint32_t m_now = 1000;
};

TEST_F(PieceClickAnimationTest, TheClickAnimationPlaysFirstAndTheClickAfterItTurnsThePiece) {
  // "1.xml" beside the scene is the click animation of "ROT-1" (its name less the key).
  WritePicture("scenes/wheel/touch0.png", 40, 40);
  WritePicture("scenes/wheel/touch1.png", 40, 40);
  WriteAsset("scenes/wheel/1.xml",
             "<animations><animation name=\"main\" length=\"300\">"
             "<keyframe image=\"scenes/wheel/touch0.png\" time=\"0\"/>"
             "<keyframe image=\"scenes/wheel/touch1.png\" time=\"150\"/>"
             "</animation></animations>\n");
  WriteScene("wheel", "",
             {{"Background.png", 0, 0, 1024, 768},
              {"ROT-1.png", 300, 300, 80, 80},
              {"ROT-2.png", 500, 300, 80, 80}});
  LoadLevel("wheel");
  vpCHOGEntity* entity = Find("ROT-1");
  ASSERT_NE(entity, nullptr);
  vpCRotateComponent* piece = nullptr;
  vpCAnimatingSpriteComponent* animation = nullptr;
  ASSERT_TRUE(GetComponent(entity, piece) && piece);
  ASSERT_TRUE(GetComponent(entity, animation) && animation && animation->GetAnimation());
  ASSERT_TRUE(animation->GetHoldUntilCollect());
  const uint32_t start = piece->step;
  m_audio.events.clear();

  struct Row {
    const char* what;
    bool turned;  // the click reached the piece
    bool blocks;  // the scene holds its input while the animation plays
  } rows[] = {
      {"the first click plays the animation only", false, true},
      {"the click after it turns the piece", true, false},
      {"the next plays the animation again", false, true},
      {"and the one after turns it again", true, false},
  };
  int turns = 0;
  for (const Row& row : rows) {
    Logic()->ClickSceneEntity(entity);
    turns += row.turned ? 1 : 0;
    EXPECT_EQ(Turns(), turns) << row.what;
    EXPECT_EQ(piece->step, (start + uint32_t(turns)) % piece->steps) << row.what;
    EXPECT_EQ(m_level->inputBlocked, row.blocks) << row.what;
    if (row.blocks) {
      EXPECT_EQ(animation->GetState(), uint32_t(vpCAnimatingSpriteComponent::kPlayingOnce)) << row.what;
      // Played out, the animation hides and lets the input go; the piece is not clicked by it.
      Frames(400);
      EXPECT_EQ(animation->GetState(), uint32_t(vpCAnimatingSpriteComponent::kCollected)) << row.what;
      EXPECT_FALSE(m_level->inputBlocked) << row.what;
      EXPECT_EQ(Turns(), turns) << row.what;
    } else {
      EXPECT_EQ(animation->GetState(), uint32_t(vpCAnimatingSpriteComponent::kNotStarted)) << row.what;
    }
  }
}

TEST_F(PieceClickAnimationTest, TheDemosFirstDotShowsItsClickAnimationBeforeItJoins) {
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  LoadLevel("jointhedots");
  vpCHOGEntity* first = Find("JTD-01");
  ASSERT_NE(first, nullptr);
  vpCJoinTheDotsComponent* dot = nullptr;
  vpCAnimatingSpriteComponent* animation = nullptr;
  ASSERT_TRUE(GetComponent(first, dot) && dot);
  ASSERT_TRUE(GetComponent(first, animation) && animation && animation->GetAnimation())
      << "the demo gives its first dot a click animation";
  Logic()->ClickSceneEntity(first);
  EXPECT_FALSE(dot->connected);
  EXPECT_TRUE(animation->IsVisible()) << "the animation is seen";
  Frames(600);
  EXPECT_FALSE(animation->IsVisible());
  Logic()->ClickSceneEntity(first);
  EXPECT_TRUE(dot->connected);
}

}  // namespace
