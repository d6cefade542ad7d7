// The mini-game display of a real scene window: its Picture button opens the finished
// jigsaw picture in a popup and closes it again, and the popup opens where the last one was
// left; its Skip asks first, then solves the puzzle, puts a carried piece home and starts
// the short form of the level-complete sequence.
#include <gtest/gtest.h>

#include <string>

#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCJigsawComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGMiniGameGUI.h"
#include "menus/vpNMenuRegistration.h"
#include "minigames/vpCLevelCompleteSequence.h"
#include "platform/vpISprite.h"
#include "play/vpCInventoryManager.h"
#include "tests/play/SceneTestSupport.h"

namespace {

class MiniGameHudTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterHOGMenus();
    WriteAsset("gui/hud.txt",
               "vpCHOGMiniGameGUI { name=miniGameGUI width=1024 height=768 "
               "Panel { name=GUIMinigameSkipButton } Panel { name=jigsawPopupButton } }");
    WriteAsset("gui/layouts/menus/confirmMenu.txt",
               "vpCHOGConfirmMenu { name=ConfirmMenuWindow TextBox { name=ConfirmMenuTitle } "
               "TextBox { name=ConfirmMenuMessage } Panel { name=ConfirmYesButton } "
               "Panel { name=ConfirmNoButton } }");
    WriteAsset("gui/jigsawPanels/jigsawPopup.txt",
               "vpCJigsawPopupWindow { name=JigsawPopupWindow "
               "Panel { name=JigsawPopupBackground yPos=-60 Panel { name=JigsawPopupCloseButton } } }");
    WritePicture("gui/done.png", 200, 150);
    // Two pieces scattered on the right of the board.
    WriteScene(
        "jig_test_E0001",
        "GUI = gui/hud.txt,\ncompletedJigPanel = gui/done.png,\nstackOriginX = 300,\nstackOriginY = 0,\n"
        "xRange = 60,\nyRange = 60,\n",
        {{"Background.png", 0, 0, 1024, 768},
         {"JIG-1.png", 100, 100, 60, 60},
         {"JIG-2.png", 160, 100, 60, 60}});
    LoadLevel("jig_test_E0001");
    ASSERT_NE(Logic(), nullptr);
    m_hud = dynamic_cast<vpCHOGMiniGameGUI*>(vpNGlobals::windowManager->FindWindowByName("miniGameGUI"));
    ASSERT_NE(m_hud, nullptr);
  }
  vpCWindow* Find(const char* name) { return vpNGlobals::windowManager->FindWindowByName(name); }
  std::vector<vpCJigsawComponent*> Pieces() {
    std::vector<vpCJigsawComponent*> pieces;
    for (vpCHOGEntity* entity : Logic()->GetCurrentLayer()->GetEntities()) {
      vpCJigsawComponent* piece = nullptr;
      if (GetComponent(entity, piece) && piece) pieces.push_back(piece);
    }
    return pieces;
  }

  vpCHOGMiniGameGUI* m_hud = nullptr;
};

TEST_F(MiniGameHudTest, ThePictureButtonTogglesThePopupWhichReopensWhereItWasLeft) {
  EXPECT_EQ(m_hud->completedJigsawPicture, "gui/done.png");
  m_hud->jigPopupAction();
  vpCWindow* popup = Find("JigsawPopupWindow");
  ASSERT_NE(popup, nullptr);
  auto* background = dynamic_cast<vpCPanel*>(popup->FindChildByName("JigsawPopupBackground"));
  ASSERT_NE(background, nullptr);
  ASSERT_TRUE(background->image);
  EXPECT_EQ(background->image->GetWidth(), 200u) << "the finished picture";
  EXPECT_EQ(background->GetPosition(), vpPoint(0, -60));
  // Moved aside and closed by the button again.
  background->SetPosition(vpPoint(250, 90));
  m_hud->jigPopupAction();
  EXPECT_EQ(Find("JigsawPopupWindow"), nullptr);
  EXPECT_EQ(m_hud->jigsawPopupPosition, vpPoint(250, 90));
  m_hud->jigPopupAction();
  popup = Find("JigsawPopupWindow");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->FindChildByName("JigsawPopupBackground")->GetPosition(), vpPoint(250, 90));
}

TEST_F(MiniGameHudTest, SkipSolvesThePuzzlePutsTheCarriedPieceHomeAndStartsTheShortSequence) {
  const std::vector<vpCJigsawComponent*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  for (vpCJigsawComponent* piece : pieces) EXPECT_FALSE(piece->IsSolved());
  // The first piece taken up and carried.
  vpCSpriteComponent* sprite = nullptr;
  ASSERT_TRUE(GetComponent(pieces[0]->GetOwner(), sprite) && sprite);
  Logic()->HandleDragBegin(sprite->GetScreenPosition());
  ASSERT_EQ(Logic()->inventoryManager->heldEntity, pieces[0]->GetOwner());

  // Skip asks first; No leaves the puzzle as it is.
  m_hud->skipAction();
  ASSERT_NE(Find("ConfirmMenuWindow"), nullptr);
  m_hud->Update(16);
  ASSERT_EQ(Find("ConfirmYesButton")->action, &m_hud->skipYesAction);
  (*Find("ConfirmNoButton")->action)();
  EXPECT_EQ(Find("ConfirmMenuWindow"), nullptr);
  for (vpCJigsawComponent* piece : pieces) EXPECT_FALSE(piece->IsSolved());
  EXPECT_EQ(Logic()->levelCompleteSequence->state, vpCLevelCompleteSequence::kIdle);
  // Yes skips.
  m_hud->skipAction();
  m_hud->Update(16);
  (*Find("ConfirmYesButton")->action)();
  EXPECT_EQ(Find("ConfirmMenuWindow"), nullptr);
  EXPECT_EQ(Logic()->inventoryManager->heldEntity, nullptr);
  for (vpCJigsawComponent* piece : pieces) {
    EXPECT_TRUE(piece->IsSolved());
    vpCSpriteComponent* picture = nullptr;
    ASSERT_TRUE(GetComponent(piece->GetOwner(), picture) && picture);
    EXPECT_EQ(picture->GetPosition(), piece->home);
  }
  vpCLevelCompleteSequence* sequence = Logic()->levelCompleteSequence;
  EXPECT_EQ(sequence->state, vpCLevelCompleteSequence::kSkipWait);
  EXPECT_TRUE(sequence->skipped);
  // Played out (this tree has no sparkle script: a sparkle that cannot play ends at once,
  // so nothing holds the sequence), the act ends with the skip flag cleared.
  for (int i = 0; i < 400 && sequence->state != vpCLevelCompleteSequence::kDone; ++i) m_level->Update(16);
  EXPECT_EQ(sequence->state, vpCLevelCompleteSequence::kDone);
  m_level->Update(16);
  EXPECT_FALSE(sequence->skipped);
}

}  // namespace
