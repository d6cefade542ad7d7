/*
 * Checks the platform layer's static functions (clock, task list, quitting, local time, web
 * addresses, display modes) and the window manager that drives tasks and windows. Tasks write into
 * a journal as they run and count their deletion there, which shows order and ownership together.
 * The fixture resets the clock, tasks and quit state after each test, while tests that go headless
 * switch that off themselves. In headless mode the display modes and desktop size come from
 * settings, so the results do not depend on a real screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TPlatform.h"
#include "engine/TSettings.h"
#include "engine/TTask.h"
#include "engine/TWindow.h"
#include "engine/TWindowManager.h"

namespace {

// What the tasks of one test leave behind: one line per run, in order, and the number of tasks
// deleted.
struct Journal {
  std::vector<std::string> lines;
  int deleted = 0;
};

// A task that is ready in one phase only and runs a set number of times. Run answers true while
// runs are left, so a count of 3 gives true, true, false, and on false the task list deletes the
// task.
class CountingTask : public TTask {
 public:
  CountingTask(Journal& journal, std::string name, int runs, int phase = kPhaseFrame)
      : m_journal(journal), m_name(std::move(name)), m_runsLeft(runs), m_phase(phase) {}
  ~CountingTask() override { ++m_journal.deleted; }
  bool IsReady(int phase) override { return phase == m_phase; }
  bool Run() override {
    m_journal.lines.push_back(m_name);
    // Called after the line is written, so a callback already finds its own run in the journal.
    if (onRun) onRun();
    return --m_runsLeft > 0;
  }
  std::function<void()> onRun;

 private:
  Journal& m_journal;
  std::string m_name;
  int m_runsLeft;
  int m_phase;
};

class TPlatformTest : public ::testing::Test {
 protected:
  // All of this is static state that would otherwise carry over into the next test.
  void TearDown() override {
    TPlatform::ClearTasks();
    TPlatform::SetVirtualClock(false);
    TPlatform::ResetQuit();
  }
};

TEST_F(TPlatformTest, VirtualClockIsReplaceable) {
  TPlatform::SetVirtualClock(true);
  EXPECT_TRUE(TPlatform::IsVirtualClock());
  EXPECT_EQ(TPlatform::GetTimeMs(), 0u);
  TPlatform::AdvanceVirtualClock(16);
  TPlatform::AdvanceVirtualClock(4);
  EXPECT_EQ(TPlatform::GetTimeMs(), 20u);
  // The first 0x10 ms reach 2^32, where the clock starts again at zero, and the other 0x10 remain.
  TPlatform::SetVirtualTimeMs(0xFFFFFFF0u);
  TPlatform::AdvanceVirtualClock(0x20);
  EXPECT_EQ(TPlatform::GetTimeMs(), 0x10u);  // unsigned 32-bit wrap
  TPlatform::SetVirtualClock(false);
  // On the real clock only the order can be checked, and two readings may well be equal.
  const uint32_t a = TPlatform::GetTimeMs();
  const uint32_t b = TPlatform::GetTimeMs();
  EXPECT_GE(b, a);
}

TEST_F(TPlatformTest, TaskListRunsInOrderAndRemovesOnFalse) {
  Journal j;
  // The list takes ownership: the tasks are made with new and it is the list that deletes them.
  TPlatform::AddTask(new CountingTask(j, "a", 1));
  TPlatform::AddTask(new CountingTask(j, "b", 3));
  TPlatform::AddTask(new CountingTask(j, "late", 5, TTask::kPhaseAdvance));
  EXPECT_EQ(TPlatform::GetTaskCount(), 3);
  TPlatform::RunTasks(TTask::kPhaseFrame);
  EXPECT_EQ(j.deleted, 1);  // "a" answered false
  EXPECT_EQ(TPlatform::GetTaskCount(), 2);
  TPlatform::RunTasks(TTask::kPhaseFrame);
  TPlatform::RunTasks(TTask::kPhaseFrame);
  // "b" has used up its three runs by now, so this fourth pass adds no line.
  TPlatform::RunTasks(TTask::kPhaseFrame);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a", "b", "b", "b"}));
  EXPECT_EQ(j.deleted, 2);
  // "late" was not ready in the frame passes, so this is its first run. With four runs left it
  // stays listed until ClearTasks deletes it.
  TPlatform::RunTasks(TTask::kPhaseAdvance);
  EXPECT_EQ(j.lines.back(), "late");
  TPlatform::ClearTasks();
  EXPECT_EQ(j.deleted, 3);
  EXPECT_EQ(TPlatform::GetTaskCount(), 0);
}

TEST_F(TPlatformTest, TasksAddedOrRemovedWhileRunning) {
  Journal j;
  auto* first = new CountingTask(j, "first", 10);
  auto* second = new CountingTask(j, "second", 10);
  first->onRun = [&] {
    // The journal has one line only during the very first run, so just one task is added.
    if (j.lines.size() == 1) TPlatform::AddTask(new CountingTask(j, "added", 10));
  };
  // Run still counts down a member after this callback returns, so the deletion has to wait until
  // the run is over. With nine runs left the task answers true, and is removed all the same.
  second->onRun = [&] { TPlatform::RemoveTask(second); };  // removes itself while running
  TPlatform::AddTask(first);
  TPlatform::AddTask(second);
  TPlatform::RunTasks(TTask::kPhaseFrame);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"first", "second"}));  // the new task waits
  EXPECT_EQ(j.deleted, 1);
  // "second" is gone, and the added task takes its turn after "first".
  TPlatform::RunTasks(TTask::kPhaseFrame);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"first", "second", "first", "added"}));
  EXPECT_EQ(TPlatform::GetTaskCount(), 2);
}

TEST_F(TPlatformTest, WindowManagerRunsFrameAndAdvancePhases) {
  Journal j;
  TPlatform::AddTask(new CountingTask(j, "frame", 10, TTask::kPhaseFrame));
  TPlatform::AddTask(new CountingTask(j, "advance", 10, TTask::kPhaseAdvance));
  bool destroyed = false;
  // Adds up the seconds it is given and reports its destruction through an outside flag, since the
  // window itself cannot be asked once it is deleted.
  struct Clockwork : TWindow {
    explicit Clockwork(bool& d) : flag(d) {}
    ~Clockwork() override { flag = true; }
    float total = 0;
    bool& flag;
    void Advance(float s) override { total += s; }
  };
  auto* w = new Clockwork(destroyed);
  w->SetWindowName("movie");
  TWindowManager* wm = TWindowManager::Get();
  wm->AddWindow(w);
  // RunFrame runs the frame tasks; Advance runs the advance tasks and hands the seconds on to the
  // window.
  wm->RunFrame();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"frame"}));
  wm->Advance(0.25f);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"frame", "advance"}));
  EXPECT_FLOAT_EQ(w->total, 0.25f);
  EXPECT_EQ(wm->FindWindow("movie"), w);
  // Releasing takes the window off the manager's list without destroying it, and SafeDestroyWindow
  // still accepts it afterwards.
  EXPECT_EQ(wm->ReleaseWindow("movie"), w);
  EXPECT_EQ(wm->FindWindow("movie"), nullptr);
  wm->SafeDestroyWindow(w);
  EXPECT_FALSE(destroyed);  // only at the end of the next advance
  wm->Advance(0.1f);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(wm->GetWindowCount(), 0);
  TWindowManager::Destroy();
}

TEST_F(TPlatformTest, QuitKeepsTheFirstCode) {
  EXPECT_FALSE(TPlatform::IsQuitting());
  TPlatform::Quit(4);
  // A later plain exit must not hide an earlier failure: the code stays 4.
  TPlatform::Quit(0);
  EXPECT_TRUE(TPlatform::IsQuitting());
  EXPECT_EQ(TPlatform::GetExitCode(), 4);
}

TEST_F(TPlatformTest, LocalTimeAndWebAddresses) {
  const EngineString year = TPlatform::FormatLocalTime("%Y");
  EXPECT_EQ(year.Length(), 4);
  EXPECT_GE(year.ToInt(), 2024);
  EXPECT_FALSE(TPlatform::FormatLocalTime("%A%x%X").IsEmpty());
  EXPECT_TRUE(TPlatform::FormatLocalTime("").IsEmpty());

  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {
      {"http://example.com", true},
      {"https://example.com/a?b=c", true},
      {"HTTPS://example.com", true},
      {"http://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"-h", false},
      {"http://a b", false},
      {"https://x.com/\n--new", false},
      {"", false},
      {"www.example.com", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TPlatform::IsOpenableUrl(c.url), c.openable) << c.url;
  TPlatform::SetHeadless(true);
  EXPECT_FALSE(TPlatform::OpenUrl("https://example.com"));  // headless opens nothing
  TPlatform::SetHeadless(false);
}

TEST_F(TPlatformTest, HeadlessDisplayModes) {
  TPlatform::SetHeadless(true);
  TDisplayModeList modes;
  TPlatform::GetDisplayModes(modes);
  EXPECT_GT(modes.Count(), 3u);
  TDisplayMode m;
  bool has1024 = false;
  while (modes.Next(m)) has1024 = has1024 || (m.width == 1024 && m.height == 768 && m.depth == 32);
  EXPECT_TRUE(has1024);
  // In headless mode an accepted mode is kept and given back by GetDisplayMode, the full-screen
  // flag included.
  EXPECT_TRUE(TPlatform::SetDisplayMode(1024, 768, true));
  unsigned w = 0, h = 0;
  bool full = false;
  TPlatform::GetDisplayMode(w, h, full);
  EXPECT_EQ(w, 1024u);
  EXPECT_EQ(h, 768u);
  EXPECT_TRUE(full);
  EXPECT_TRUE(TPlatform::CanRunWindowed());
  EXPECT_FALSE(TPlatform::SetDisplayMode(0, 768, false));
  TPlatform::SetHeadless(false);
}

// Writes the whole list as text, whatever the read position was. Each mode ends in a space, the
// last one too, so a search for "1024x768x32 " matches a complete depth.
std::string ModesText(TDisplayModeList& modes) {
  std::string text;
  TDisplayMode m;
  modes.Rewind();
  while (modes.Next(m))
    text += std::to_string(m.width) + "x" + std::to_string(m.height) + "x" + std::to_string(m.depth) + " ";
  return text;
}

// The headless display is whatever the settings say, so tests can choose modes and desktop.
TEST_F(TPlatformTest, HeadlessModesAndDesktopComeFromSettings) {
  struct Case {
    const char* modes;  // nullptr: setting absent
    const char* desktop;
    const char* wantModes;  // nullptr: the default list
    unsigned desktopW, desktopH;
  };
  // Commas and white space both separate modes, and a missing depth becomes 32: "1280x800" reads
  // as 1280x800x32. Entries that are not two or three numbers, or have a zero width, are dropped
  // while the good ones around them stay. A desktop text that is absent or does not parse gives
  // 1920x1080.
  const Case cases[] = {
      {"1024x768x32 1366x768x32 800x600x16", "1366x768", "1024x768x32 1366x768x32 800x600x16 ", 1366, 768},
      {"1280x800, 640x480", "800x600", "1280x800x32 640x480x32 ", 800, 600},
      {"  1024x768x24\n", nullptr, "1024x768x24 ", 1920, 1080},
      {"1024x768x32 big 0x600x32 800x 12x34x56x78 1600x900x32", "wide", "1024x768x32 1600x900x32 ", 1920,
       1080},
      {"", "1366x768x32", nullptr, 1920, 1080},  // empty list: the default; a desktop has no depth
      {nullptr, nullptr, nullptr, 1920, 1080},
  };
  TPlatform::SetHeadless(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modes ? c.modes : "(absent)");
    // Cleared for each row, so that nullptr means an absent setting and not the value left by the
    // row before.
    TSettings::Get()->Clear();
    if (c.modes) TSettings::Get()->Set("headlessmodes", c.modes);
    if (c.desktop) TSettings::Get()->Set("headlessdesktop", c.desktop);
    TDisplayModeList modes;
    TPlatform::GetDisplayModes(modes);
    const std::string text = ModesText(modes);
    if (c.wantModes) {
      EXPECT_EQ(text, c.wantModes);
    } else {
      // For the default list the size and two members are checked, so the order of its modes is
      // left open.
      EXPECT_EQ(modes.Count(), 9u);
      EXPECT_NE(text.find("1024x768x32 "), std::string::npos);
      EXPECT_NE(text.find("1366x768x32 "), std::string::npos);
    }
    unsigned w = 0, h = 0;
    TPlatform::GetDesktopSize(w, h);
    EXPECT_EQ(w, c.desktopW);
    EXPECT_EQ(h, c.desktopH);
  }
  // A settings file gives the list the same way.
  TSettings::Get()->Clear();
  ASSERT_TRUE(TSettings::Get()->LoadFromXmlText(
      "<settings><setting name=\"headlessmodes\" value=\"800x600x32 1280x1024x32\"/></settings>",
      "test settings"));
  TDisplayModeList fromFile;
  TPlatform::GetDisplayModes(fromFile);
  EXPECT_EQ(ModesText(fromFile), "800x600x32 1280x1024x32 ");
  TSettings::Get()->Clear();
  TPlatform::SetHeadless(false);
}

}  // namespace
