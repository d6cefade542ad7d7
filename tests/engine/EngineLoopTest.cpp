/*
 * Drives the whole engine in process through EngineMain and compares a journal of strings with the
 * expected order of callbacks. Run builds the command line, hands over five callbacks that append
 * to m_journal, and returns the exit code. Since it comes back only when the engine has finished,
 * tests that must act during a run set m_onInit or m_onRender beforehand. The runs are headless
 * with a fixed step, so frame counts and times are exact.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/EngineHarness.h"
#include "engine/EngineMain.h"
#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "engine/TSettings.h"
#include "engine/TSound.h"
#include "engine/TSoundCallBack.h"
#include "engine/TTask.h"
#include "engine/TWindowManager.h"

namespace {

// Runs the engine in this process with callbacks that write what happens into a journal.
class EngineLoopTest : public ::testing::Test {
 protected:
  // These belong to the process, not to the fixture, so the new fixture object that gtest makes
  // for each test would not reset them.
  void TearDown() override {
    TSettings::Get()->Clear();
    TFile::SetAssetRoot({});
    TFile::SetUserRoot({});
    EngineHarness::SetWindowDumper(nullptr);
    TPlatform::ResetQuit();
  }

  int Run(std::vector<std::string> args) {
    // Goes in front so that argv[0] is the program name and the test's own flags follow the common
    // ones.
    args.insert(args.begin(), {"engine-test", "--headless", "--assets", m_folder.Path().string(),
                               "--user-dir", (m_folder.Path() / "user").string()});
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which therefore must not change until EngineMain
    // returns.
    for (std::string& a : args) argv.push_back(a.data());
    return EngineMain(
        static_cast<int>(argv.size()), argv.data(),
        [this] {
          // Journaled before the hook runs, so "init" stands ahead of whatever the hook causes.
          m_journal.push_back("init");
          if (m_onInit) m_onInit();
          return m_initResult;
        },
        [this](const EngineEvent& e) {
          // The order is type, value, x, y, modifiers: "event 7 65 11 21 1" is type 7, value 65,
          // at 11,21 with modifiers 1.
          m_journal.push_back("event " + std::to_string(e.type) + " " + std::to_string(e.value) + " " +
                              std::to_string(e.x) + " " + std::to_string(e.y) + " " +
                              std::to_string(e.modifiers));
          // This answer ends a frame-limited run with exit code 0. Without it the harness has to
          // end the run itself, with another code.
          if (e.type == kEventClose && m_answerClose) TPlatform::Quit(0);
          return true;
        },
        [this] {
          m_journal.push_back("render");
          if (m_onRender) m_onRender();
        },
        [this](float seconds) {
          m_journal.push_back("update");
          m_updateSeconds.push_back(seconds);
        },
        [this] { m_journal.push_back("shutdown"); }, 0);
  }

  TempFolder m_folder;
  std::vector<std::string> m_journal;
  std::vector<float> m_updateSeconds;
  std::function<void()> m_onInit;
  std::function<void()> m_onRender;
  // What the init callback returns; false makes the exit code 1.
  bool m_initResult = true;
  bool m_answerClose = true;
};

TEST_F(EngineLoopTest, CallsTheCallbacksInOrderForTheGivenFrames) {
  EXPECT_EQ(Run({"--frames", "3", "--step", "16"}), 0);
  // Each frame updates before it renders. The close request follows the third render, and the Quit
  // that answers it keeps a fourth update from starting.
  const std::vector<std::string> expected = {"init",   "update", "render",          "update",  "render",
                                             "update", "render", "event 0 0 0 0 0", "shutdown"};
  EXPECT_EQ(m_journal, expected);
  ASSERT_EQ(m_updateSeconds.size(), 3u);
  // --step counts milliseconds while update receives seconds: 16 becomes 0.016.
  for (float s : m_updateSeconds) EXPECT_FLOAT_EQ(s, 0.016f);
  EXPECT_EQ(EngineHarness::GetFrameCount(), 3u);
  EXPECT_FALSE(TPlatform::IsVirtualClock());  // handed back after the run
}

TEST_F(EngineLoopTest, ZeroFramesAsksToCloseBeforeTheFirstFrame) {
  // Zero is a real limit here, not a way to say "no limit".
  EXPECT_EQ(Run({"--frames", "0", "--step", "16"}), 0);
  EXPECT_EQ(m_journal, (std::vector<std::string>{"init", "event 0 0 0 0 0", "shutdown"}));
}

TEST_F(EngineLoopTest, AFalseInitSkipsTheLoop) {
  m_initResult = false;
  EXPECT_EQ(Run({"--frames", "3", "--step", "16"}), 1);
  // Shutdown is called even though init failed, so it must cope with a half-made game.
  EXPECT_EQ(m_journal, (std::vector<std::string>{"init", "shutdown"}));
}

TEST_F(EngineLoopTest, AnUnansweredCloseRequestStillEndsTheRun) {
  m_answerClose = false;
  EXPECT_EQ(Run({"--frames", "2", "--step", "1"}), 3);
  // The 2 frames asked for plus 600 more that run after the ignored close request, before the
  // harness gives up with exit code 3.
  EXPECT_EQ(EngineHarness::GetFrameCount(), 602u);
}

TEST_F(EngineLoopTest, EventsFileInputArrivesThroughSdlBeforeItsFrame) {
  // Each line starts with the number of the frame before whose update it is delivered. Frame
  // numbers start at 1, so the lines for frame 2 arrive after the first render.
  m_folder.Write("events.txt",
                 "2 down 10 20\n"
                 "2 up 11 21\n"
                 "3 key a 1\n"
                 "3 keydown 255\n"
                 "3 rdown 5 6\n"
                 "4 text h\xC3\xA9\n"
                 "4 focus 0\n"
                 "4 wheel 1\n"
                 "4 fullscreen\n"
                 "4 leave\n"
                 "5 quit 7\n");
  // No --frames here: the quit line ends the run, and its 7 becomes the exit code.
  EXPECT_EQ(Run({"--step", "16", "--events", (m_folder.Path() / "events.txt").string()}), 7);
  // One input line can give several events. "down" and "up" first send a type 4 event with the new
  // position, "key" sends a press and a release, and "text" sends one event for each code point,
  // so é arrives as 233. Events without a position of their own repeat the last one: the keys
  // carry 11 21, the text 5 6.
  const std::vector<std::string> expected = {"init",
                                             "update",
                                             "render",
                                             "event 4 0 10 20 0",
                                             "event 1 0 10 20 0",
                                             "event 4 0 11 21 0",
                                             "event 3 0 11 21 0",
                                             "update",
                                             "render",
                                             "event 7 65 11 21 1",
                                             "event 8 65 11 21 1",
                                             "event 7 255 11 21 8",
                                             "event 4 0 5 6 0",
                                             "event 2 1 5 6 0",
                                             "update",
                                             "render",
                                             "event 9 104 5 6 0",
                                             "event 9 233 5 6 0",
                                             "event 12 0 5 6 0",
                                             "event 2 8 5 6 0",
                                             "event 13 1 5 6 0",
                                             "event 5 0 5 6 0",
                                             "update",
                                             "render",
                                             "shutdown"};
  EXPECT_EQ(m_journal, expected);
}

TEST_F(EngineLoopTest, WindowTitleFollowsTheSettingAfterTheWindowExists) {
  TSettings::Get()->Set("windowtitle", "Before");
  std::vector<std::string> titles;
  m_onInit = [] { TSettings::Get()->Set("windowtitle", "P\xC3\xA9lmora"); };
  // Copied into a std::string at once, as SDL's pointer is good only while the window lives.
  m_onRender = [&] { titles.push_back(SDL_GetWindowTitle(TPlatform::GetWindow())); };
  EXPECT_EQ(Run({"--frames", "1", "--step", "16"}), 0);
  EXPECT_EQ(titles, (std::vector<std::string>{"P\xC3\xA9lmora"}));
}

TEST_F(EngineLoopTest, FrameTasksRunEachFrameAndAreDeletedAtTheEnd) {
  // The task counts through references to the test's locals, so the results can still be read
  // after the engine has deleted it.
  struct Task : TTask {
    int& runs;
    bool& deleted;
    Task(int& r, bool& d) : runs(r), deleted(d) {}
    ~Task() override { deleted = true; }
    bool Run() override {
      ++runs;
      return true;
    }
  };
  int runs = 0;
  bool deleted = false;
  // The engine takes ownership: nothing here deletes the task, and the flag proves that the engine
  // did.
  m_onInit = [&] { TPlatform::AddTask(new Task(runs, deleted)); };
  m_onRender = [] { TWindowManager::Get()->RunFrame(); };
  EXPECT_EQ(Run({"--frames", "4", "--step", "16"}), 0);
  EXPECT_EQ(runs, 4);
  EXPECT_TRUE(deleted);
}

TEST_F(EngineLoopTest, SoundNoticesComeEverySecondFrameBetweenUpdateAndRender) {
  // Run points --assets at the temporary folder, so the sound has to be copied there to be found.
  std::filesystem::create_directories(m_folder.Path() / "audio/sfx");
  std::filesystem::copy_file(std::filesystem::path(PELMORA_ASSET_DIR) / "audio/sfx/fit.ogg",
                             m_folder.Path() / "audio/sfx/fit.ogg");
  struct Notice : TSoundCallBack {
    std::vector<std::string>* journal = nullptr;
    // Writes to the same journal as the callbacks, which fixes the notice's place among updates
    // and renders.
    void OnNotice(TSoundInstance*, int) override { journal->push_back("notice"); }
  } notice;
  notice.journal = &m_journal;
  // Declared outside the hook to keep the sound and its instance alive through the run and for the
  // checks after it.
  std::shared_ptr<TSound> sound;
  std::shared_ptr<TSoundInstance> playing;
  m_onInit = [&] {
    sound = TSound::Get("audio/sfx/fit.ogg?group=0,inmemory");
    if (sound) playing = sound->Play(false, 0.0f, &notice);
  };
  // Twenty steps of 16 ms cover 320 ms; a longer sound would not end in time to give its notice.
  EXPECT_EQ(Run({"--frames", "20", "--step", "16"}), 0);
  // playing is set only when the sound loaded, so this also guards the use of sound below.
  ASSERT_TRUE(playing);
  // The first even frame at or after the sound's end on the stepped clock.
  int expectedFrame = static_cast<int>((sound->GetLengthMs() + 15) / 16);
  // Moves an odd frame on by one. A 100 ms sound has ended by frame 7 (115 / 16), so its notice
  // would come in frame 8.
  expectedFrame += expectedFrame % 2;
  const auto at = std::find(m_journal.begin(), m_journal.end(), "notice");
  ASSERT_NE(at, m_journal.end());
  EXPECT_EQ(std::count(m_journal.begin(), at, "update"), expectedFrame);
  // One render fewer than updates puts the notice after the update of its frame and before the
  // render.
  EXPECT_EQ(std::count(m_journal.begin(), at, "render"), expectedFrame - 1);
  EXPECT_EQ(std::count(m_journal.begin(), m_journal.end(), "notice"), 1);
}

TEST_F(EngineLoopTest, ScreenshotAndWindowDump) {
  EngineHarness::SetWindowDumper([] { return std::string("RootWindow vpCWindow 0 0 visible\n"); });
  const std::string shot = (m_folder.Path() / "last.png").string();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Run({"--frames", "2", "--step", "16", "--screenshot", shot, "--dump-windows"}), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("[windows]\nRootWindow vpCWindow 0 0 visible\n[end windows]\n"), std::string::npos)
      << out;
  const std::string png = m_folder.Read("last.png");
  // Also keeps substr from throwing when the file is missing, since Read then gives an empty
  // string.
  ASSERT_GE(png.size(), 8u);
  // The PNG signature has these letters after its first byte.
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

// Text fields take Return and Backspace as characters; SDL's text input never gives them.
TEST_F(EngineLoopTest, EnterAndBackspaceAlsoTypeTheirCharacters) {
  m_folder.Write("events.txt",
                 "2 key 13\n"
                 "2 key 8 1\n"
                 "2 keydown 8\n"
                 "3 key 13 2\n"
                 "3 key 8 4\n"
                 "3 key 13 4\n"
                 "3 fullscreen\n"
                 "3 key a\n"
                 "4 quit\n");
  EXPECT_EQ(Run({"--step", "16", "--events", (m_folder.Path() / "events.txt").string()}), 0);
  // For Return and Backspace the character event (type 9) comes between press and release, or
  // straight after the press when "keydown" sends no release. Modifier 1 leaves the character in
  // place; 2 and 4 suppress it. The two "event 13 1" entries come from "key 13 4" and from
  // "fullscreen". A plain "key a" types nothing, because letters come from "text" lines.
  const std::vector<std::string> expected = {
      "init", "update", "render", "event 7 13 0 0 0", "event 9 13 0 0 0", "event 8 13 0 0 0",
      "event 7 8 0 0 1", "event 9 8 0 0 1", "event 8 8 0 0 1", "event 7 8 0 0 0", "event 9 8 0 0 0", "update",
      "render",
      // Ctrl and Alt make commands of them; Alt+Enter is only the full-screen toggle.
      "event 7 13 0 0 2", "event 8 13 0 0 2", "event 7 8 0 0 4", "event 8 8 0 0 4", "event 13 1 0 0 0",
      "event 13 1 0 0 0", "event 7 65 0 0 0", "event 8 65 0 0 0", "update", "render", "shutdown"};
  EXPECT_EQ(m_journal, expected);
}

TEST_F(EngineLoopTest, BadCommandLinesAndEventFilesStopBeforeStarting) {
  EXPECT_EQ(Run({"--frames", "many"}), 2);
  m_folder.Write("bad.txt", "1 dance\n");
  EXPECT_EQ(Run({"--events", (m_folder.Path() / "bad.txt").string()}), 2);
  EXPECT_EQ(Run({"--events", (m_folder.Path() / "none.txt").string()}), 2);
  // The journal gathers all three runs, so this one check shows that no callback ran in any of
  // them, not even shutdown.
  EXPECT_TRUE(m_journal.empty());
}

}  // namespace
