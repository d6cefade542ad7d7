/*
 * Feeds label texts to a TStringTable and checks the entries, escapes and substitutions that come
 * out, along with what is logged. Each test builds its own tables, but the log sink and the asset
 * root are global, so whatever sets them also resets them. The fixture's sink gathers the log
 * lines in m_log, and the last test reads the shipped tables with a sink of its own.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TStringTable.h"

namespace {

class TStringTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineLog::SetSink([this](const std::string& line) { m_log.push_back(line); });
  }
  // The sink holds this fixture's address, so it must be gone before the fixture is, or a later
  // log line would write into a dead vector.
  void TearDown() override { EngineLog::SetSink(nullptr); }
  std::vector<std::string> m_log;
};

TEST_F(TStringTableTest, ReadsEntriesCommentsEscapesAndLineEnds) {
  TStringTable table;
  EXPECT_TRUE(
      table.LoadFromText("\xEF\xBB\xBF# comment\r\n"
                         "windowtitle = Pelmora\r\n"
                         "\n"
                         "   # indented comment\n"
                         "formula=a=b\n"
                         "spaced =\\sleft and right\\s\n"
                         "lines = one\\ntwo\\tthree \\\\ \\q\n"
                         "utf = P\xC3\xA9lmora\n"
                         "last = no line end",
                         "t.txt"));
  // windowtitle, formula, spaced, lines, utf and last; the byte order mark, the two comments and
  // the blank line add nothing.
  EXPECT_EQ(table.Count(), 6);
  EXPECT_EQ(table.GetText("windowtitle"), "Pelmora");
  // Only the first equals sign divides label from text.
  EXPECT_EQ(table.GetText("formula"), "a=b");
  // Plain blanks around a text are dropped, so an outer blank that must stay is written as \s.
  EXPECT_EQ(table.GetText("spaced"), " left and right ");
  // An unknown escape such as \q keeps its backslash.
  EXPECT_EQ(table.GetText("lines"), "one\ntwo\tthree \\ \\q");
  EXPECT_EQ(table.GetText("utf"), "P\xC3\xA9lmora");
  EXPECT_EQ(table.GetText("last"), "no line end");
}

TEST_F(TStringTableTest, FiveSubstitutions) {
  TStringTable table;
  table.Set("all", "%1-%2-%3-%4-%5");
  table.Set("again", "%2%1%2 100%% %6 %");
  EXPECT_EQ(table.GetText("all", "a", "b", "c", "d", "e"), "a-b-c-d-e");
  // Arguments not given count as empty, so only the four dashes follow the first one.
  EXPECT_EQ(table.GetText("all", "\xC3\xA9"), "\xC3\xA9----");
  // With x and y, %2%1%2 gives yxy and %% gives one percent sign; %6 and a lone % stay as written.
  EXPECT_EQ(table.GetText("again", "x", "y"), "yxy 100% %6 %");
}

TEST_F(TStringTableTest, MissingLabelGivesMarkerAndLogsUnlessSilenced) {
  TStringTable table;
  table.Set("known", "yes");
  EXPECT_EQ(table.GetText("unknown"), "#####");
  ASSERT_EQ(m_log.size(), 1u);
  EXPECT_NE(m_log[0].find("unknown"), std::string::npos);
  table.SetLogMissing(false);
  EXPECT_EQ(table.GetText("unknown", "a", "b"), "#####");
  EXPECT_EQ(table.GetText("known"), "yes");
  // Still the one line from the first miss: the second was silenced, and a label that is found
  // logs nothing.
  EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(TStringTableTest, FirstEntryCountsAndBadLinesAreReported) {
  TStringTable table;
  // The repeated label, the line without an equals sign and the empty label make the result false,
  // yet the good lines are kept: "a" and "b", two entries.
  EXPECT_FALSE(table.LoadFromText("a = first\na = second\nno equals sign\n = no label\nb = 2\n", "t.txt"));
  EXPECT_EQ(table.GetText("a"), "first");
  EXPECT_EQ(table.GetText("b"), "2");
  EXPECT_EQ(table.Count(), 2);
}

TEST_F(TStringTableTest, LoadsAFileOfTheAssetTree) {
  TempFolder assets;
  assets.Write("text/strings.txt", "savecorrupt = Save of %1 is broken\n");
  TFile::SetAssetRoot(assets.Path());
  TStringTable table;
  // The leading "assets/" stands for the asset root, so this finds text/strings.txt in the
  // temporary folder.
  EXPECT_TRUE(table.Load("assets/text/strings.txt"));
  EXPECT_EQ(table.GetText("savecorrupt", "Ann"), "Save of Ann is broken");
  EXPECT_FALSE(table.Load("assets/text/missing.txt"));
  TFile::SetAssetRoot({});
}

}  // namespace

namespace {

TEST(ShippedStringTable, ReadsWithoutFaultsAndHoldsTheStartUpTexts) {
  TFile::SetAssetRoot(PELMORA_SOURCE_DIR "/assets");
  // Both languages: a label given twice or a bad line is written to the terminal when the
  // player picks the language, so the shipped tables must read without a word.
  for (const char* file : {"assets/stringtable.txt", "assets/stringtable_fr.txt"}) {
    std::vector<std::string> log;
    // The sink refers to a log that lives for one pass of the loop, so it is removed below before
    // the pass ends; a fresh log also ties each message to its file.
    EngineLog::SetSink([&log](const std::string& line) { log.push_back(line); });
    TStringTable table;
    EXPECT_TRUE(table.Load(file)) << file;
    EngineLog::SetSink(nullptr);
    EXPECT_TRUE(log.empty()) << file << ": " << (log.empty() ? "" : log.front());
    for (const char* label : {"windowtitle", "savecorrupt", "displayerror"})
      EXPECT_TRUE(table.Has(label)) << file << ": " << label;
  }
  TStringTable table;
  EXPECT_TRUE(table.Load("assets/stringtable.txt"));
  EXPECT_EQ(table.GetText("windowtitle"), "Pelmora");
  TFile::SetAssetRoot({});
}

}  // namespace
