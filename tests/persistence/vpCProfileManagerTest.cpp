// Player profiles in a temporary user folder: first start, adding, selecting and deleting
// players, corrupt and edited saves, and a restart that finds everything again.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/vpCThreadManager.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "tests/persistence/ProfileTestSupport.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs vpCProfileManager against real files in a temporary user folder and checks the player list,
// the selected player and what lies on disk. A typical test lets one manager write the files and
// go out of scope, changes them by hand or through vpCDataMap, then builds a new manager, whose
// constructor reads the folder and decides whether the save counts as corrupt. That state lasts
// until ShowCorruptSaveBox is called; with no window system here it repairs at once and returns
// false. The managers share the global thread manager, which the fixture creates before each test
// and deletes after it.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vpNGlobals::threadManager = new vpCThreadManager();
    // Each test starts from the same random state, whatever ran before it.
    vpNGlobals::randomState = 99;
  }
  // The managers are locals of the test bodies, so they are destroyed before the thread manager
  // goes.
  void TearDown() override {
    delete vpNGlobals::threadManager;
    vpNGlobals::threadManager = nullptr;
  }
  // Takes the name with its extension, while vpCDataMap is given it without: "user07" there is
  // "user07.dat" here.
  fs::path UserFile(const std::string& name) const { return m_folder / "user" / name; }
  // True for whatever has that name, folders and sockets included, so tests that care about the
  // kind also ask is_directory, is_socket or is_fifo.
  bool Exists(const std::string& name) const { return fs::exists(UserFile(name)); }

  // Three players A, B, C in user00, user01, user02, saved, with C selected.
  void MakeThreePlayers() {
    // The manager is a local, so it is gone before the caller edits the files. A failed ASSERT
    // leaves only this helper and the calling test runs on.
    vpCProfileManager profiles;
    for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(profiles.AddPlayer(name, true, false));
  }

  void FlipByte(const std::string& name, size_t offset) { FlipFileByte(UserFile(name), offset); }

  TempUserFolder m_temp{"profiles", "user"};
  // Refers into m_temp, so it has to be declared after it: members are initialized in the order of
  // their declaration.
  const fs::path& m_folder = m_temp.path;
};

}  // namespace

TEST_F(ProfileTest, FirstStartHasNoPlayerAndWritesOnlyAfterAChange) {
  vpCProfileManager profiles;
  EXPECT_FALSE(profiles.IsCorrupt());
  EXPECT_EQ(profiles.GetProfileCount(), 0);
  // "-1" stands for no selected player, and the settings then have no data map, so GetDataMap must
  // be checked before use in this state.
  EXPECT_EQ(profiles.GetGlobalValue("lastProfile"), "-1");
  EXPECT_EQ(profiles.GetCurrentIndex(), -1);
  EXPECT_EQ(profiles.GetUserSettings()->GetDataMap(), nullptr);
  // Building the manager writes nothing by itself; the list file appears only with the save below.
  EXPECT_FALSE(Exists("globalValues.dat"));
  EXPECT_FALSE(profiles.ShowCorruptSaveBox());
  profiles.SaveAll(true);
  EXPECT_TRUE(Exists("globalValues.dat"));
}

TEST_F(ProfileTest, AddingPlayersNamesFilesAndRefusesTakenNames) {
  vpCProfileManager profiles;
  // The flags are casual mode and male character. They differ here so that mixing them up would
  // show in the settings checked below.
  ASSERT_TRUE(profiles.AddPlayer("Ada", false, true));
  EXPECT_FALSE(profiles.AddPlayer("Ada", true, false));
  EXPECT_TRUE(profiles.AddPlayer("ada", true, false));  // letter case makes another name
  // Names gives each player as name@file, in list order. The refused second "Ada" has left no
  // entry and used up no file name.
  EXPECT_EQ(Names(profiles), (std::vector<std::string>{"Ada@user00", "ada@user01"}));
  EXPECT_EQ(profiles.GetCurrentIndex(), 1);
  EXPECT_TRUE(Exists("user00.dat"));
  EXPECT_TRUE(Exists("user01.dat"));
  EXPECT_TRUE(Exists("globalValues.dat"));

  // Adding a player also selects it, so "ada" is open at this point and Ada must be selected again
  // before her settings can be read.
  profiles.SelectPlayer(0, true, true);
  vpCUserSettings* settings = profiles.GetUserSettings();
  EXPECT_EQ(settings->pName, "Ada");
  EXPECT_FALSE(settings->casualMode);
  EXPECT_TRUE(settings->maleCharacter);
  EXPECT_EQ(settings->GetValue("casualMode"), "0");
  EXPECT_EQ(profiles.GetGlobalValue("lastProfile"), "0");
  EXPECT_FALSE(profiles.HasGameInProgress());
  // A new player has no location yet; setting one is enough to count as a game in progress.
  settings->SetCurrentLocation("scenes/hall");
  EXPECT_TRUE(profiles.HasGameInProgress());
}

TEST_F(ProfileTest, DeletingFirstMiddleAndLastOfThree) {
  // The selection keeps its index, so the next player moves into it: deleting 1 of A, B, C leaves
  // index 1, now C. Only when the last is deleted does it step back, from 2 to 1, which is B. The
  // others keep their file names; nothing is renumbered.
  struct Case {
    int selected;
    std::vector<std::string> left;
    int newSelection;
    const char* openName;
    const char* deletedFile;
  } cases[] = {{0, {"B@user01", "C@user02"}, 0, "B", "user00.dat"},
               {1, {"A@user00", "C@user02"}, 1, "C", "user01.dat"},
               {2, {"A@user00", "B@user01"}, 1, "B", "user02.dat"}};
  for (const Case& c : cases) {
    // Every case needs the full three players again, so the folder is emptied and refilled.
    fs::remove_all(m_folder / "user");
    fs::create_directories(m_folder / "user");
    MakeThreePlayers();
    vpCProfileManager profiles;
    ASSERT_EQ(profiles.GetProfileCount(), 3);
    profiles.SelectPlayer(c.selected, true, true);
    profiles.DeletePlayer();
    EXPECT_EQ(Names(profiles), c.left) << c.selected;
    EXPECT_EQ(profiles.GetCurrentIndex(), c.newSelection) << c.selected;
    EXPECT_EQ(profiles.GetUserSettings()->pName, c.openName) << c.selected;
    EXPECT_FALSE(Exists(c.deletedFile)) << c.selected;

    // The first manager is still alive here, so the new one can only find what was written before
    // any destructor ran: the deletion has to reach the disk by itself.
    vpCProfileManager restarted;
    EXPECT_FALSE(restarted.IsCorrupt()) << c.selected;
    EXPECT_EQ(Names(restarted), c.left) << c.selected;
    EXPECT_EQ(restarted.GetUserSettings()->pName, c.openName) << c.selected;
  }
}

TEST_F(ProfileTest, DeletingTheOnlyPlayerLeavesNoneAndDeletingNothingDoesNothing) {
  vpCProfileManager profiles;
  ASSERT_TRUE(profiles.AddPlayer("Solo", true, false));
  profiles.DeletePlayer();
  EXPECT_EQ(profiles.GetProfileCount(), 0);
  EXPECT_EQ(profiles.GetGlobalValue("lastProfile"), "-1");
  EXPECT_EQ(profiles.GetUserSettings()->GetDataMap(), nullptr);
  EXPECT_FALSE(Exists("user00.dat"));
  // With nobody open a second delete must leave the count at 0 and not push the index below -1.
  profiles.DeletePlayer();
  EXPECT_EQ(profiles.GetProfileCount(), 0);
  EXPECT_EQ(profiles.GetGlobalValue("lastProfile"), "-1");
}

TEST_F(ProfileTest, NewPlayerTakesTheFirstFreeFileName) {
  MakeThreePlayers();
  {
    vpCProfileManager profiles;
    profiles.SelectPlayer(1, true, true);
    profiles.DeletePlayer();
    ASSERT_EQ(Names(profiles), (std::vector<std::string>{"A@user00", "C@user02"}));
    // File numbers and list positions are separate. With user00 and user02 in use the first gap is
    // user01, yet D is appended at the end of the list, at index 2.
    EXPECT_EQ(profiles.FindFreeFileName(), "user01");
    ASSERT_TRUE(profiles.AddPlayer("D", true, false));
    EXPECT_EQ(Names(profiles), (std::vector<std::string>{"A@user00", "C@user02", "D@user01"}));
    EXPECT_EQ(profiles.GetUserSettings()->GetValue("pName"), "D");
  }
  vpCProfileManager restarted;
  EXPECT_FALSE(restarted.IsCorrupt());
  // D is found by its list index 2, not by the 1 in its file name.
  EXPECT_EQ(restarted.GetCurrentIndex(), 2);
  EXPECT_EQ(restarted.GetUserSettings()->pName, "D");
}

TEST_F(ProfileTest, NewPlayerNeverTakesOverAFileLeftInTheFolder) {
  MakeThreePlayers();
  {
    vpCProfileManager profiles;
    profiles.SelectPlayer(1, true, true);
    profiles.DeletePlayer();
  }
  // A file of the freed name is back (a delete that failed, or a file kept for recovery).
  { std::ofstream(UserFile("user01.dat")) << "somebody's data"; }
  vpCProfileManager profiles;
  // A name is free only if neither the list nor the folder has it: user00 and user02 are listed,
  // user01 lies on disk, so user03 is next.
  EXPECT_EQ(profiles.FindFreeFileName(), "user03");
  ASSERT_TRUE(profiles.AddPlayer("D", true, false));
  EXPECT_EQ(Names(profiles), (std::vector<std::string>{"A@user00", "C@user02", "D@user03"}));
  // Reading the bytes back shows that the file was not merely skipped in the list but never
  // written to.
  std::ifstream kept(UserFile("user01.dat"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "somebody's data");
}

TEST_F(ProfileTest, NoMoreThan255Players) {
  vpCProfileManager profiles;
  vpCDataMap* globals = profiles.GetGlobalValues();
  // Filling the map directly gives a full list without 255 player files. The file numbers are two
  // lower-case hex digits: player 10 is user0a and the last one, 254, is userfe.
  for (int i = 0; i < 255; ++i) {
    globals->SetString(EngineString::Format("profile%d", i), EngineString::Format("P%d", i));
    globals->SetString(EngineString::Format("profileFn%d", i), EngineString::Format("user%02x", i));
  }
  EXPECT_FALSE(profiles.AddPlayer("OneTooMany", true, false));
  EXPECT_EQ(profiles.GetProfileCount(), 255);
}

TEST_F(ProfileTest, LastProfileOutOfRangeCountsAsNoPlayer) {
  // 7 is past the end of three players, -1 is the regular value for nobody, and -5 is below it.
  // All of them must end up as -1 without being treated as damage.
  for (int last : {7, -1, -5}) {
    fs::remove_all(m_folder / "user");
    fs::create_directories(m_folder / "user");
    MakeThreePlayers();
    {
      // Loading, changing and saving through vpCDataMap keeps the other entries and writes a
      // matching checksum, so only the value itself is odd.
      vpCDataMap globals("globalValues");
      globals.SetInt("lastProfile", last);
      ASSERT_TRUE(globals.Save());
    }
    vpCProfileManager profiles;
    EXPECT_FALSE(profiles.IsCorrupt()) << last;
    EXPECT_EQ(profiles.GetGlobalValue("lastProfile"), "-1") << last;
    EXPECT_EQ(profiles.GetCurrentIndex(), -1) << last;
    EXPECT_EQ(profiles.GetProfileCount(), 3) << last;
    // No player's file stays open, so progress made now is saved into nobody's file.
    EXPECT_EQ(profiles.GetUserSettings()->GetDataMap(), nullptr) << last;
    EXPECT_FALSE(profiles.HasGameInProgress()) << last;
    profiles.DeletePlayer();  // nobody open: nothing happens
    EXPECT_EQ(profiles.GetProfileCount(), 3) << last;
    EXPECT_TRUE(Exists("user00.dat")) << last;
    EXPECT_TRUE(Exists("user02.dat")) << last;
  }
}

// The wrong forms are one digit, three digits, an upper-case hex digit, a number past the last
// allowed userfe, and a name that already carries its extension.
TEST_F(ProfileTest, EditedFileNameThatIsNoPlayerFileIsTreatedAsCorrupt) {
  // Hand-edited lists with a valid checksum: outside the user folder, another file of the
  // folder that deleting the player would remove, and names of the wrong form.
  for (const char* edited :
       {"../../outside", "globalValues", "user1", "user001", "user0A", "userff", "user01.dat"}) {
    fs::remove_all(m_folder / "user");
    fs::create_directories(m_folder / "user");
    MakeThreePlayers();
    {
      vpCDataMap globals("globalValues");
      globals.SetString("profileFn1", edited);
      // Selects the edited entry, so a manager that accepted it would open that file at once, and
      // DeletePlayer below would remove it.
      globals.SetInt("lastProfile", 1);
      ASSERT_TRUE(globals.Save());
    }
    {
      vpCProfileManager profiles;
      EXPECT_TRUE(profiles.IsCorrupt()) << edited;
      EXPECT_EQ(profiles.GetUserSettings()->GetDataMap(), nullptr) << edited;
      // Nobody is open before the repair, so this must do nothing. With "globalValues" as the
      // edited name it would otherwise delete the list itself.
      profiles.DeletePlayer();
      EXPECT_TRUE(Exists("globalValues.dat")) << edited;
      EXPECT_FALSE(profiles.ShowCorruptSaveBox()) << edited;  // no window system here: repaired at once
      EXPECT_FALSE(profiles.IsCorrupt()) << edited;
      // The repair goes by the player files in the folder, so B returns under user01 and the
      // edited name is gone. The first player is then selected, whoever was before.
      EXPECT_EQ(Names(profiles), (std::vector<std::string>{"A@user00", "B@user01", "C@user02"})) << edited;
      EXPECT_EQ(profiles.GetCurrentIndex(), 0) << edited;
      EXPECT_EQ(profiles.GetUserSettings()->pName, "A") << edited;
    }
    // From the user folder "../../outside" leads to the parent of m_folder; the folder in between
    // is checked as well.
    EXPECT_FALSE(fs::exists(m_folder / "outside.dat")) << edited;
    EXPECT_FALSE(fs::exists(m_folder.parent_path() / "outside.dat")) << edited;
    vpCProfileManager restarted;
    EXPECT_FALSE(restarted.IsCorrupt()) << edited;
    EXPECT_EQ(restarted.GetProfileCount(), 3) << edited;
  }
}

TEST_F(ProfileTest, TwoPlayersOnOneFileAreTreatedAsCorrupt) {
  MakeThreePlayers();
  {
    vpCDataMap globals("globalValues");
    // C now points at A's file, so deleting one of them would take the other's progress along. The
    // checksum is valid; only the duplicate gives it away.
    globals.SetString("profileFn2", "user00");
    ASSERT_TRUE(globals.Save());
  }
  vpCProfileManager profiles;
  EXPECT_TRUE(profiles.IsCorrupt());
  EXPECT_FALSE(profiles.ShowCorruptSaveBox());
  EXPECT_EQ(Names(profiles), (std::vector<std::string>{"A@user00", "B@user01", "C@user02"}));
}

TEST_F(ProfileTest, DamagedPlayerFilesAreMovedAsideOrLeftAlone) {
  MakeThreePlayers();
  // The first 8 bytes hold the length and the checksum, so offset 9 is inside the text: the length
  // stays plausible and only the checksum fails.
  FlipByte("user01.dat", 9);  // B fails its checksum
  // A folder in a player file's place is no file and is left alone.
  fs::create_directories(UserFile("user03.dat"));
  // A socket in a player file's place exists but cannot be opened (status 2): left alone too.
  {
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string socketPath = UserFile("user04.dat").string();
    // sun_path is a short fixed array; a longer temporary path would be cut and the socket bound
    // under another name.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Closing the descriptor does not remove the socket's entry from the folder, which is what the
    // manager has to cope with.
    close(sock);
    // Makes sure the socket really gives the unreadable status, or the checks below would prove
    // nothing about it.
    vpCDataMap probe("user04");
    ASSERT_EQ(probe.GetStatus(), 2);
  }
  {
    vpCProfileManager profiles;
    EXPECT_TRUE(profiles.IsCorrupt());
    EXPECT_FALSE(profiles.ShowCorruptSaveBox());
    EXPECT_EQ(Names(profiles), (std::vector<std::string>{"A@user00", "C@user02"}));
    EXPECT_EQ(profiles.GetUserSettings()->pName, "A");
  }
  // Only the file that could be read and failed its checksum is renamed; what cannot be read as a
  // file keeps its name and gets no player.
  EXPECT_FALSE(Exists("user01.dat"));
  EXPECT_TRUE(Exists("user01.dat.bad"));
  EXPECT_TRUE(fs::is_directory(UserFile("user03.dat")));
  EXPECT_TRUE(fs::is_socket(UserFile("user04.dat")));
  EXPECT_FALSE(Exists("user04.dat.bad"));
  vpCProfileManager restarted;
  EXPECT_FALSE(restarted.IsCorrupt());
  EXPECT_EQ(Names(restarted), (std::vector<std::string>{"A@user00", "C@user02"}));
}

TEST_F(ProfileTest, DamagedGlobalValuesStayUntilTheRepairRuns) {
  MakeThreePlayers();
  FlipByte("globalValues.dat", 10);
  // Reads the whole file in binary, so that two states can be compared byte for byte.
  auto bytes = [this](const std::string& name) {
    std::ifstream file(UserFile(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  const std::string damaged = bytes("globalValues.dat");
  // A session that ends before the player has seen the message writes nothing over them.
  {
    vpCProfileManager profiles;
    EXPECT_TRUE(profiles.IsCorrupt());
    // While the damage is unrepaired, neither this call nor the destructor may write; otherwise
    // the only copy of the damaged data would be replaced before the player knew.
    profiles.SaveAll(false);
  }
  EXPECT_EQ(bytes("globalValues.dat"), damaged);
  EXPECT_FALSE(Exists("globalValues.dat.bad"));
  // The next one still finds them damaged; its repair keeps them aside and saves the new list.
  {
    vpCProfileManager profiles;
    EXPECT_TRUE(profiles.IsCorrupt());
    EXPECT_FALSE(profiles.ShowCorruptSaveBox());
  }
  EXPECT_EQ(bytes("globalValues.dat.bad"), damaged);
  vpCProfileManager restarted;
  EXPECT_FALSE(restarted.IsCorrupt());
  EXPECT_EQ(Names(restarted), (std::vector<std::string>{"A@user00", "B@user01", "C@user02"}));
}

TEST_F(ProfileTest, PlayerFilesWithoutAListAreTakenIn) {
  MakeThreePlayers();
  // A missing list is normal only in an empty folder, as on a first start. Beside player files it
  // counts as damage.
  fs::remove(UserFile("globalValues.dat"));
  vpCProfileManager profiles;
  EXPECT_TRUE(profiles.IsCorrupt());
  EXPECT_FALSE(profiles.ShowCorruptSaveBox());
  EXPECT_EQ(Names(profiles), (std::vector<std::string>{"A@user00", "B@user01", "C@user02"}));
}

TEST_F(ProfileTest, AnIntactPlayerFileTheListDoesNotNameIsTakenInAlsoBesideListedPlayers) {
  MakeThreePlayers();
  {
    // The number 7 leaves a gap after user02, so a search that stopped at the first missing file
    // would not find this one.
    vpCDataMap stray("user07");
    stray.SetString("pName", "Stray");
    ASSERT_TRUE(stray.Save());
  }
  vpCProfileManager profiles;
  EXPECT_TRUE(profiles.IsCorrupt());
  EXPECT_FALSE(profiles.ShowCorruptSaveBox());
  EXPECT_EQ(Names(profiles), (std::vector<std::string>{"A@user00", "B@user01", "C@user02", "Stray@user07"}));
}

TEST_F(ProfileTest, ASecondDamagedCopyNeverReplacesTheFirstOneKeptAside) {
  MakeThreePlayers();
  auto bytes = [this](const std::string& name) {
    std::ifstream file(UserFile(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  // The repair below renames this file to user01.dat.bad, which frees user01 for D.
  FlipByte("user01.dat", 9);
  const std::string first = bytes("user01.dat");
  {
    vpCProfileManager profiles;
    EXPECT_FALSE(profiles.ShowCorruptSaveBox());
    ASSERT_TRUE(profiles.AddPlayer("D", true, false));  // takes the free user01 again
  }
  ASSERT_TRUE(Exists("user01.dat"));
  // This is now D's file, and its damaged copy differs from the first, so the comparisons at the
  // end can tell which went where.
  FlipByte("user01.dat", 12);
  const std::string second = bytes("user01.dat");
  {
    vpCProfileManager profiles;
    EXPECT_FALSE(profiles.ShowCorruptSaveBox());
  }
  EXPECT_EQ(bytes("user01.dat.bad"), first);
  // The name with .bad is taken, so the second copy gets .bad2 instead of overwriting it.
  EXPECT_EQ(bytes("user01.dat.bad2"), second);
}

TEST_F(ProfileTest, AFifoNamedLikeAPlayerFileDoesNotHangTheStart) {
  MakeThreePlayers();
  ASSERT_EQ(mkfifo(UserFile("user05.dat").c_str(), 0600), 0);
  alarm(20);  // a start that blocks on the FIFO fails the test instead of hanging it
  // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody does
  // here.
  vpCDataMap probe("user05");
  EXPECT_EQ(probe.GetStatus(), vpCDataMap::kUnreadable);
  {
    vpCProfileManager profiles;
    // Something unreadable that the list does not name is no damage: no repair is asked for and
    // the FIFO stays.
    EXPECT_FALSE(profiles.IsCorrupt());
    EXPECT_EQ(profiles.GetProfileCount(), 3);
  }
  // Cancels the alarm, which would otherwise end the whole test process during a later test.
  alarm(0);
  EXPECT_TRUE(fs::is_fifo(UserFile("user05.dat")));
}

TEST_F(ProfileTest, TemporaryFilesOfSavesWhoseProcessIsGoneAreRemovedAtStart) {
  MakeThreePlayers();
  // Yields a process number that is no longer in use. The child must also be waited for, since an
  // ended child keeps its number until then.
  const pid_t gone = fork();
  // _exit leaves without flushing buffers or running exit handlers that the child inherited from
  // the test.
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone), alive = std::to_string(getppid());
  // The file with this process's own number is stale too: no save is running yet when the manager
  // starts, so it must come from an earlier process that had the same number.
  const std::vector<std::string> stale = {"user00.dat.tmp" + dead, "globalValues.dat.tmp" + dead,
                                          "user01.dat.tmp" + std::to_string(getpid())};
  // These stay for three different reasons: the process is still running, the name is not that of
  // a save file, and no process number follows "tmp".
  const std::vector<std::string> kept = {"user02.dat.tmp" + alive, "notes.txt.tmp" + dead, "user03.dat.tmpx"};
  for (const std::string& name : stale) std::ofstream(UserFile(name)) << "cut short";
  for (const std::string& name : kept) std::ofstream(UserFile(name)) << "not ours to remove";
  std::vector<std::string> log;
  EngineLog::SetSink([&log](const std::string& line) { log.push_back(line); });
  {
    vpCProfileManager profiles;
    EXPECT_FALSE(profiles.IsCorrupt());
  }
  // The sink refers to the local log, so it must be removed before the test ends.
  EngineLog::SetSink(nullptr);
  for (const std::string& name : stale) EXPECT_FALSE(Exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(Exists(name)) << name;
  // One line is logged for each removed file, and none for those kept.
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(),
                    [](const std::string& line) { return line.find("did not finish") != std::string::npos; }),
      3);
}

TEST_F(ProfileTest, AFailedSaveAtShutDownSaysTheChangesAreLost) {
  MakeThreePlayers();
  std::vector<std::string> log;
  {
    vpCProfileManager profiles;
    // Changed only in memory, so the file on disk still has no score when the save fails.
    profiles.GetUserSettings()->GetDataMap()->SetInt("score", 77);
    // The folder's place is taken by a file: nothing can be written into it.
    std::ofstream(m_folder / "blocked") << "x";
    // A path below a regular file cannot be created whatever the user's rights, so the save fails
    // even when the tests run as root.
    TFile::SetUserRoot(m_folder / "blocked");
    EngineLog::SetSink([&log](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(profiles.SaveAtShutdown());
  }  // and the destructor writes nothing more
  // The sink stays in place until the destructor has run, so the last log line checked below also
  // covers what the destructor might add.
  EngineLog::SetSink(nullptr);
  TFile::SetUserRoot(m_folder / "user");
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("the changes of this session are lost"), std::string::npos) << log.back();
  vpCProfileManager restarted;
  EXPECT_FALSE(restarted.IsCorrupt());
  // An absent entry reads as an empty string: the failed save has left the older file whole,
  // without the 77.
  EXPECT_EQ(restarted.GetUserSettings()->GetDataMap()->GetString("score"), "");
}

TEST_F(ProfileTest, RestartFindsThePlayerInValidFramedFiles) {
  {
    vpCProfileManager profiles;
    ASSERT_TRUE(profiles.AddPlayer("Rhea", true, false));
    vpCUserSettings* settings = profiles.GetUserSettings();
    settings->sfxVol = 420;
    settings->GetDataMap()->SetInt("sfxVol", 420);
    profiles.SaveAll(true);
  }
  for (const char* name : {"globalValues.dat", "user00.dat"}) {
    std::ifstream file(UserFile(name), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    // The frame is a 4-byte length, a 4-byte checksum, then the text, zero-filled to a multiple of
    // 4 with at least one zero at the end. A text of 13 bytes makes 21, filled up to 24.
    ASSERT_GE(bytes.size(), 12u) << name;
    EXPECT_EQ(bytes.size() % 4, 0u) << name;
    EXPECT_EQ(bytes.back(), 0) << name;
    // The lowest byte comes first: 10 02 00 00 in hex is 0x210, or 528. The top byte is made
    // unsigned before the shift, so that it cannot run into the sign bit of an int.
    uint32_t length = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    uint32_t stored = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<uint32_t>(bytes[7]) << 24;
    // Has to hold before the checksum is computed, which would otherwise read past the end of the
    // buffer.
    ASSERT_LE(8 + length, bytes.size()) << name;
    // The checksum covers the text alone, without header or filling, and is stored combined with
    // the key by XOR.
    EXPECT_EQ(stored, vpCDataMap::TextChecksum(bytes.data() + 8, length) ^ vpCDataMap::kChecksumKey) << name;
  }
  vpCProfileManager restarted;
  EXPECT_FALSE(restarted.IsCorrupt());
  EXPECT_EQ(restarted.GetCurrentIndex(), 0);
  EXPECT_EQ(restarted.GetUserSettings()->pName, "Rhea");
  EXPECT_EQ(restarted.GetUserSettings()->sfxVol, 420);
  EXPECT_TRUE(restarted.GetUserSettings()->casualMode);
}
