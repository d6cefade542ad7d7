// Scene requests of the core: the screen fade they start and the same-music decision.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGScreenFade.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpNScreenInfo.h"
#include "tests/support/ServiceFixture.h"

namespace {
// Checks what a scene request leaves behind in the core and in the fade window. The fixture writes
// small scene files, puts its own audio manager in the global slot and hangs a named fade under
// the root window; the tests then make a core, preset fields to the opposite of what they expect,
// and ask for a scene. The core looks up the music of the requested scene, compares it with the
// name this audio class reports, and sets the fade's target and flags from the result.
class PlayingAudio : public SilentAudio {
 public:
  void PlayMusic(const EngineString& name) override { music = name; }
  EngineString GetCurrentMusic() override { return music; }
  EngineString music;
};

class CoreSceneTest : public ::testing::Test {
 protected:
  // The files and the asset root must be in place before a test makes its core, because the core
  // reads appSettings.txt when it is constructed.
  void SetUp() override {
    std::filesystem::create_directories(m_root / "scenes");
    Write("appSettings.txt", "firstScene = \"scenes/first.txt\",\n");
    Write("scenes/harbour.txt", "music = \"audio/music/sea.ogg\",\n");
    Write("scenes/quiet.txt", "music = ,\n");
    m_previousAssets = TFile::GetAssetRoot();
    TFile::SetAssetRoot(m_root);
    // The global is only borrowed: m_audio dies with the fixture, so TearDown must put the old
    // pointer back.
    m_savedAudio = vpNGlobals::audioManager;
    vpNGlobals::audioManager = &m_audio;

    FixScreenSize();
    vpNGlobals::windowManager = new vpCWindowManager();
    m_fade = new vpCHOGScreenFade();
    m_fade->SetName("ScreenFadeWindow");
    vpCWindow::AttachChild(vpNGlobals::rootWindow, m_fade);
  }
  // The fade is not deleted here by itself, since it was attached under the root window. Clearing
  // the overrides keeps the fixed screen size from reaching later tests.
  void TearDown() override {
    delete vpNGlobals::windowManager;
    vpNGlobals::windowManager = nullptr;
    vpNScreenInfo::SetOverrides({});
    vpNGlobals::audioManager = m_savedAudio;
    TFile::SetAssetRoot(m_previousAssets);
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(m_root / name, std::ios::binary) << text;
  }
  // Must stay above m_root, which is a reference into it; members are constructed in the order of
  // their declaration.
  TestFolder m_temp{"core"};
  const std::filesystem::path& m_root = m_temp.path;
  std::filesystem::path m_previousAssets;
  PlayingAudio m_audio;
  vpIAudioManager* m_savedAudio = nullptr;
  vpCHOGScreenFade* m_fade = nullptr;
};
}  // namespace

// The hold count and both music flags start with wrong values, so passing requires the request to
// reset them and not merely leave them alone.
TEST_F(CoreSceneTest, FirstSceneStartsAFullFadeWithoutTheMusicFade) {
  vpCHOGCore core;
  m_fade->level = 0;
  m_fade->target = 0;
  m_fade->holdCount = 5;
  m_fade->keepMusic = true;
  core.sameMusic = true;  // left over from an earlier scene request
  core.StartFirstScene();
  EXPECT_FALSE(core.sameMusic);  // the scene start then stops the music too
  EXPECT_EQ(core.pendingScene, EngineString("scenes/first.txt"));
  EXPECT_EQ(m_fade->target, 400);
  EXPECT_TRUE(m_fade->running);
  EXPECT_TRUE(m_fade->blocksInput);
  EXPECT_EQ(m_fade->holdCount, 0);
  EXPECT_FALSE(m_fade->keepMusic);
}

TEST_F(CoreSceneTest, AFadeAlreadyCoveringDoesNotRun) {
  vpCHOGCore core;
  // The level already equals the target of 400, so there is nothing left to fade and input must
  // not be blocked.
  m_fade->level = 400;
  m_fade->running = false;
  core.GoToScene("scenes/quiet.txt");
  EXPECT_EQ(m_fade->target, 400);
  EXPECT_FALSE(m_fade->running);
  EXPECT_FALSE(m_fade->blocksInput);
}

TEST_F(CoreSceneTest, SameMusicFadesOnlyTheEffects) {
  vpCHOGCore core;
  m_audio.music = "audio/music/sea.ogg";
  m_fade->level = 0;
  core.GoToScene("scenes/harbour.txt-ACT2");  // the act suffix is cut off for the lookup
  EXPECT_TRUE(core.sameMusic);
  EXPECT_TRUE(m_fade->keepMusic);
  EXPECT_TRUE(m_fade->running);
  // Only the music lookup cuts the suffix off; the pending scene keeps the full name.
  EXPECT_EQ(core.TakePendingScene(), EngineString("scenes/harbour.txt-ACT2"));

  struct Case {
    const char* scene;
    const char* playing;
  };
  const Case differentMusic[] = {
      {"scenes/harbour.txt", "audio/music/other.ogg"},
      {"scenes/quiet.txt", ""},  // no music named: never the same
      {"scenes/missing.txt", "audio/music/sea.ogg"},
      {"harbour", "audio/music/sea.ogg"},
  };
  for (const Case& c : differentMusic) {
    // Set again on each pass, so that a false result has to come from this request and not from
    // the one before.
    core.sameMusic = true;
    m_fade->level = 0;
    m_audio.music = c.playing;
    core.GoToScene(c.scene);
    EXPECT_FALSE(core.sameMusic) << c.scene;
    EXPECT_FALSE(m_fade->keepMusic) << c.scene;
  }
}
