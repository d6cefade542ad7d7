// Resource file names: the localised variant and the "!3ds/" variant of an asset name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpIStringTable.h"

namespace {

namespace fs = std::filesystem;

// A string table that names a locale suffix (the game's own names none).
class SuffixTable : public vpIStringTable {
 public:
  explicit SuffixTable(const char* s) : suffix(s) {}
  bool GetLocaleSuffix(EngineString& out) override {
    if (suffix.IsEmpty()) return false;
    out = suffix;
    return true;
  }
  EngineString suffix;
};

class ResourceFileNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::temp_directory_path() / ("pelmora-resname-" + std::to_string(getpid()));
    fs::remove_all(m_root);
    for (const char* file : {"gui/button_de.png", "gui/readme_de", "gui/!3ds/button.png", "!3ds/logo.png",
                             "!3ds/logo_de.png", "gui/plain.png"}) {
      fs::create_directories((m_root / file).parent_path());
      std::ofstream(m_root / file) << "x";
    }
    m_savedRoot = TFile::GetAssetRoot();
    TFile::SetAssetRoot(m_root);
    m_savedTable = vpNGlobals::stringTable;
  }
  void TearDown() override {
    vpNGlobals::stringTable = m_savedTable;
    TFile::SetAssetRoot(m_savedRoot);
    fs::remove_all(m_root);
  }
  fs::path m_root;
  fs::path m_savedRoot;
  vpIStringTable* m_savedTable = nullptr;
};

}  // namespace

TEST_F(ResourceFileNameTest, TheLocalisedVariantIsUsedOnlyWhenItExists) {
  SuffixTable german("_de");
  vpNGlobals::stringTable = &german;
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {
      {"gui/button.png", "gui/button_de.png"},
      {"gui/plain.png", "gui/plain.png"},  // no localised file
      {"gui/readme", "gui/readme_de"},     // no "." : the suffix goes at the end
  };
  for (const Case& c : cases) EXPECT_EQ(vpCResourceFileName(c.name).GetPath(), c.path) << c.name;

  // Without a suffix from the string table, or without a string table, names stay.
  SuffixTable none("");
  vpNGlobals::stringTable = &none;
  EXPECT_EQ(vpCResourceFileName("gui/button.png").GetPath(), "gui/button.png");
  vpNGlobals::stringTable = nullptr;
  EXPECT_EQ(vpCResourceFileName("gui/button.png").GetPath(), "gui/button.png");
}

TEST_F(ResourceFileNameTest, TheThreeDsVariantLooksInTheNamesFolder) {
  vpNGlobals::stringTable = nullptr;
  const vpCResourceFileName any("gui/plain.png");
  EXPECT_EQ(any.Get3dsVariant("gui/button.png"), "gui/!3ds/button.png");
  EXPECT_EQ(any.Get3dsVariant("gui/plain.png"), "gui/plain.png") << "no such variant: the name stays";
  // Only backslashes: the last part under "!3ds/" at the top of the tree.
  EXPECT_EQ(any.Get3dsVariant("art\\logo.png"), "!3ds/logo.png");
  // The variant is localised in its turn.
  SuffixTable german("_de");
  vpNGlobals::stringTable = &german;
  EXPECT_EQ(any.Get3dsVariant("art\\logo.png"), "!3ds/logo_de.png");

  EXPECT_TRUE(vpCResourceFileName("data/list.txt.bak").IsTextFile());
  EXPECT_FALSE(vpCResourceFileName("data/list.text").IsTextFile());
}
