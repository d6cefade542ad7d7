/*
 * Puts small XML texts into the shared TSettings and checks what its getters then give: which
 * value wins, what is refused and who hears of a change. The store and the asset root are global,
 * so the fixture clears the store before and after each test and points the root at a temporary
 * folder, which "::assets/" paths then lead to. The last test reads the shipped settings instead
 * and does the same clearing by hand.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/TFile.h"
#include "engine/TSettings.h"

namespace {

class TSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TSettings::Get()->Clear();
    TFile::SetAssetRoot(m_assets.Path());
  }
  void TearDown() override {
    TSettings::Get()->Clear();
    TFile::SetAssetRoot({});
  }
  // As a member it exists before SetUp asks for its path, and it goes only after TearDown has
  // reset the asset root.
  TempFolder m_assets;
};

TEST_F(TSettingsTest, ReadsValuesFromAttributesAndText) {
  m_assets.Write("settings.xml",
                 "<?xml version=\"1.0\"?>\n<settings>\n"
                 "  <!-- a comment -->\n"
                 "  <setting name=\"screenwidth\" value=\"1280\"/>\n"
                 "  <setting name=\"windowtitle\">P\xC3\xA9lmora</setting>\n"
                 "  <setting name=\"empty\" value=\"\"/>\n"
                 "</settings>\n");
  TSettings* s = TSettings::Get();
  EXPECT_TRUE(s->LoadFromXml("::assets/settings.xml"));
  EXPECT_EQ(s->GetInt("screenwidth", 1024), 1280);
  EXPECT_EQ(s->GetString("windowtitle"), "P\xC3\xA9lmora");
  EXPECT_TRUE(s->Has("empty"));
  // An entry that is present but empty counts as a value, so the fallback "x" is not used.
  EXPECT_EQ(s->GetString("empty", "x"), "");
  EXPECT_EQ(s->GetString("ScreenWidth", "none"), "none");  // names are case-sensitive
  EXPECT_EQ(s->GetInt("missing", 7), 7);
}

TEST_F(TSettingsTest, FirstOfTwoEqualNamesCountsAndBadEntriesAreSkipped) {
  // False means that something in the text was faulty, not that nothing was read: "a" and "c" are
  // stored all the same.
  EXPECT_FALSE(TSettings::Get()->LoadFromXmlText(
      "<settings><setting name=\"a\" value=\"1\"/><setting name=\"a\" value=\"2\"/>"
      "<other name=\"b\" value=\"3\"/><setting value=\"4\"/><setting name=\"c\" value=\"5\"/></settings>",
      "test.xml"));
  EXPECT_EQ(TSettings::Get()->GetString("a"), "1");
  EXPECT_FALSE(TSettings::Get()->Has("b"));
  EXPECT_EQ(TSettings::Get()->GetString("c"), "5");  // reading goes on after a bad entry
}

TEST_F(TSettingsTest, BrokenOrMissingFilesAreRefused) {
  EXPECT_FALSE(TSettings::Get()->LoadFromXml("::assets/nothere.xml"));
  EXPECT_FALSE(TSettings::Get()->LoadFromXmlText("<settings><setting name=\"a\"", "broken.xml"));
  EXPECT_FALSE(TSettings::Get()->LoadFromXmlText("<config/>", "wrongroot.xml"));
  // The cut-off text had already named "a", yet nothing of it is left behind.
  EXPECT_FALSE(TSettings::Get()->Has("a"));
}

TEST_F(TSettingsTest, SetValuesWinOverFilesAlsoAfterReload) {
  m_assets.Write("settings.xml",
                 "<settings><setting name=\"gamename\" value=\"FromFile\"/>"
                 "<setting name=\"k\" value=\"old\"/></settings>");
  TSettings* s = TSettings::Get();
  // Set comes before the load, so "FromFile" arrives later and still loses.
  s->Set("gamename", "Pelmora");
  ASSERT_TRUE(s->LoadFromXml("::assets/settings.xml"));
  EXPECT_EQ(s->GetString("gamename"), "Pelmora");
  EXPECT_EQ(s->GetString("k"), "old");

  // Another asset tree: the file is read again from there.
  TempFolder other;
  other.Write("settings.xml", "<settings><setting name=\"k\" value=\"new\"/></settings>");
  TFile::SetAssetRoot(other.Path());
  // Reload takes no path: it repeats the earlier load, and "::assets/" now leads to the other
  // folder. "k" goes from "old" to "new", while the value given by Set stays.
  s->Reload();
  EXPECT_EQ(s->GetString("k"), "new");
  EXPECT_EQ(s->GetString("gamename"), "Pelmora");
}

TEST_F(TSettingsTest, WatchersHearChangesOnly) {
  TSettings* s = TSettings::Get();
  std::vector<std::string> heard;
  const int id = s->Watch("windowtitle", [&](const EngineString& v) { heard.push_back(v.ToStd()); });
  s->Set("windowtitle", "One");
  s->Set("windowtitle", "One");  // unchanged: no call
  s->Set("other", "x");
  // The value given by Set hides the one in this text, so the effective value is still "One" and
  // the watcher is not called.
  s->LoadFromXmlText("<settings><setting name=\"windowtitle\" value=\"Ignored\"/></settings>", "t.xml");
  s->Set("windowtitle", "Two");
  // The callback refers to the local vector, so it has to be removed before the test returns.
  s->Unwatch(id);
  s->Set("windowtitle", "Three");
  EXPECT_EQ(heard, (std::vector<std::string>{"One", "Two"}));
}

TEST_F(TSettingsTest, BooleanValues) {
  TSettings* s = TSettings::Get();
  s->Set("a", "1");
  s->Set("b", "True");
  s->Set("c", "no");
  EXPECT_TRUE(s->GetBool("a"));
  EXPECT_TRUE(s->GetBool("b"));
  // "no" is a value and beats the fallback true; only a missing name takes the fallback.
  EXPECT_FALSE(s->GetBool("c", true));
  EXPECT_TRUE(s->GetBool("missing", true));
}

}  // namespace

namespace {

TEST(ShippedSettings, ReadWithoutFaults) {
  // A value left by an earlier Set would win over the shipped file's, so the store must be empty
  // before the load.
  TSettings::Get()->Clear();
  TFile::SetAssetRoot(PELMORA_SOURCE_DIR "/assets");
  EXPECT_TRUE(TSettings::Get()->LoadFromXml("::assets/settings.xml"));
  EXPECT_GT(TSettings::Get()->GetInt("screenwidth"), 0);
  EXPECT_GT(TSettings::Get()->GetInt("screenheight"), 0);
  TSettings::Get()->Clear();
  TFile::SetAssetRoot({});
}

}  // namespace
