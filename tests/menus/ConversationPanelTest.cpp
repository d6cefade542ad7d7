// The conversation panel: who speaks each message (the search from the last speaker on,
// wrapping from 25 to 1), where the lines and voices come from, the speaker's picture with
// its male and female variants, and the hint dialogue. Runs on the real layouts over a small
// asset tree of its own for the pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "gui/vpCPanel.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGConversationPanel.h"
#include "menus/vpNConversations.h"
#include "menus/vpNMenuRegistration.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"
#include "play/vpCHOGGameLevel.h"
#include "tests/menus/TestPictures.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

// Remembers the voices asked for and how often the speech was stopped.
class SpeechLog : public SilentAudio {
 public:
  void StopSpeech() override { ++stops; }
  void PlaySound(const EngineString& file, bool loop, bool streamed, int group) override {
    played.push_back(file.ToStd());
    lastLoop = loop;
    lastStreamed = streamed;
    lastGroup = group;
  }
  std::vector<std::string> played;
  int stops = 0;
  bool lastLoop = true;
  bool lastStreamed = false;
  int lastGroup = -1;
};

class ConversationPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The demo tree's layouts and fonts, and pictures of known sizes for characters 1 and 2.
    const fs::path built = PELMORA_ASSET_DIR;
    fs::create_directories(m_assets.path / "gui/graphics");
    for (const char* shared : {"fonts", "gui/layouts", "gui/graphics/buttons", "gui/graphics/misc"})
      fs::create_directory_symlink(built / shared, m_assets.path / shared);
    fs::create_directory_symlink(built / "gui/graphics/conversation",
                                 m_assets.path / "gui/graphics/conversation");
    WriteTestPicture(m_assets.path / "gui/graphics/characters/character1.png", 20, 30);
    WriteTestPicture(m_assets.path / "gui/graphics/characters/character2M.png", 21, 31);
    TFile::SetAssetRoot(m_assets.path);
    StartWindowSystem(&m_strings, RegisterHOGMenus);
    m_wm = vpNGlobals::windowManager;
    vpNGlobals::audioManager = &m_audio;
    vpNGlobals::profileManager = new vpCProfileManager;
    auto* player = new vpCUserSettings("");
    player->Open("user00");
    vpNGlobals::profileManager->ReplaceUserSettings(player);
  }
  void TearDown() override {
    StopWindowSystem();
    delete vpNGlobals::profileManager;
    vpNGlobals::profileManager = nullptr;
    vpNGlobals::audioManager = nullptr;
    TFile::SetAssetRoot({});
  }

  vpCHOGConversationPanel* Panel() {
    return dynamic_cast<vpCHOGConversationPanel*>(m_wm->FindWindowByName("ConversationPanel"));
  }
  // "c<character>m<message>" of every line shown, opening the conversation and pressing
  // the button until the panel closes (at most 30 lines).
  std::vector<std::string> Play(const std::string& name) {
    std::vector<std::string> shown;
    OpenConversation(name);
    for (int i = 0; i < 30; ++i) {
      vpCHOGConversationPanel* panel = Panel();
      if (!panel) break;
      auto* text = dynamic_cast<vpCTextBox*>(panel->FindChildByName("ConvTxt"));
      EXPECT_NE(text, nullptr);
      const std::string key = ConversationLineKey(name.c_str(), panel->character, panel->message).ToStd();
      EXPECT_EQ(text->GetText(), EngineString(m_strings.texts[key]));
      shown.push_back(key.substr(name.size()));
      panel->nextAction();
    }
    return shown;
  }
  void Lines(std::vector<std::string> keys) {
    m_strings.texts.clear();
    for (const std::string& key : keys) m_strings.texts[key] = "line " + key;
  }
  // The size of the picture the speaker's panel shows, or (0, 0) when it is hidden.
  std::pair<unsigned, unsigned> MugShot() {
    auto* mugShot = dynamic_cast<vpCPanel*>(Panel()->FindChildByName("MugShot"));
    if (!mugShot || !mugShot->GetSprite()->IsVisible()) return {0, 0};
    return {mugShot->image->GetWidth(), mugShot->image->GetHeight()};
  }

  TestFolder m_assets{"conversation-assets"};
  TempUserFolder m_user{"conversation-user"};
  MapStringTable m_strings;
  SpeechLog m_audio;
  vpCWindowManager* m_wm = nullptr;
};

TEST_F(ConversationPanelTest, EachMessageGoesToTheFirstSpeakerFromTheLastOneOn) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      // Characters 1 and 2 are tried first; character 3 speaks the first message.
      {{"talkc3m1"}, {"c3m1"}},
      // Two speakers taking turns; the search starts at the one who spoke last.
      {{"talkc1m1", "talkc2m2", "talkc1m3", "talkc1m4"}, {"c1m1", "c2m2", "c1m3", "c1m4"}},
      // From 25 the search wraps round to 1.
      {{"talkc25m1", "talkc25m2", "talkc1m3"}, {"c25m1", "c25m2", "c1m3"}},
      // The first message nobody has ends the conversation, even with later ones.
      {{"talkc1m1", "talkc1m3"}, {"c1m1"}},
      // Lines of another conversation or beyond the 25 characters do not count.
      {{"talkc26m1", "talkingc1m1"}, {}},
  };
  for (const Case& c : cases) {
    Lines(c.lines);
    EXPECT_EQ(HasConversation("talk"), !c.shown.empty()) << c.lines.front();
    EXPECT_EQ(Play("talk"), c.shown) << c.lines.front();
    EXPECT_EQ(Panel(), nullptr) << "the panel closes after the last line";
  }
}

TEST_F(ConversationPanelTest, EachLineStopsTheLastVoiceAndStreamsItsOwn) {
  Lines({"dialoguec1m1", "dialoguec2m2"});
  OpenConversation("dialogue");
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(m_audio.played, std::vector<std::string>{"audio/speech/dialoguec1m1.ogg"});
  EXPECT_FALSE(m_audio.lastLoop);
  EXPECT_TRUE(m_audio.lastStreamed);
  EXPECT_EQ(m_audio.lastGroup, 2);  // speech
  EXPECT_EQ(m_audio.stops, 1);
  // The panel's own button advances it.
  vpCWindow* done = Panel()->FindChildByName("ConversatoinPanleDoneButton");
  ASSERT_NE(done, nullptr);
  ASSERT_EQ(done->action, &Panel()->nextAction);
  (*done->action)();
  EXPECT_EQ(m_audio.played.back(), "audio/speech/dialoguec2m2.ogg");
  EXPECT_EQ(m_audio.stops, 2);
  (*Panel()->FindChildByName("ConversatoinPanleDoneButton")->action)();
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(m_audio.stops, 3);  // the end stops the last voice too
  EXPECT_EQ(m_audio.played.size(), 2u);
}

TEST_F(ConversationPanelTest, TheSceneStandsStillWhileTheConversationIsOpen) {
  auto* scene = new vpCHOGGameLevel(nullptr);
  vpCWindow::SetParent(scene, vpNGlobals::rootWindow);
  Lines({"pausec1m1"});
  OpenConversation("pause");
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(scene->IsPaused());
  Panel()->nextAction();  // the last line: the panel closes, the scene goes on
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(scene->IsPaused());
  delete scene;
}

TEST_F(ConversationPanelTest, ThePictureFallsBackToThePlayersVariantOrHides) {
  Lines({"picsc1m1", "picsc2m2", "picsc3m3"});
  vpCUserSettings* player = vpNGlobals::profileManager->GetUserSettings();
  for (bool male : {true, false}) {
    player->maleCharacter = male;
    OpenConversation("pics");
    EXPECT_EQ(MugShot(), std::make_pair(20u, 30u));  // character1.png
    Panel()->nextAction();
    // character2.png is missing: character2M.png for a male player, else the missing F.
    EXPECT_EQ(MugShot(), male ? std::make_pair(21u, 31u) : std::make_pair(0u, 0u)) << male;
    Panel()->nextAction();
    EXPECT_EQ(MugShot(), std::make_pair(0u, 0u));  // no picture of character 3 at all
    Panel()->nextAction();
    EXPECT_EQ(Panel(), nullptr);
  }
}

TEST_F(ConversationPanelTest, TheHintDialogueOpensOnceAndLeavesTheSceneClickable) {
  ShowHintDialogue("first hint");
  vpCWindow* panel = m_wm->FindWindowByName("hintDialoguePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->blocksInput);
  EXPECT_EQ(dynamic_cast<vpCTextBox*>(m_wm->FindWindowByName("hintDialogueText"))->GetText(), "first hint");
  ShowHintDialogue("second hint");
  EXPECT_EQ(m_wm->FindWindowByName("hintDialoguePanel"), panel);
  EXPECT_EQ(vpNGlobals::rootWindow->children.size(), 1u);
  EXPECT_EQ(dynamic_cast<vpCTextBox*>(m_wm->FindWindowByName("hintDialogueText"))->GetText(), "second hint");
  CloseHintDialogue();
  EXPECT_EQ(m_wm->FindWindowByName("hintDialoguePanel"), nullptr);
  CloseHintDialogue();  // nothing left to close
}

}  // namespace
