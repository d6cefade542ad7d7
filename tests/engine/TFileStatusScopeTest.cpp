// The status of asset files asked for inside a scope (a scene load): the same answers as the
// file system gives, one look per file, and nothing of them left once the scope ends, on
// another thread, or under another asset root.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <thread>

#include "EngineTestSupport.h"
#include "engine/TFile.h"
#include "engine/TFileStatusScope.h"
#include "engine/TTexture.h"

namespace {

class TFileStatusScopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_assets.Write("split/lamp.png", "not a picture, but a file");
    m_assets.Write("split/Mixed Case.png", "x");
    m_assets.Write("split/\xc3\xa9t\xc3\xa9.png", "x");  // a name beyond ASCII
    m_assets.Write("split/folder.png/inside.txt", "x");  // a folder named like a picture
    m_assets.Write("other/lamp.png", "x");
    std::filesystem::create_symlink(m_assets.Path() / "split/lamp.png", m_assets.Path() / "split/link.png");
    std::filesystem::create_symlink(m_assets.Path() / "split/gone.png",
                                    m_assets.Path() / "split/dangling.png");
    TFile::SetAssetRoot(m_assets.Path());
  }
  void TearDown() override { TFile::SetAssetRoot(PELMORA_ASSET_DIR); }
  TempFolder m_assets;
};

TEST_F(TFileStatusScopeTest, InsideAScopeTheAnswersAreTheFileSystems) {
  struct Row {
    const char* name;
    bool exists;          // TFile::AssetExists
    const char* picture;  // TTexture::FindPicture's file, relative; "" for none
  } rows[] = {
      {"split/lamp.png", true, "split/lamp.png"},
      {"split/lamp", false, "split/lamp.png"},  // the extension may be left out
      {"split/LAMP.png", false, ""},            // another case is another name here
      {"split/Mixed Case.png", true, "split/Mixed Case.png"},
      {"split/mixed case.png", false, ""},
      {"split/\xc3\xa9t\xc3\xa9.png", true, "split/\xc3\xa9t\xc3\xa9.png"},
      {"split/link.png", true, "split/link.png"},
      {"split/dangling.png", false, ""},
      {"split/folder.png", false, ""},  // a folder is no file
      {"split/missing.png", false, ""},
      {"nowhere/lamp.png", false, ""},  // a folder that is not there
      {"other/lamp.png", true, "other/lamp.png"},
      {"split", false, ""},
  };
  auto check = [&](const char* when) {
    for (const Row& row : rows) {
      EXPECT_EQ(TFile::AssetExists(row.name), row.exists) << when << " " << row.name;
      const std::filesystem::path found = TTexture::FindPicture(row.name);
      EXPECT_EQ(found.empty() ? std::string() : found.lexically_relative(m_assets.Path()).string(),
                row.picture)
          << when << " " << row.name;
    }
  };
  check("outside");
  {
    TFileStatusScope scope;
    check("first");
    check("again");  // now from what the scope remembers
  }
  check("after");
}

TEST_F(TFileStatusScopeTest, WhatChangesIsSeenOnceTheScopeEndsAndByOtherThreadsAndRoots) {
  std::unique_ptr<TFileStatusScope> outer = std::make_unique<TFileStatusScope>();
  EXPECT_TRUE(TFileStatusScope::IsActive());
  EXPECT_TRUE(TFile::AssetExists("split/lamp.png"));
  EXPECT_FALSE(TFile::AssetExists("split/new.png"));
  std::filesystem::remove(m_assets.Path() / "split/lamp.png");
  m_assets.Write("split/new.png", "x");
  {
    TFileStatusScope inner;  // nested: the same answers as the load that holds it
    EXPECT_TRUE(TFile::AssetExists("split/lamp.png"));
    EXPECT_FALSE(TFile::AssetExists("split/new.png"));
  }
  EXPECT_TRUE(TFileStatusScope::IsActive()) << "the inner scope's end kept the outer one's answers";
  // Another thread asks the file system itself.
  bool lampThere = true, newThere = false;
  std::thread([&] {
    lampThere = TFile::AssetExists("split/lamp.png");
    newThere = TFile::AssetExists("split/new.png");
  }).join();
  EXPECT_FALSE(lampThere);
  EXPECT_TRUE(newThere);
  // Another asset root holds other files under the same names.
  TempFolder second;
  second.Write("split/gone-here.png", "x");
  TFile::SetAssetRoot(second.Path());
  EXPECT_FALSE(TFile::AssetExists("split/new.png"));
  EXPECT_TRUE(TFile::AssetExists("split/gone-here.png"));
  TFile::SetAssetRoot(m_assets.Path());
  outer.reset();
  EXPECT_FALSE(TFileStatusScope::IsActive());
  EXPECT_FALSE(TFile::AssetExists("split/lamp.png"));
  EXPECT_TRUE(TFile::AssetExists("split/new.png"));
}

TEST_F(TFileStatusScopeTest, TheStatusGivenIsTheFilesOwn) {
  m_assets.Write("split/sized.png", std::string(1234, 'x'));
  struct stat direct {
  }, remembered{}, again{};
  const std::filesystem::path path = m_assets.Path() / "split/sized.png";
  ASSERT_EQ(::stat(path.c_str(), &direct), 0);
  TFileStatusScope scope;
  ASSERT_TRUE(TFileStatusScope::Stat(path, remembered));
  ASSERT_TRUE(TFileStatusScope::Stat(path, again));
  for (const struct stat* s : {&remembered, &again}) {
    EXPECT_EQ(s->st_size, 1234);
    EXPECT_EQ(s->st_ino, direct.st_ino);
    EXPECT_EQ(s->st_mtim.tv_nsec, direct.st_mtim.tv_nsec);
    EXPECT_TRUE(S_ISREG(s->st_mode));
  }
}

}  // namespace
