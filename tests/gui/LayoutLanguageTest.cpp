// The layout reader: statement forms, quoting, comments, includes and styles.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gui/LayoutLanguage.h"
#include "tests/support/LogCapture.h"

namespace {

// Two layers of the layout reader are checked without any window. Tokens calls ReadLayoutToken
// until the text ends, and Join writes the result as "[key|value]"; Reader runs
// ParseLayoutStatements over files held in memory and writes "key=value;" for what is left once
// includes are spliced in and styles are taken out. Comparing whole strings means that a lost,
// added or reordered statement fails the test.
struct Statement {
  std::string key;
  std::string value;  // "<none>" for a valueless key, "<empty>" for the empty-value mark
};

std::vector<Statement> Tokens(const char* text) {
  std::vector<Statement> out;
  LayoutCursor cursor{text};
  while (*cursor.at != 0) {
    LayoutStatement s = ReadLayoutToken(cursor);
    // A read can end without a statement, for instance when only blanks or a comment were left,
    // and such results are not listed.
    if (s.key.IsEmpty() && s.value.IsEmpty()) continue;
    std::string value = s.value.ToStd();
    // A key without a value has an empty value string, while an empty value is stored as a mark
    // that is not itself empty. That keeps "text" and "text=" apart.
    if (s.value.IsEmpty())
      value = "<none>";
    else if (s.value == LayoutEmptyMark)
      value = "<empty>";
    out.push_back({s.key.ToStd(), value});
  }
  return out;
}

std::string Join(const std::vector<Statement>& statements) {
  std::string out;
  for (const auto& s : statements) out += "[" + s.key + "|" + s.value + "]";
  return out;
}

struct TokenCase {
  const char* text;
  const char* expected;
};

class LayoutTokenizerTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(LayoutTokenizerTest, ReadsStatements) {
  EXPECT_EQ(Join(Tokens(GetParam().text)), GetParam().expected) << "text: " << GetParam().text;
}

// In "x=1 # trailing" the value takes the one blank after it, so "#" starts the next token and is
// read as a key. With two blanks one is left to skip, and the comment is recognised. The literals
// around "\xc3\xa9" are split because c and d are hex digits and would be drawn into the escape.
INSTANTIATE_TEST_SUITE_P(
    StatementForms, LayoutTokenizerTest,
    ::testing::Values(
        TokenCase{"xPos = 10\n", "[xPos|10]"}, TokenCase{"xPos=10\n", "[xPos|10]"},
        TokenCase{"xPos 10\n", "[xPos|10]"}, TokenCase{"name=OkButton\n", "[name|OkButton]"},
        // Without "=" a value must start with a digit or a quote.
        TokenCase{"name OkButton\n", "[name|<none>][OkButton|<none>]"},
        TokenCase{"yPos=-120\n", "[yPos|-120]"}, TokenCase{"yPos -120\n", "[yPos|<none>][-120|<none>]"},
        TokenCase{"image=\"gui/graphics/misc/fade.png\"\n", "[image|gui/graphics/misc/fade.png]"},
        // After "=" the value reader skips line breaks: the next line's token is the value.
        TokenCase{"text=\n}\n", "[text|}]"}, TokenCase{"text=\"\"\n}", "[text|<empty>][}|<none>]"},
        TokenCase{"text=", "[text|<empty>]"},
        // Inside quotes blanks, "#", "=" and line breaks stay.
        TokenCase{"text=\"a # b = c\nd\" x=1", "[text|a # b = c\nd][x|1]"},
        TokenCase{"text=\"open", "[text|open]"},
        // "#" after a skipped blank is a comment, up to the line feed.
        TokenCase{"Panel\n  # a comment = 5\n{\n}", "[Panel|<none>][{|<none>][}|<none>]"},
        TokenCase{"x=1 # trailing\ny=2", "[x|1][#|<none>][trailing|<none>][y|2]"},
        TokenCase{"x=1  # trailing\ny=2", "[x|1][y|2]"},
        // "#" in the first column right after a value line is a key: the value took the blank.
        TokenCase{"x=1\n#key\n", "[x|1][#key|<none>]"}, TokenCase{"x=1\n  #comment\n", "[x|1]"},
        TokenCase{"#start\n", "[#start|<none>]"},
        // Bytes from 0x80 up are blanks outside quotes.
        TokenCase{"text=ab\xc3\xa9"
                  "cd",
                  "[text|ab][cd|<none>]"},
        TokenCase{"text=\"ab\xc3\xa9"
                  "cd\"",
                  "[text|ab\xc3\xa9"
                  "cd]"},
        TokenCase{"a{ }", "[a{|<none>][}|<none>]"}, TokenCase{"=5", "[|5]"},
        TokenCase{"key\"quoted\" x=1", "[key\"quoted\"|<none>][x|1]"}));

struct Reader {
  std::map<std::string, std::string> files;
  LayoutReadContext context;
  std::vector<LayoutStatement> statements;
  LayoutStyleMap styles;

  using Files = std::map<std::string, std::string>;
  explicit Reader(Files f) : files(std::move(f)) {
    // The loader holds this pointer, so a Reader must not be copied or moved after construction.
    // Returning false is how it says that a file does not exist.
    context.loader = [this](const EngineString& name, std::string& text) {
      auto it = files.find(name.ToStd());
      if (it == files.end()) return false;
      text = it->second;
      return true;
    };
  }
  std::string Read(const std::string& name) {
    // The name goes into slot 0 of an empty list, and the 0 passed below is that index. Statements
    // refer to their file in this way, and the lists keep growing, so a Reader serves for one
    // Read.
    context.fileNames.push_back(EngineString(name));
    ParseLayoutStatements(files[name].c_str(), 0, statements, styles, context);
    std::string out;
    for (const auto& s : statements) out += s.key.ToStd() + (s.HasValue() ? "=" + s.value.ToStd() : "") + ";";
    return out;
  }
};

TEST(LayoutStatementsTest, IncludesSpliceInPlaceAndStylesAreTakenOut) {
  Reader r(Reader::Files{{"main.txt", "Panel {\n include=\"part.txt\"\n name=Main\n}\n"},
                         {"part.txt", "styleDefine=big\n{\n width=300\n text=\"\"\n flag\n}\nxPos=5\n"}});
  EXPECT_EQ(r.Read("main.txt"), "Panel;{;xPos=5;name=Main;};");
  ASSERT_EQ(r.styles.count("big"), 1u);
  EXPECT_EQ(r.styles["big"]["width"], "300");
  EXPECT_EQ(r.styles["big"]["text"], "");  // the empty-value mark becomes the empty string
  // Inside a style a key without a value and an empty value both end up as the empty string.
  EXPECT_EQ(r.styles["big"]["flag"], "");
  EXPECT_EQ(r.context.problems, 0);
  // Statements remember where they came from.
  EXPECT_EQ(r.context.fileNames[r.statements[2].file], "part.txt");
  EXPECT_EQ(r.statements[2].line, 7);
}

TEST(LayoutStatementsTest, FirstStyleDefinitionWins) {
  Reader r(Reader::Files{{"a.txt", "styleDefine=s { x=1 } styleDefine=s { x=2 y=3 } Panel"}});
  EXPECT_EQ(r.Read("a.txt"), "Panel;");
  EXPECT_EQ(r.styles["s"]["x"], "1");
  // Definitions of the same name are not merged: the second is dropped whole, including the key
  // that the first one lacks.
  EXPECT_EQ(r.styles["s"].count("y"), 0u);
}

TEST(LayoutStatementsTest, IncludeCyclesAreReportedNotFollowed) {
  CaptureLog();
  Reader r(Reader::Files{{"a.txt", "x=1\ninclude=b.txt\ny=2\n"}, {"b.txt", "z=3\ninclude=a.txt\n"}});
  EXPECT_EQ(r.Read("a.txt"), "x=1;z=3;y=2;");
  const std::string err = TakeCapturedLog();
  EXPECT_EQ(r.context.problems, 1);
  EXPECT_NE(err.find("b.txt:2:"), std::string::npos) << err;
  EXPECT_NE(err.find("cycle"), std::string::npos) << err;
}

TEST(LayoutStatementsTest, SelfIncludeAndMissingIncludeAreReported) {
  CaptureLog();
  Reader r(Reader::Files{{"a.txt", "include=a.txt\ninclude=gone.txt\nPanel\n"}});
  EXPECT_EQ(r.Read("a.txt"), "Panel;");
  const std::string err = TakeCapturedLog();
  // Each include that cannot be followed counts as one problem, and the statements after it are
  // still read.
  EXPECT_EQ(r.context.problems, 2);
  EXPECT_NE(err.find("a.txt:1:"), std::string::npos) << err;
  EXPECT_NE(err.find("a.txt:2:"), std::string::npos) << err;
  EXPECT_NE(err.find("gone.txt"), std::string::npos) << err;
}

TEST(LayoutStatementsTest, AFileIncludedTwiceSideBySideIsNoCycle) {
  // What counts is whether a file is still being read, not whether it was read before. The first
  // b.txt is finished when the second include comes, so its statement appears twice.
  Reader r(Reader::Files{{"a.txt", "include=b.txt include=b.txt"}, {"b.txt", "k=1"}});
  EXPECT_EQ(r.Read("a.txt"), "k=1;k=1;");
  EXPECT_EQ(r.context.problems, 0);
}

}  // namespace
