/*
 * Checks how names turn into paths under two roots, the asset folder and the user folder, and what
 * opening, writing, renaming and deleting do there. Both roots are set to places in temporary
 * folders before each test, and the prefix of a name picks between them. Files are written through
 * one TFile or whole-file call and read back through another, while std::filesystem looks at the
 * disk independently. The link test also reads the engine log, where a link met on opening a file
 * is reported.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "EngineTestSupport.h"
#include "engine/TFile.h"
#include "engine/TSettings.h"

namespace {

class TFileTest : public ::testing::Test {
 protected:
  // The user root lies two folders deep and is not created here. So a test can see the first write
  // make it, and a name that climbs one level too far still lands inside the temporary folder.
  void SetUp() override {
    TFile::SetAssetRoot(m_assets.Path());
    TFile::SetUserRoot(m_user.Path() / "Quillmere" / "Pelmora");
  }
  void TearDown() override {
    TFile::SetAssetRoot({});
    TFile::SetUserRoot({});
  }
  TempFolder m_assets;
  TempFolder m_user;
};

TEST_F(TFileTest, PathsThatLeaveTheirRootAreRefused) {
  struct Case {
    const char* name;
    bool allowed;
  };
  // "scenes/.." is refused although it leads only back to the asset root. Backslashes count as
  // separators, so "user:a\..\..\b" climbs out just as it would with slashes, and a leading slash
  // is refused both after "user:" and without a prefix.
  const Case cases[] = {
      {"user:profile.dat", true},
      {"user:players/1.dat", true},
      {"user:../escape.dat", false},
      {"user:a/../../escape.dat", false},
      {"user:/etc/passwd", false},
      {"user:..", false},
      {"user:a\\..\\..\\b", false},
      {"assets/gui/a.png", true},
      {"assets/../secret", false},
      {"::assets/settings.xml", true},
      {"::assets/../settings.xml", false},
      {"scenes/attic.txt", true},
      {"/etc/passwd", false},
      {"\\windows\\system", false},
      {"C:/windows", false},
      {"../outside", false},
      {"scenes/..", false},
      {"scenes/..hidden/x", true},  // a name that only starts with two dots stays inside
      {"scenes/a..b", true},
      {"./scenes/x", true},
  };
  for (const Case& c : cases) {
    const std::filesystem::path p = TFile::ResolvePath(c.name);
    // An empty path is how ResolvePath refuses a name.
    EXPECT_EQ(!p.empty(), c.allowed) << c.name;
    TFile f;
    if (!c.allowed) {
      EXPECT_FALSE(f.Open(c.name, TFile::kWrite)) << c.name;
      EXPECT_FALSE(TFile::Exists(c.name)) << c.name;
    }
  }
  // "user:../escape.dat" and "user:a/../../escape.dat" both point here, so a write that slipped
  // through would leave this file behind.
  EXPECT_FALSE(std::filesystem::exists(m_user.Path() / "Quillmere" / "escape.dat"));
}

TEST_F(TFileTest, PrefixesNameTheirRoots) {
  EXPECT_EQ(TFile::ResolvePath("user:p.dat"), m_user.Path() / "Quillmere" / "Pelmora" / "p.dat");
  EXPECT_EQ(TFile::ResolvePath("assets/gui/a.png"), m_assets.Path() / "gui" / "a.png");
  EXPECT_EQ(TFile::ResolvePath("::assets/settings.xml"), m_assets.Path() / "settings.xml");
  EXPECT_EQ(TFile::ResolvePath("gui/a.png"), m_assets.Path() / "gui" / "a.png");
  EXPECT_EQ(TFile::ResolvePath("gui\\a.png"), m_assets.Path() / "gui" / "a.png");
  // The same text as the root and the rest joined by one "/", whether or not the root ends in one.
  EXPECT_EQ(TFile::ResolvePath("gui/a.png").native(), m_assets.Path().native() + "/gui/a.png");
  TFile::SetAssetRoot(m_assets.Path().native() + "/");
  EXPECT_EQ(TFile::ResolvePath("gui/a.png").native(), m_assets.Path().native() + "/gui/a.png");
  // With nothing after the prefix the result is the root with a single closing slash, the same as
  // for an empty name.
  EXPECT_EQ(TFile::ResolvePath("assets/").native(), m_assets.Path().native() + "/");
  EXPECT_EQ(TFile::ResolvePath("").native(), m_assets.Path().native() + "/");
}

TEST_F(TFileTest, UserFolderFollowsXdgAndTheSettings) {
  // With an empty user root, GetUserRoot works the folder out from the environment and the
  // settings.
  TFile::SetUserRoot({});
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied, because the setenv below may invalidate the pointer that getenv gave.
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", m_user.Path().c_str(), 1);
  TSettings::Get()->Set("publisher", "Quillmere");
  TSettings::Get()->Set("gamename", "Pelmora");
  EXPECT_EQ(TFile::GetUserRoot(), m_user.Path() / "Quillmere" / "Pelmora");
  TSettings::Get()->Set("gamename", "../Evil");  // a setting cannot move the folder out
  // Only the parent is checked: whatever the name is turned into, it must stay one folder directly
  // under the publisher's.
  EXPECT_EQ(TFile::GetUserRoot().parent_path(), m_user.Path() / "Quillmere");
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // Without XDG_DATA_HOME the base is .local/share in the home folder; with no HOME either there
  // is nothing to compare with.
  if (home) {
    TSettings::Get()->Set("gamename", "Pelmora");
    EXPECT_EQ(TFile::GetUserRoot(), std::filesystem::path(home) / ".local/share/Quillmere/Pelmora");
  }
  // If the variable was absent at the start, the unsetenv above has already left it that way.
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  TSettings::Get()->Clear();
}

TEST_F(TFileTest, WriteMakesTheUserFolderAndReadsBack) {
  EXPECT_FALSE(std::filesystem::exists(m_user.Path() / "Quillmere"));
  {
    TFile f;
    ASSERT_TRUE(f.Open("user:players/p1.dat", TFile::kWrite));
    const std::string bytes = "P\xC3\xA9lmora\0x";
    EXPECT_EQ(f.Write(bytes.data(), bytes.size()), bytes.size());
  }
  TFile f;
  ASSERT_TRUE(f.Open("user:players/p1.dat", TFile::kRead));
  EXPECT_EQ(f.Length(), 8u);
  char buffer[3] = {};
  // The accented letter takes two bytes, so byte 5 is the "o" and exactly three of the eight bytes
  // remain.
  ASSERT_TRUE(f.Seek(5));
  EXPECT_EQ(f.Read(buffer, 3), 3u);
  EXPECT_EQ(std::string(buffer, 3), "ora");
  // At the end of the file a read gives 0 bytes.
  EXPECT_EQ(f.Read(buffer, 3), 0u);

  // Reading asset names does not find user files, and the other way round.
  EXPECT_FALSE(TFile::Exists("players/p1.dat"));
  EXPECT_TRUE(TFile::Exists("user:players/p1.dat"));
  EXPECT_FALSE(TFile().Open("assets/players/p1.dat", TFile::kRead));
}

TEST_F(TFileTest, AppendReadWriteAndMissingFiles) {
  TFile f;
  // Neither kRead nor kReadWrite creates a missing file; kAppend does, as log.txt shows below.
  EXPECT_FALSE(f.Open("user:none.txt", TFile::kRead));
  EXPECT_FALSE(f.Open("user:none.txt", TFile::kReadWrite));
  EXPECT_FALSE(f.Open("user:none.txt", 9));
  ASSERT_TRUE(f.Open("user:log.txt", TFile::kAppend));
  f.Write("ab", 2);
  // Opened again without a Close in between: "ab" must still end up in the file, ahead of "cd".
  ASSERT_TRUE(f.Open("user:log.txt", TFile::kAppend));
  f.Write("cd", 2);
  // kReadWrite keeps the contents and writes in place: at offset 1 of "abcd" the X replaces only
  // the "b".
  ASSERT_TRUE(f.Open("user:log.txt", TFile::kReadWrite));
  f.Seek(1);
  f.Write("X", 1);
  f.Close();
  std::string text;
  ASSERT_TRUE(TFile::ReadWholeFile("user:log.txt", text));
  EXPECT_EQ(text, "aXcd");
  EXPECT_FALSE(TFile().Open("user:", TFile::kRead));  // a folder is not a file
  EXPECT_FALSE(TFile::Exists("user:"));
  m_assets.Write("scenes/attic/attic.txt", "music = a.ogg,");
  EXPECT_FALSE(TFile::Exists("scenes/attic"));
  EXPECT_TRUE(TFile::Exists("scenes/attic/attic.txt"));
}

TEST_F(TFileTest, WritingNeverFollowsASymbolicLink) {
  namespace fs = std::filesystem;
  const fs::path user = TFile::GetUserRoot();
  fs::create_directories(user);
  m_assets.Write("precious.txt", "precious");
  // The target lies under the asset root, outside the user folder, so a followed link would
  // overwrite a file that the "user:" name itself cannot reach.
  const fs::path target = m_assets.Path() / "precious.txt";
  // There are two good outcomes. A write that starts the file anew takes the link's place, while
  // appending and writing in place, which work on what is already there, are refused.
  struct Case {
    const char* what;
    std::string link;  // in the user folder, pointing at the target
    std::function<bool()> write;
    bool written;  // the file is written, in place of the link
  };
  const Case cases[] = {
      {"a new file", "log.txt",
       [] {
         TFile f;
         return f.Open("user:log.txt", TFile::kWrite) && f.Write("new", 3) == 3;
       },
       true},
      {"appending", "more.txt", [] { return TFile().Open("user:more.txt", TFile::kAppend); }, false},
      {"writing in place", "inplace.txt", [] { return TFile().Open("user:inplace.txt", TFile::kReadWrite); },
       false},
      {"a whole file", "whole.dat", [] { return TFile::WriteWholeFile("user:whole.dat", "new"); }, true},
      // The temporary file of a whole-file write under a planted link.
      {"the temporary file of a whole file", "temp.dat.tmp" + std::to_string(getpid()),
       [] { return TFile::WriteWholeFile("user:temp.dat", "new"); }, true},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so a line logged by an earlier one cannot satisfy the check
    // below.
    LogCapture log;
    const fs::path link = user / c.link;
    fs::create_symlink(target, link);
    EXPECT_EQ(c.write(), c.written) << c.what;
    EXPECT_EQ(m_assets.Read("precious.txt"), "precious") << c.what << ": the link's target is untouched";
    // A whole file is renamed over the link, which takes the link's place without a word.
    if (c.link != "whole.dat") {
      EXPECT_TRUE(log.Has("is a symbolic link")) << c.what;
    }
    if (c.written) {
      // In the temporary-file case the link sits at "temp.dat.tmp" plus the process id, but the
      // finished file is temp.dat, so that is the one to look at.
      const fs::path written =
          std::string(c.link).find(".tmp") != std::string::npos ? user / "temp.dat" : link;
      EXPECT_FALSE(fs::is_symlink(fs::symlink_status(written))) << c.what;
      std::string text;
      EXPECT_TRUE(TFile::ReadWholeFile("user:" + written.filename().string(), text)) << c.what;
      EXPECT_EQ(text, "new") << c.what;
    }
  }
}

TEST_F(TFileTest, WholeFilesDeleteAndRename) {
  ASSERT_TRUE(TFile::WriteWholeFile("user:g.dat", "first"));
  ASSERT_TRUE(TFile::WriteWholeFile("user:g.dat", "second"));
  std::string text;
  ASSERT_TRUE(TFile::ReadWholeFile("user:g.dat", text));
  EXPECT_EQ(text, "second");
  // Nothing is left of the temporary file.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TFile::GetUserRoot())) {
    (void)entry;
    ++files;
  }
  // Both writes went to g.dat, so a second entry could only be a leftover.
  EXPECT_EQ(files, 1);
  EXPECT_FALSE(TFile::WriteWholeFile("user:../g.dat", "x"));
  ASSERT_TRUE(TFile::WriteWholeFile("user:empty.dat", ""));
  // The string still holds "second" here, so reading an empty file has to clear it as well as
  // succeed.
  ASSERT_TRUE(TFile::ReadWholeFile("user:empty.dat", text));
  EXPECT_EQ(text, "");

  EXPECT_TRUE(TFile::Rename("user:g.dat", "user:h.dat"));
  EXPECT_FALSE(TFile::Exists("user:g.dat"));
  EXPECT_TRUE(TFile::Delete("user:h.dat"));
  EXPECT_FALSE(TFile::Delete("user:h.dat"));
  // Wrong on both sides: h.dat is already gone, and the new name leaves the user folder.
  EXPECT_FALSE(TFile::Rename("user:h.dat", "user:../h.dat"));

  // Folders are never deleted or moved, not even the empty user folder itself.
  std::filesystem::create_directories(TFile::GetUserRoot() / "sub");
  ASSERT_TRUE(TFile::WriteWholeFile("user:k.dat", "k"));
  EXPECT_FALSE(TFile::Delete("user:sub"));
  EXPECT_FALSE(TFile::Rename("user:sub", "user:moved"));
  // A folder is refused as the destination too, and k.dat stays where it was, to be deleted below.
  EXPECT_FALSE(TFile::Rename("user:k.dat", "user:sub"));
  EXPECT_TRUE(std::filesystem::is_directory(TFile::GetUserRoot() / "sub"));
  ASSERT_TRUE(TFile::Delete("user:k.dat"));
  std::filesystem::remove(TFile::GetUserRoot() / "sub");
  EXPECT_FALSE(TFile::Delete("user:"));
  EXPECT_TRUE(std::filesystem::is_directory(TFile::GetUserRoot()));
}

}  // namespace
