// A scene restored from a saved state that someone edited: a record gives its object only
// the components its name gives it, so a text panel, a way out or a web page named by a save
// is left out with a message; and a restored text panel closes only the window it opened
// itself, never the scene window or the root that a saved name points at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/EngineLog.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCTextComponent.h"
#include "entity/vpCWebPageComponent.h"
#include "gui/vpCWindowManager.h"

namespace {

const std::vector<SceneTest::Record> kRoom = {
    {"Background.png", 0, 0, 1024, 768},
    {"lamp.png", 100, 100, 40, 60},
    {"HDN-key.png", 400, 300, 50, 20},
    {"TXT-letter.png", 600, 300, 50, 20},
};

std::string Section(uint32_t typeId, const std::string& lines) {
  return std::to_string(typeId) + "\n" + lines;
}

class RestoredRecordTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EngineLog::SetSink([this](const std::string& m) { m_messages.push_back(m); });
    // The flash-back panel of the text entities.
    WriteAsset("gui/flash.txt",
               "Panel\n{\n    name=flashPanel\n    TextBox\n    {\n        name=flashBackPanelText\n"
               "        width=100\n        height=20\n    }\n}\n");
  }
  void TearDown() override {
    SceneTest::TearDown();
    EngineLog::SetSink(nullptr);
  }

  vpCHOGEntity* Find(const char* name) {
    for (vpCEntityLayer* layer : Logic()->GetLayers())
      for (vpCHOGEntity* entity : layer->GetEntities())
        if (GetEntityName(entity) == name) return entity;
    return nullptr;
  }

  // The room's saved state with lines inserted into the named object's record: right after its
  // name's section, or at its end.
  std::string SavedWith(const std::string& nameLine, const std::string& afterName, const std::string& atEnd) {
    std::string text = SavedText("scenes/room/room.txt");
    const size_t at = text.find(nameLine + "\n");
    EXPECT_NE(at, std::string::npos) << text;
    if (at == std::string::npos) return text;
    text.insert(text.find("*ENT*\n", at), atEnd);
    text.insert(at + nameLine.size() + 1, afterName);
    return text;
  }

  bool Logged(const std::string& part) const {
    for (const std::string& message : m_messages)
      if (message.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> m_messages;
};

TEST_F(RestoredRecordTest, ARecordCarriesOnlyWhatItsNameGivesAndTheSceneWindowOutlivesTheRestore) {
  WriteScene("room", "TXT = gui/flash.txt,\nTXTName = flashPanel,\n", kRoom);
  LoadLevel("room");
  DestroyLevel();
  // In type-id order, as the writer puts them: the lamp's record gives it a way out, a web page
  // and a text panel naming the scene window (repeated with the root: a repeated section was
  // destroyed while the scene was restored); the key's, a text panel naming the scene window.
  const uint32_t text = vpCTextComponent::StaticTypeID();
  const std::string panel = Section(text, "gui/flash.txt\nvpCHOGGameLevel\n");
  std::string edited =
      SavedWith("lamp,lamp", Section(vpCNavigationComponent::StaticTypeID(), "elsewhere\n2\n1\n"),
                panel + Section(vpCWebPageComponent::StaticTypeID(), "https://example.org\n"));
  m_player->GetDataMap()->SetString("scenes/room/room.txt", edited.c_str());
  edited = SavedWith("HDN-key,HDN-key", "", panel + Section(text, "gui/flash.txt\nRootWindow\n"));
  m_player->GetDataMap()->SetString("scenes/room/room.txt", edited.c_str());
  const std::weak_ptr<int> root = vpNGlobals::rootWindow->GetLifeToken();
  vpCHOGGameLevel* level = LoadLevel("room");
  const std::weak_ptr<int> alive = level->GetLifeToken();
  vpNGlobals::windowManager->Update(16);
  ASSERT_FALSE(alive.expired());
  EXPECT_FALSE(root.expired());
  EXPECT_EQ(vpNGlobals::windowManager->FindWindowByName("vpCHOGGameLevel"), level);

  vpCHOGEntity* lamp = Find("lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->GetComponent(text), nullptr);
  EXPECT_EQ(lamp->GetComponent(vpCNavigationComponent::StaticTypeID()), nullptr);
  EXPECT_EQ(lamp->GetComponent(vpCWebPageComponent::StaticTypeID()), nullptr);
  EXPECT_TRUE(Logged("saved object \"lamp\": its name gives it no vpCTextComponent"));
  EXPECT_TRUE(Logged("saved object \"lamp\": its name gives it no vpCNavigationComponent"));
  EXPECT_TRUE(Logged("saved object \"lamp\": its name gives it no vpCWebPageComponent"));
  EXPECT_TRUE(Logged("saved object \"HDN-key\": its name gives it no vpCTextComponent"));
  ASSERT_NE(Find("HDN-key"), nullptr);
  EXPECT_EQ(Find("HDN-key")->GetComponent(text), nullptr);
  // The text entity keeps its own panel; the scene saves the lamp without the parts.
  EXPECT_NE(Find("TXT-letter")->GetComponent(text), nullptr);
  EXPECT_EQ(SavedText("scenes/room/room.txt").find("lamp,lamp\n" + std::to_string(text)), std::string::npos);
  DestroyLevel();
  vpNGlobals::windowManager->Update(16);
  EXPECT_FALSE(root.expired());
}

TEST_F(RestoredRecordTest, ATextPanelClosesOnlyTheWindowItOpenedItself) {
  WriteScene("room", "TXT = gui/flash.txt,\nTXTName = flashPanel,\n", kRoom);
  const uint32_t text = vpCTextComponent::StaticTypeID();
  // Fresh: the letter's flash-back opens the panel, and the panel goes with the scene.
  LoadLevel("room");
  auto* letter = dynamic_cast<vpCTextComponent*>(Find("TXT-letter")->GetComponent(text));
  ASSERT_NE(letter, nullptr);
  letter->ShowFlashBack();
  vpCWindow* panel = vpNGlobals::windowManager->FindWindowByName("flashPanel");
  ASSERT_NE(panel, nullptr);
  const std::weak_ptr<int> opened = panel->GetLifeToken();
  DestroyLevel();
  vpNGlobals::windowManager->Update(16);
  EXPECT_TRUE(opened.expired());

  // Restored with the root and a window of the game's own as the panel's window: shown and
  // destroyed, the letter closes neither.
  vpCWindow* own = new vpCWindow(false);
  own->name = "ownWindow";
  vpCWindow::AttachChild(vpNGlobals::rootWindow, own);
  const std::weak_ptr<int> ownAlive = own->GetLifeToken();
  const std::weak_ptr<int> root = vpNGlobals::rootWindow->GetLifeToken();
  for (const char* window : {"RootWindow", "ownWindow"}) {
    std::string saved = SavedText("scenes/room/room.txt");
    const std::string line = "gui/flash.txt\nflashPanel\n";
    const size_t at = saved.find(line);
    ASSERT_NE(at, std::string::npos) << saved;
    saved.replace(at, line.size(), std::string("gui/flash.txt\n") + window + "\n");
    m_player->GetDataMap()->SetString("scenes/room/room.txt", saved.c_str());
    LoadLevel("room");
    letter = dynamic_cast<vpCTextComponent*>(Find("TXT-letter")->GetComponent(text));
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->windowName, window);
    letter->ShowFlashBack();
    DestroyLevel();
    vpNGlobals::windowManager->Update(16);
    EXPECT_FALSE(root.expired()) << window;
    EXPECT_FALSE(ownAlive.expired()) << window;
    // Back to the scene's own panel for the next round.
    m_player->GetDataMap()->SetString("scenes/room/room.txt", "");
    LoadLevel("room");
    DestroyLevel();
  }
}

}  // namespace
