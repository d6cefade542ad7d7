// Saves under faults: the game killed (SIGKILL) at random moments while it saves, a user
// folder that is full (a file-size limit) or read-only, and damaged bytes in every file.
// Whatever happens, every data file left in the folder (and every previous generation kept
// beside one) loads with a good checksum and the players are all found again.
// The folders come from the shared fixture; the program is started here, since these runs
// are killed on the way or start under a limit or as another user.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/vpCThreadManager.h"
#include "core/vpDeleteAndClear.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/persistence/ProfileTestSupport.h"

namespace fs = std::filesystem;

namespace {

// A started process: its id and, when asked for, the reading end of its output.
struct Child {
  pid_t pid = -1;
  int output = -1;
};

// Starts the game headless; "inChild" runs in the new process just before the program
// starts (limits, another user).
Child StartGame(const std::vector<std::string>& flags, const std::function<void()>& inChild,
                bool keepOutput) {
  int pipeFds[2] = {-1, -1};
  if (keepOutput && pipe(pipeFds) != 0) return Child();
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = keepOutput ? pipeFds[1] : open("/dev/null", O_WRONLY);
    dup2(out, 1);
    dup2(out, 2);
    if (keepOutput) close(pipeFds[0]);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (inChild) inChild();
    std::vector<std::string> args = {PELMORA_BINARY, "--headless"};
    args.insert(args.end(), flags.begin(), flags.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(PELMORA_BINARY, argv.data());
    _exit(127);
  }
  Child child;
  child.pid = pid;
  if (keepOutput) {
    close(pipeFds[1]);
    child.output = pipeFds[0];
  }
  return child;
}

// Waits for the child; its exit code, or -signal when a signal ended it.
int Wait(const Child& child, std::string* output = nullptr) {
  if (child.output >= 0) {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(child.output, buffer, sizeof buffer)) > 0)
      if (output) output->append(buffer, static_cast<size_t>(got));
    close(child.output);
  }
  int status = 0;
  waitpid(child.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class SaveFaults : public ::testing::Test {
 protected:
  // The players are made in this process, in the user folder the program runs on.
  void SetUp() override {
    vpNGlobals::threadManager = new vpCThreadManager();
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    TFile::SetUserRoot(m_game.UserDir());
  }
  void TearDown() override {
    DeleteAndClear(vpNGlobals::threadManager);
    chmod(m_game.UserDir().c_str(), 0755);
    TFile::SetAssetRoot({});
    TFile::SetUserRoot({});
  }

  // Three players saved by the real profile manager; C is the current one.
  void MakePlayers() {
    vpCProfileManager profiles;
    for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(profiles.AddPlayer(name, true, false));
  }

  // The game's flags for a short run that changes the current player's data (the
  // full-screen choice goes back and forth), so that it saves at shut-down.
  std::vector<std::string> Flags(int frames, const std::string& events = "10 fullscreen\n20 fullscreen\n") {
    std::ofstream(m_game.Folder() / "events.txt", std::ios::trunc) << "5 fullscreen\n" << events;
    return {"--assets",   m_game.Assets().string(),
            "--user-dir", m_game.UserDir().string(),
            "--step",     "16",
            "--frames",   std::to_string(frames),
            "--events",   (m_game.Folder() / "events.txt").string()};
  }

  static bool EndsWith(const std::string& name, const std::string& end) {
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  }

  // Every data file in the folder, and every previous generation kept beside one, loads
  // with a good checksum, and the file itself was not restored from its generation.
  void ExpectEveryDataFileWhole(const std::string& when, int generations = 0) {
    int files = 0, previous = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_game.UserDir())) {
      const std::string name = entry.path().filename().string();
      if (EndsWith(name, ".dat.prev")) {
        ++previous;
        vpCDataMap map(EngineString("generation-probe"));
        map.LoadFrom(EngineString(name));
        EXPECT_EQ(map.GetStatus(), vpCDataMap::kLoaded) << name << " " << when;
      }
      if (!EndsWith(name, ".dat")) continue;
      ++files;
      vpCDataMap map(EngineString(name.substr(0, name.size() - 4)));
      EXPECT_EQ(map.GetStatus(), vpCDataMap::kLoaded) << name << " " << when;
      EXPECT_FALSE(map.WasRestored()) << name << " " << when;
    }
    EXPECT_GE(files, 4) << when;
    EXPECT_GE(previous, generations) << when;
  }

  // A start finds the three players, and no temporary file of a cut save is left.
  void ExpectPlayersFound(const std::string& when) {
    {
      vpCProfileManager profiles;
      EXPECT_FALSE(profiles.IsCorrupt()) << when;
      EXPECT_EQ(Names(profiles), (std::vector<std::string>{"A@user00", "B@user01", "C@user02"})) << when;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(m_game.UserDir()))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
          << entry.path().filename().string() << " " << when;
  }

  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_game.UserDir())) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
  }

  HeadlessGame m_game{"save-faults"};
};

}  // namespace

TEST_F(SaveFaults, KilledAtRandomMomentsDuringRepeatedSavesNoDataFileIsDamaged) {
  MakePlayers();
  std::mt19937 random(20240611);
  for (int round = 0; round < 150; ++round) {
    const pid_t pid = fork();
    if (pid == 0) {
      // The profile manager saving for ever: values of changing lengths, and now and then
      // another player chosen, so that both kinds of file are written all the time.
      vpCProfileManager profiles;
      for (int i = 0;; ++i) {
        if (vpCDataMap* data = profiles.GetUserSettings()->GetDataMap()) {
          data->SetInt("score", i);
          data->SetString("jrnTasks", EngineString(std::string(size_t(i * 37 % 3000), 't')));
        }
        profiles.GetGlobalValues()->SetInt("randomTuneNum", i % 5);
        profiles.SaveAll(false);
        if (i % 5 == 4) profiles.SelectPlayer(i / 5 % 3, true, true);
      }
    }
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
    ExpectEveryDataFileWhole("after round " + std::to_string(round));
    if (HasFailure()) return;
  }
  // The files saved over by now keep their generation before (the list and the players
  // that were chosen at least).
  ExpectEveryDataFileWhole("after 150 kills", 2);
  EXPECT_TRUE(fs::exists(m_game.UserDir() / "globalValues.dat.prev"));
  ExpectPlayersFound("after 150 kills");
}

TEST_F(SaveFaults, TheGameKilledAtRandomMomentsOfItsRunLeavesItsSaveWhole) {
  MakePlayers();
  // One whole run first, for its length; the kills then fall across the run and most of
  // them late in it, where the shut-down saves.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Wait(StartGame(Flags(30), nullptr, false)), 0);
  const double runMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::mt19937 random(7);
  for (int round = 0; round < 8; ++round) {
    const double at =
        round < 3 ? runMs * (round + 1) / 4.0 : runMs * (0.8 + 0.25 * (random() % 1000) / 1000.0);
    const Child game = StartGame(Flags(30), nullptr, false);
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(at * 1000.0)));
    kill(game.pid, SIGKILL);
    Wait(game);
    ExpectEveryDataFileWhole("after killing the game at " + std::to_string(int(at)) + " ms");
  }
  ExpectPlayersFound("after the killed runs");
}

TEST_F(SaveFaults, AFullFolderKeepsTheOldSaveAndTheRunSaysTheChangesAreLost) {
  MakePlayers();
  const auto before = Snapshot();
  // The previous generations are part of what must stay as it was.
  EXPECT_EQ(before.count("globalValues.dat.prev"), 1u);
  // A file-size limit stands for a full disk: every write past it fails. The game does not
  // die of the limit's signal; it takes the failed-save path.
  std::string output;
  const int code = Wait(StartGame(
                            Flags(30),
                            [] {
                              const rlimit limit{16, 16};
                              setrlimit(RLIMIT_FSIZE, &limit);
                            },
                            true),
                        &output);
  EXPECT_EQ(code, 4) << output;
  EXPECT_NE(output.find("the changes of this session are lost"), std::string::npos) << output;
  auto after = Snapshot();
  after.erase("autoTestLog.txt");
  EXPECT_EQ(after, before);
  ExpectEveryDataFileWhole("after the full run");
  ExpectPlayersFound("after the full run");
}

TEST_F(SaveFaults, AReadOnlyFolderKeepsADamagedSaveAsItWasAndTheRunSaysSo) {
  m_game.Play("", 2);  // for the screen size of the clicks
  m_game.ClearUserDir();
  MakePlayers();
  FlipFileByte(m_game.UserDir() / "globalValues.dat", 10);
  ASSERT_EQ(chmod(m_game.UserDir().c_str(), 0555), 0);
  const auto before = Snapshot();
  // Root writes into any folder: the game then runs as another user.
  auto readOnly = [] {
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
  };
  // Past the splash, the damaged-save box is closed; the repair can move nothing aside
  // and save nothing, and says so.
  const std::string close =
      m_game.Click(45, 0, 0) + m_game.Click(60, 0, 0) + m_game.Click(75, 0, 0) + m_game.Click(260, 0, 100);
  std::string output;
  const int code = Wait(StartGame(Flags(300, close), readOnly, true), &output);
  EXPECT_EQ(code, 4) << output;
  EXPECT_NE(output.find("could not be moved aside"), std::string::npos) << output;
  EXPECT_NE(output.find("the changes of this session are lost"), std::string::npos) << output;
  EXPECT_EQ(Snapshot(), before);
  ASSERT_EQ(chmod(m_game.UserDir().c_str(), 0755), 0);
  vpCProfileManager profiles;
  EXPECT_TRUE(profiles.IsCorrupt()) << "still damaged, for the next start to repair";
}

TEST_F(SaveFaults, ADamagedByteInEveryFileCostsAtMostTheLastSave) {
  MakePlayers();
  // A session in which every player saves twice more: score 1, then score 2.
  {
    vpCProfileManager profiles;
    for (int player = 0; player < 3; ++player) {
      profiles.SelectPlayer(player, true, true);
      for (int score : {1, 2}) {
        profiles.GetUserSettings()->GetDataMap()->SetInt("score", score);
        profiles.GetGlobalValues()->SetInt("randomTuneNum", score);
        profiles.SaveAll(false);
      }
    }
  }
  // One damaged byte in each file of the folder.
  for (const char* file : {"globalValues.dat", "user00.dat", "user01.dat", "user02.dat"})
    FlipFileByte(m_game.UserDir() / file, 12);

  // The real game: past the splash the box says so; its button closes it.
  m_game.Play("", 2);  // for the screen size of the clicks
  const std::string close =
      m_game.Click(45, 0, 0) + m_game.Click(60, 0, 0) + m_game.Click(75, 0, 0) + m_game.Click(260, 0, 100);
  std::string output;
  ASSERT_EQ(Wait(StartGame(Flags(300, close), nullptr, true), &output), 0) << output;
  EXPECT_NE(output.find("its previous generation"), std::string::npos) << output;
  ExpectEveryDataFileWhole("after the restoring run", 4);
  ExpectPlayersFound("after the restoring run");
  // Each player has the save before the last: score 1.
  for (const char* file : {"user00", "user01", "user02"}) {
    vpCDataMap player{EngineString(file)};
    EXPECT_EQ(player.GetString("score"), EngineString("1")) << file;
    EXPECT_TRUE(fs::exists(m_game.UserDir() / (std::string(file) + ".dat.bad"))) << file;
  }
}
