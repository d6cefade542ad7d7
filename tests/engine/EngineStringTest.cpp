/*
 * Pins down how EngineString behaves as UTF-8 text whose positions and lengths count characters,
 * not bytes. A table of FindCase rows drives Find through its flag bits, once over text with
 * two-byte letters and once over plain ASCII, where the index arithmetic is simpler but the
 * answers must follow the same rules. The other tests change strings step by step, each check
 * building on the state left by the one before, so their order matters.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <unordered_map>
#include <vector>

#include "engine/EngineString.h"

namespace {

struct FindCase {
  const char* hay;
  const char* needle;
  int flags;
  // With flag 4 a start of 0 stands for the end of the text. Otherwise a negative start counts as
  // 0, and one past the end finds nothing.
  int start;
  // A character position, or -1 when there is no match.
  int expected;
};

// gtest finds this through the argument's namespace; without it a failing row would be printed as
// raw bytes.
void PrintTo(const FindCase& c, std::ostream* os) {
  *os << "find \"" << c.needle << "\" flags " << c.flags << " start " << c.start;
}

class EngineStringFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(EngineStringFind, GivesCharacterPosition) {
  const FindCase& c = GetParam();
  EXPECT_EQ(EngineString(c.hay).Find(c.needle, c.flags, c.start), c.expected)
      << "\"" << c.hay << "\" find \"" << c.needle << "\" flags " << c.flags << " start " << c.start;
}

// "héllo wörld hello": é and ö are two bytes each; positions count characters.
constexpr const char* kText = "h\xC3\xA9llo w\xC3\xB6rld hello";

// In kText the second "llo" starts at character 14 but at byte 16, as é and ö each take an extra
// byte, so a byte offset returned by mistake fails here. "HELLO" without case finds 12, not 0,
// because the first word has é. With 4 | 16 and start 0, "hello" must end where the text ends,
// which again gives 12.
INSTANTIATE_TEST_SUITE_P(
    Flags, EngineStringFind,
    ::testing::Values(
        // No flags: first occurrence, forwards from start.
        FindCase{kText, "llo", 0, 0, 2}, FindCase{kText, "llo", 0, 3, 14},
        FindCase{kText, "w\xC3\xB6", 0, 0, 6}, FindCase{kText, "xyz", 0, 0, -1},
        FindCase{kText, "HELLO", 0, 0, -1}, FindCase{"", "a", 0, 0, -1}, FindCase{"abc", "", 0, 1, 1},
        FindCase{"abc", "abcd", 0, 0, -1}, FindCase{"abc", "c", 0, 99, -1}, FindCase{"abc", "a", 0, -5, 0},
        // 1: ASCII letters alike; other characters still exact.
        FindCase{kText, "HELLO", 1, 0, 12}, FindCase{kText, "H\xC3\xA9LLO", 1, 0, 0},
        FindCase{kText, "W\xC3\x96", 1, 0, -1},
        // 2 alone finds one position, as without it.
        FindCase{kText, "llo", 2, 0, 2},
        // 4: backwards from the natural start (the end), or from a given start.
        FindCase{kText, "llo", 4, 0, 14}, FindCase{kText, "llo", 4, 13, 2}, FindCase{kText, "o", 4, 0, 16},
        FindCase{kText, "h", 4, 0, 12}, FindCase{kText, "h", 4, 11, 0}, FindCase{kText, "zz", 4, 0, -1},
        FindCase{"abc", "", 4, 0, 3},
        // 8: the position after the match.
        FindCase{kText, "llo", 8, 0, 5}, FindCase{kText, "w\xC3\xB6", 8, 0, 8},
        FindCase{kText, "q", 8, 0, -1},
        // 16: only at the start position.
        FindCase{kText, "llo", 16, 2, 2}, FindCase{kText, "llo", 16, 3, -1}, FindCase{kText, "h", 16, 0, 0},
        FindCase{kText, "hello", 16, 0, -1},
        // Combinations.
        FindCase{kText, "HELLO", 1 | 4, 0, 12}, FindCase{kText, "LLO", 1 | 4, 10, 2},
        FindCase{kText, "LLO", 1 | 8, 0, 5}, FindCase{kText, "llo", 4 | 8, 0, 17},
        FindCase{kText, "HEL", 1 | 16, 12, 12}, FindCase{kText, "HEL", 1 | 8 | 16, 12, 15},
        FindCase{kText, "hello", 4 | 16, 0, 12}, FindCase{kText, "hellx", 4 | 16, 0, -1},
        FindCase{kText, "LLO", 1 | 2 | 4 | 8, 0, 17}));

// The same searches over all-ASCII text, where characters are bytes.
constexpr const char* kAscii = "hello world hello";

// Here "HELLO" without case does match the first word, at 0. A needle with bytes beyond ASCII
// cannot occur in this text and must give -1 rather than upset the search.
INSTANTIATE_TEST_SUITE_P(
    AsciiText, EngineStringFind,
    ::testing::Values(FindCase{kAscii, "llo", 0, 0, 2}, FindCase{kAscii, "llo", 0, 3, 14},
                      FindCase{kAscii, "xyz", 0, 0, -1}, FindCase{kAscii, "HELLO", 1, 0, 0},
                      FindCase{kAscii, "\xC3\xA9", 0, 0, -1}, FindCase{kAscii, "\xC3\xA9", 1 | 4, 0, -1},
                      FindCase{kAscii, "", 0, 5, 5}, FindCase{kAscii, "llo", 4, 0, 14},
                      FindCase{kAscii, "llo", 4, 13, 2}, FindCase{kAscii, "llo", 8, 0, 5},
                      FindCase{kAscii, "llo", 16, 2, 2}, FindCase{kAscii, "llo", 16, 3, -1},
                      FindCase{kAscii, "HELLO", 1 | 4, 0, 12}, FindCase{kAscii, "o", 0, 99, -1},
                      FindCase{kAscii, "hello", 4 | 16, 0, 12}, FindCase{kAscii, "d", 0, -3, 10}));

TEST(EngineString, CharacterIndexesStayRightAsTheTextGainsAndLosesLongerCharacters) {
  EngineString s("abc");
  EXPECT_TRUE(s.IsAscii());
  s.AppendChar(0xE9);  // é
  s += "def";
  EXPECT_FALSE(s.IsAscii());
  EXPECT_EQ(s.Length(), 7);
  // The text is "abcédef": d is character 4 but byte 5.
  EXPECT_EQ(s.Find("d"), 4);
  EXPECT_EQ(s.CharAt(3), 0xE9u);
  s.Erase(3, 1);
  // Erasing the only wider character must make the text ASCII again; a flag that is only ever
  // cleared would fail here.
  EXPECT_TRUE(s.IsAscii());
  EXPECT_EQ(s, EngineString("abcdef"));
  EXPECT_EQ(s.Find("d"), 3);
  s.Insert(1, EngineString("\xC3\xB6"));
  // The text is now "aöbcdef", so two characters from position 2 are "bc".
  EXPECT_EQ(s.SubString(2, 2), EngineString("bc"));
  EXPECT_EQ(s.Replace("\xC3\xB6", "o"), 1);
  EXPECT_TRUE(s.IsAscii());
  s.SetCharAt(0, 0x20AC);  // €
  // The first character grew from one byte to three, yet the count stays 7 and f stays at 6.
  EXPECT_EQ(s.Length(), 7);
  EXPECT_EQ(s.Find("f"), 6);
  EngineString moved = std::move(s);
  EXPECT_EQ(moved.Length(), 7);
  EXPECT_EQ(EngineString("x\xC3\xA9y").ToCodepoints(), (std::vector<uint32_t>{'x', 0xE9, 'y'}));
  // A byte that is not valid UTF-8 comes out as its own value, neither dropped nor replaced by
  // U+FFFD.
  EXPECT_EQ(EngineString("x\xFFy").ToCodepoints(), (std::vector<uint32_t>{'x', 0xFF, 'y'}));
}

// Nothing here measures time, so a slow CharAt shows only as a run that seems to hang. Walking
// from the start for each of the 2^20 or so indexes would take about 2^39 steps.
TEST(EngineString, LoopsOverTheCharactersOfALongAsciiTextAreLinear) {
  // Each index walked the text from its start before: this loop took minutes.
  const EngineString text(std::string(1 << 20, 'x') + "end");
  uint64_t sum = 0;
  for (int i = 0; i < text.Length(); ++i) sum += text.CharAt(i);
  EXPECT_EQ(sum, uint64_t('x') * (1 << 20) + 'e' + 'n' + 'd');
  EXPECT_EQ(text.Find("end"), 1 << 20);
  EXPECT_EQ(text.SubString((1 << 20) + 1), EngineString("nd"));
}

TEST(EngineString, FindAllAndCountHonourTheFlags) {
  const EngineString s("abAB ab");
  EXPECT_EQ(s.FindAll("ab"), (std::vector<int>{0, 5}));
  EXPECT_EQ(s.FindAll("ab", EngineString::kNoCase), (std::vector<int>{0, 2, 5}));
  // Positions come in the order they are found, so a backwards search lists them from last to
  // first.
  EXPECT_EQ(s.FindAll("ab", EngineString::kNoCase | EngineString::kBackwards), (std::vector<int>{5, 2, 0}));
  // Both positions lie past their match: 0 + 2 and 5 + 2.
  EXPECT_EQ(s.FindAll("ab", EngineString::kAfterMatch), (std::vector<int>{2, 7}));
  EXPECT_EQ(EngineString("aaaa").Count("aa"), 2);  // occurrences do not overlap
  // Find does match an empty needle, at its start position, but counting treats it as no
  // occurrence at all.
  EXPECT_EQ(s.Count(""), 0);
}

TEST(EngineString, ReplaceFirstEveryAndWithWiderText) {
  EngineString a("a-b-c");
  EXPECT_EQ(a.ReplaceAll("-", "\xE2\x80\x94"), 2);  // an em dash, three bytes
  // The literal is split because b and c are hexadecimal digits, which the compiler would
  // otherwise read as part of the \x94 escape.
  EXPECT_EQ(a,
            "a\xE2\x80\x94"
            "b\xE2\x80\x94"
            "c");
  // Five characters in nine bytes, as each dash takes three.
  EXPECT_EQ(a.Length(), 5);
  EngineString b("x.y.z");
  // Without kEvery only one occurrence goes: the first, or the last with kBackwards.
  EXPECT_EQ(b.Replace(".", "", 0), 1);
  EXPECT_EQ(b, "xy.z");
  EngineString c("x.y.z");
  EXPECT_EQ(c.Replace(".", "!", EngineString::kBackwards), 1);
  EXPECT_EQ(c, "x.y!z");
  EngineString d("aXbxc");
  EXPECT_EQ(d.Replace("x", "", EngineString::kEvery | EngineString::kNoCase), 2);
  EXPECT_EQ(d, "abc");
  EngineString e("aaa");
  EXPECT_EQ(e.ReplaceAll("a", "aa"), 3);  // replacements are not searched again
  EXPECT_EQ(e, "aaaaaa");
  // An empty needle replaces nothing and leaves the text as it was.
  EXPECT_EQ(e.ReplaceAll("", "z"), 0);
}

TEST(EngineString, PositionsAndLengthsCountCharacters) {
  EngineString s("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z");  // a é € 😀 z
  EXPECT_EQ(s.Length(), 5);
  // 1 + 2 + 3 + 4 + 1 bytes, one character of each UTF-8 length and a closing z.
  EXPECT_EQ(s.ByteLength(), 11u);
  EXPECT_EQ(s.CharAt(0), U'a');
  EXPECT_EQ(s.CharAt(1), 0xE9u);
  EXPECT_EQ(s.CharAt(2), 0x20ACu);
  EXPECT_EQ(s.CharAt(3), 0x1F600u);
  // An index outside the text reads as 0 on either side, so a loop may look one past the end
  // without a check.
  EXPECT_EQ(s.CharAt(5), 0u);
  EXPECT_EQ(s.CharAt(-1), 0u);
  EXPECT_EQ(s.SubString(1, 2), "\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(s.SubString(3), "\xF0\x9F\x98\x80z");
  // A count that is too large stops at the end of the text, and a start past the end gives an
  // empty string.
  EXPECT_EQ(s.SubString(4, 100), "z");
  EXPECT_EQ(s.SubString(9), "");
  EXPECT_EQ(s.Right(2), "\xF0\x9F\x98\x80z");
  EXPECT_EQ(s.Find("z"), 4);

  EngineString t = s;
  t.Erase(1, 2);
  EXPECT_EQ(t, "a\xF0\x9F\x98\x80z");
  // Without a count, Erase removes everything from the position on.
  t.Erase(1);
  EXPECT_EQ(t, "a");
  t.AppendChar(0x20AC);
  t.AppendChar(U'b');
  EXPECT_EQ(t,
            "a\xE2\x82\xAC"
            "b");
  // A three-byte character gives way to a one-byte one, so the b behind it has to move; the next
  // call grows the text instead.
  t.SetCharAt(1, U'c');
  EXPECT_EQ(t, "acb");
  t.SetCharAt(0, 0xE9);
  EXPECT_EQ(t,
            "\xC3\xA9"
            "cb");
  t.Insert(1, "\xE2\x82\xAC");
  EXPECT_EQ(t,
            "\xC3\xA9\xE2\x82\xAC"
            "cb");
  EXPECT_EQ(s, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z");  // copies are independent
}

TEST(EngineString, BrokenUtf8BytesCountAsOneCharacterEach) {
  const EngineString s("a\xFF\xC3z\x80");
  // C3 opens a two-byte character, but z cannot continue it, so C3 counts alone and z is not
  // swallowed.
  EXPECT_EQ(s.Length(), 5);
  EXPECT_EQ(s.CharAt(1), 0xFFu);
  EXPECT_EQ(s.Find("z"), 3);
  // Broken bytes pass through a cut unchanged.
  EXPECT_EQ(s.SubString(2, 2), "\xC3z");
  EXPECT_EQ(EngineString("\xC0\x80").Length(), 2);  // an overlong form is not a character
}

TEST(EngineString, FormatLikePrintf) {
  EXPECT_EQ(EngineString::Format("%d", -42), "-42");
  EXPECT_EQ(EngineString::Format("%u", 4000000000u), "4000000000");
  EXPECT_EQ(EngineString::Format("%s%d,", "ACT", 3), "ACT3,");
  EXPECT_EQ(EngineString::Format("%s%s ", "a", "\xC3\xA9"), "a\xC3\xA9 ");
  EXPECT_EQ(EngineString::Format("%02x", 10), "0a");
  // Only "1.0" is compared, so the test does not depend on how the second decimal rounds.
  EXPECT_EQ(EngineString::Format("%.2f", 1.005f).ToStd().substr(0, 3), "1.0");
  EXPECT_EQ(EngineString::Format("%s", ""), "");
  const std::string longText(5000, 'x');
  EXPECT_EQ(EngineString::Format("<%s>", longText.c_str()).ByteLength(), 5002u);
}

TEST(EngineString, NumbersAtTheStart) {
  struct Case {
    const char* text;
    int asInt;
    uint32_t asULong;
    float asFloat;
  };
  // Leading blanks and a sign are accepted, and reading stops at the first character that does not
  // fit, so "-17xyz" gives -17. Values out of range stick at the nearest limit: 99999999999
  // becomes the largest int and the largest uint32_t, and negative numbers become 0 as unsigned
  // instead of wrapping round. The smallest int is written as a subtraction because 2147483648 is
  // too large for an int literal.
  const Case cases[] = {
      {"42", 42, 42, 42.0f},
      {"  -17xyz", -17, 0, -17.0f},
      {"+8", 8, 8, 8.0f},
      {"abc", 0, 0, 0.0f},
      {"", 0, 0, 0.0f},
      {"3.75", 3, 3, 3.75f},
      {"99999999999", 2147483647, 4294967295u, 99999999999.0f},
      {"-99999999999", -2147483647 - 1, 0, -99999999999.0f},
      {"4294967295", 2147483647, 4294967295u, 4294967295.0f},
      {"-", 0, 0, 0.0f},
      {".5", 0, 0, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EngineString(c.text).ToInt(), c.asInt) << c.text;
    EXPECT_EQ(EngineString(c.text).ToULong(), c.asULong) << c.text;
    EXPECT_FLOAT_EQ(EngineString(c.text).ToFloat(), c.asFloat) << c.text;
  }
}

TEST(EngineString, ComparisonAndHashing) {
  EXPECT_TRUE(EngineString("B") < EngineString("a"));  // byte-wise
  EXPECT_TRUE(EngineString("ab") < EngineString("abc"));
  EXPECT_EQ(EngineString("Hello").Compare("hELLO", EngineString::kNoCase), 0);
  EXPECT_NE(EngineString("Hello").Compare("hELLO"), 0);
  EXPECT_LT(EngineString("abc").Compare("abd"), 0);
  EXPECT_GT(EngineString("abcd").Compare("abc"), 0);
  EXPECT_TRUE(EngineString("abc") == "abc");
  EXPECT_TRUE(EngineString("abc") != "abd");
  EXPECT_EQ(EngineString("x") + "y" + EngineString("z"), "xyz");
  EXPECT_EQ("w" + EngineString("x"), "wx");
  // A null pointer makes an empty string, not a crash.
  EXPECT_TRUE(EngineString(nullptr).IsEmpty());
  EXPECT_TRUE(EngineString("Hello world").StartsWith("HELLO", EngineString::kNoCase));
  EXPECT_TRUE(EngineString("Hello world").EndsWith("world"));
  EXPECT_EQ(EngineString(" \t a b \n").Trimmed(), "a b");
  // Only ASCII letters change case; é stays as it is.
  EXPECT_EQ(EngineString("aB\xC3\xA9").ToUpper(), "AB\xC3\xA9");

  std::unordered_map<EngineString, int> map;
  map["one"] = 1;
  map[EngineString("two")] = 2;
  EXPECT_EQ(map.at("one"), 1);
  // Equal texts must hash alike however they were built, or lookups in the map would miss.
  EXPECT_EQ(std::hash<EngineString>()("two"), std::hash<EngineString>()(EngineString(std::string("two"))));
}

}  // namespace
