// Files, folder listings and the string table adapter over the engine, on temporary
// asset and user folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/TFile.h"
#include "engine/TSettings.h"
#include "engine/TStringTable.h"
#include "platform/vpCFilePF.h"
#include "platform/vpCStringTablePF.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIFileList.h"

namespace {
// Tests the file functions, the folder listing and the string table adapter against real folders
// on disk. The fixture makes an asset root and a user root side by side under one temporary base
// and points TFile at them, so a test can tell which root a call used. Test files are written and
// checked with the standard library, outside the layer under test. The string table and demo asset
// tests need no fixture, but they switch the same process-wide asset root and must put it back
// themselves.
class FileAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The test name keeps the folders of different tests apart; the removal below clears what an
    // interrupted run may have left.
    m_base = std::filesystem::temp_directory_path() / ("pelmora-files-" + name);
    std::filesystem::remove_all(m_base);
    m_assets = m_base / "assets";
    m_user = m_base / "user";
    std::filesystem::create_directories(m_assets);
    std::filesystem::create_directories(m_user);
    m_previousAssets = TFile::GetAssetRoot();
    TFile::SetAssetRoot(m_assets);
    TFile::SetUserRoot(m_user);
  }
  void TearDown() override {
    TFile::SetAssetRoot(m_previousAssets);
    // The user root goes back to an empty path, not to an earlier value, because SetUp saves only
    // the asset root.
    TFile::SetUserRoot(std::filesystem::path());
    std::filesystem::remove_all(m_base);
  }
  static void Put(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // A missing file gives an empty string, so a comparison with real content fails instead of
  // crashing.
  static std::string Get(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::path m_base, m_assets, m_user, m_previousAssets;
};
}  // namespace

// Mode 1 reads from the user root and mode 2 from the asset root, with no fallback from one to the
// other. The "../assets" row names a file that really exists beside the user root, so its failure
// shows that leaving the root is refused.
TEST_F(FileAdapterTest, OpenModesPickTheirRoot) {
  Put(m_user / "only-user.txt", "u");
  Put(m_assets / "only-asset.txt", "a");
  struct Case {
    const char* name;
    int mode;
    bool opens;
  };
  const Case cases[] = {
      {"only-user.txt", 2, false},
      {"only-user.txt", 1, true},
      {"only-asset.txt", 2, true},
      {"only-asset.txt", 1, false},
      {"../assets/only-asset.txt", 1, false},
      {"/etc/passwd", 2, false},
      {"missing.txt", 1, false},
  };
  for (const Case& c : cases) {
    vpCFilePF file;
    EXPECT_EQ(file.Open(c.name, c.mode), c.opens) << c.name << " mode " << c.mode;
  }
  // The second argument chooses the root: true for user files, false for assets.
  EXPECT_TRUE(FileExists("only-user.txt", true));
  EXPECT_FALSE(FileExists("only-user.txt", false));
  EXPECT_TRUE(FileExists("only-asset.txt", false));
  EXPECT_FALSE(FileExists("only-asset.txt", true));
}

TEST_F(FileAdapterTest, TextReadsAndWrites) {
  std::shared_ptr<vpIFile> file = OpenFile();
  ASSERT_TRUE(file->Open("notes/words.txt", 0));               // folders are made on first write
  const EngineString text("gr\xc3\xbc\xc3\x9f \xe2\x82\xac");  // "grüß €": 6 characters, 10 bytes
  file->WriteText(text);
  file->Close();
  // Compares the raw bytes: no byte order mark, length or line break may be added by the writing.
  EXPECT_EQ(Get(m_user / "notes/words.txt"), text.ToStd());

  ASSERT_TRUE(file->Open("notes/words.txt", 1));
  // Size counts bytes, not characters: two for "gr", two each for the umlaut and the sharp s, one
  // for the space and three for the euro sign.
  EXPECT_EQ(file->Size(), 10);
  EXPECT_EQ(file->ReadAllText(), text);
  // Offset 4 is the start of the sharp s. Four bytes from there take its two, the space and the
  // first byte of the euro sign, so Read may split a character.
  file->Seek(4);
  char four[4] = {};
  EXPECT_EQ(file->Read(four, 4), 4);
  EXPECT_EQ(std::string(four, 4), "\xc3\x9f \xe2");
  file->Close();

  Put(m_user / "empty.txt", "");
  ASSERT_TRUE(file->Open("empty.txt", 1));
  EXPECT_EQ(file->ReadAllText(), EngineString());
}

TEST_F(FileAdapterTest, WholeFileHelpers) {
  // Zero bytes in the middle and at the end would be lost if the data were handled as a C string.
  const unsigned char bytes[] = {0, 1, 2, 0xff, 0};
  EXPECT_TRUE(WriteWholeFile("save.dat", bytes, sizeof bytes));
  unsigned char* buffer = nullptr;
  size_t size = 0;
  // On success the function allocates the buffer and the caller frees it with delete[].
  ASSERT_TRUE(ReadWholeFile("save.dat", buffer, size));
  EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + size), std::vector<unsigned char>(bytes, bytes + 5));
  delete[] buffer;

  EXPECT_FALSE(ReadWholeFile("absent.dat", buffer, size));
  // The variable still held the freed pointer from above, so a failed read must set it to null;
  // otherwise a caller that frees it would free it twice.
  EXPECT_EQ(buffer, nullptr);
  EXPECT_FALSE(WriteWholeFile("../escape.dat", bytes, sizeof bytes));
  // The refusal has to come before the file is created, not after.
  EXPECT_FALSE(std::filesystem::exists(m_base / "escape.dat"));

  EXPECT_TRUE(DeleteFile("save.dat"));
  EXPECT_FALSE(FileExists("save.dat", true));
  EXPECT_FALSE(DeleteFile("save.dat"));
}

// The order of the entries is part of the check. The .svn folder holds a gui.txt that would pass
// the filter, so its absence shows that such a folder is not entered at all.
TEST_F(FileAdapterTest, RecursiveFilteredListing) {
  Put(m_assets / "gui/menus/main.txt", "");
  Put(m_assets / "gui/b.png", "");
  Put(m_assets / "scenes/gui_notes.txt", "");
  Put(m_assets / "scenes/s1/s1.txt", "");
  Put(m_assets / "scenes/.svn/entries", "");
  Put(m_assets / "scenes/.svn/gui.txt", "");

  std::shared_ptr<vpIFileList> list = MakeFileList();
  // Starting from the empty folder name gives the deeper folders a leading slash: the root is "",
  // its child is "/gui", and below that "/gui/menus".
  list->List("", "gui", true);
  std::vector<std::string> got;
  for (const auto& e : list->entries)
    got.push_back(e.folder.ToStd() + "|" + e.name.ToStd() + (e.isDirectory ? "/" : ""));
  // The filter is tested on folder + "/" + name; "scenes" does not match but is still entered.
  const std::vector<std::string> expected = {"|gui/", "/gui|b.png", "/gui|menus/", "/gui/menus|main.txt",
                                             "/scenes|gui_notes.txt"};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(list->filter, EngineString("gui"));

  std::shared_ptr<vpIFileList> flat = MakeFileList();
  // Without recursion s1 is listed as a folder but its file is not, and the start folder keeps the
  // name it was given, with no leading slash.
  flat->List("scenes", "", false);
  got.clear();
  for (const auto& e : flat->entries)
    got.push_back(e.folder.ToStd() + "|" + e.name.ToStd() + (e.isDirectory ? "/" : ""));
  EXPECT_EQ(got, (std::vector<std::string>{"scenes|gui_notes.txt", "scenes|s1/"}));

  std::shared_ptr<vpIFileList> none = MakeFileList();
  none->List("no/such/folder", "", true);
  // The same list is used for both calls; a missing folder and a path above the root each add
  // nothing and raise no error.
  none->List("../..", "", true);
  EXPECT_TRUE(none->entries.empty());
}

TEST(StringTableAdapter, TextsMissingLabelsAndNoLocale) {
  TStringTable table;
  ASSERT_TRUE(table.LoadFromText("windowtitle = Pelmora\ngreet = Hello %1\n", "test"));
  EXPECT_TRUE(table.GetLogMissing());
  // Constructing the adapter changes the table it is given: it turns the logging of missing labels
  // off there.
  vpCStringTablePF adapter(&table);
  EXPECT_FALSE(table.GetLogMissing());  // missing labels stay silent
  EXPECT_EQ(adapter.GetText("windowtitle"), EngineString("Pelmora"));
  EXPECT_EQ(adapter.GetText("greet"), EngineString("Hello "));  // five empty substitutions
  EXPECT_EQ(adapter.GetText("nope"), EngineString("#####"));
  // Filled beforehand to show that a false return leaves the output untouched.
  EngineString suffix("keep");
  EXPECT_FALSE(adapter.GetLocaleSuffix(suffix));
  EXPECT_EQ(suffix, EngineString("keep"));
  // The count is the first index past the end; the refused call must leave the loaded texts in
  // use.
  EXPECT_FALSE(adapter.SetLanguage(vpCStringTablePF::kLanguageCount, 0));  // no such language
  EXPECT_EQ(adapter.GetText("windowtitle"), EngineString("Pelmora"));

  vpIStringTable bare;
  EXPECT_EQ(bare.GetText("windowtitle"), EngineString("Interface!"));
}

// The asset root has to stay switched until the last SetLanguage call, since changing the language
// reads files again.
TEST(StringTableAdapter, TheSecondLanguageReadsItsFileOverTheFirst) {
  const std::filesystem::path previous = TFile::GetAssetRoot();
  TFile::SetAssetRoot(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets");
  TStringTable table;
  ASSERT_TRUE(table.Load("assets/stringtable.txt"));
  vpCStringTablePF adapter(&table);
  EXPECT_EQ(vpCStringTablePF::LanguageFile("assets/stringtable.txt", 1),
            EngineString("assets/stringtable_fr.txt"));
  EXPECT_EQ(adapter.GetText("mainquit"), EngineString("&Quit"));
  ASSERT_TRUE(adapter.SetLanguage(1, 2));
  EXPECT_EQ(adapter.GetText("mainquit"), EngineString("&Quitter"));
  // A text the French table lacks stays English; the locale suffix names the language.
  EXPECT_EQ(adapter.GetText("credits0"), EngineString("Pelmora"));
  EngineString suffix;
  EXPECT_TRUE(adapter.GetLocaleSuffix(suffix));
  EXPECT_EQ(suffix, EngineString("_fr"));
  // Going back must undo the French texts laid over the table, not just drop the suffix.
  ASSERT_TRUE(adapter.SetLanguage(0, 2));
  EXPECT_EQ(adapter.GetText("mainquit"), EngineString("&Quit"));
  EXPECT_FALSE(adapter.GetLocaleSuffix(suffix));
  TFile::SetAssetRoot(previous);
}

TEST(DemoAssets, StringTableHoldsTheStartUpLabels) {
  const std::filesystem::path previous = TFile::GetAssetRoot();
  TFile::SetAssetRoot(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets");
  TStringTable table;
  EXPECT_TRUE(table.Load("assets/stringtable.txt"));
  // The texts are in memory by now, so the root can go back before the lookups.
  TFile::SetAssetRoot(previous);
  vpCStringTablePF adapter(&table);
  EXPECT_EQ(adapter.GetText("windowtitle"), EngineString("Pelmora"));
  for (const char* label : {"savecorrupt", "displayerror"}) {
    // A missing label reads as "#####", so this shows the label exists; the next check also rules
    // out an existing label with no text.
    EXPECT_NE(adapter.GetText(label), EngineString("#####")) << label;
    EXPECT_FALSE(adapter.GetText(label).IsEmpty()) << label;
  }
}

TEST(DemoAssets, EngineSettingsFileReads) {
  const std::filesystem::path previous = TFile::GetAssetRoot();
  TFile::SetAssetRoot(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets");
  TSettings settings;
  EXPECT_TRUE(settings.LoadFromXml("::assets/settings.xml"));
  TFile::SetAssetRoot(previous);
  // The default of 0 differs from the expected value, so a missing key cannot pass.
  EXPECT_EQ(settings.GetInt("screenwidth", 0), 1024);
  EXPECT_EQ(settings.GetInt("screenheight", 0), 768);
  EXPECT_EQ(settings.GetString("stringtable"), EngineString("assets/stringtable.txt"));
}
