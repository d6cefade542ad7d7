// Known answers for the shared helpers: string operations, type-id hashes, points,
// the shared random generator and the integer reader.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "core/vpPoint.h"
#include "core/vpRandom.h"
#include "core/vpStringHelpers.h"
#include "core/vpTypeId.h"

TEST(StrPopToken, WalksCommaEndedAndOpenLists) {
  struct Case {
    const char* source;
    const char* separator;
    std::vector<std::string> tokens;
  };
  // A closing separator does not add an empty token, so "3,7," and "3,7" give the same two. A
  // separator may be longer than one character.
  const Case cases[] = {
      {"3,7,", ",", {"3", "7"}},
      {"3,7", ",", {"3", "7"}},
      {"", ",", {""}},
      {"a\nbb\n", "\n", {"a", "bb"}},
      {"\xc3\xa9,\xc3\xa8x,", ",", {"\xc3\xa9", "\xc3\xa8x"}},  // positions count characters
      {"a::b", "::", {"a", "b"}},
  };
  for (const Case& c : cases) {
    EngineString source(c.source);
    std::vector<std::string> got;
    // Popping once before the check is what gives the empty source its single empty token. The
    // loop ends because each pop takes its token and the separator off the source.
    do {
      got.push_back(StrPopToken(source, c.separator).ToStd());
    } while (!source.IsEmpty());
    EXPECT_EQ(got, c.tokens) << "source \"" << c.source << "\"";
    EXPECT_TRUE(source.IsEmpty());
  }
}

TEST(StrSplitTokens, GivesWhatPoppingUntilEmptyGives) {
  const std::pair<const char*, const char*> cases[] = {
      {"3,7,", ","},
      {"3,7", ","},
      {"", ","},
      {",", ","},
      {"a,,b,", ","},
      {"a\nbb\n", "\n"},
      {"a::b::", "::"},
      {"a::", ":"},
      {"\xc3\xa9,\xc3\xa8x,", ","},
      {"x*ENT*\ny*ENT*\n", "*ENT*\n"},
  };
  for (const auto& [text, separator] : cases) {
    // The expected list comes from popping a copy, here with the check first, so an empty text
    // gives no tokens at all. "a,,b," gives "a", "" and "b". "a::" cut at ":" gives "a" and "",
    // because the second colon closes an empty token.
    EngineString source(text);
    std::vector<EngineString> popped;
    while (!source.IsEmpty()) popped.push_back(StrPopToken(source, separator));
    EXPECT_EQ(StrSplitTokens(EngineString(text), separator), popped) << "source \"" << text << "\"";
  }
}

TEST(StrSplitTokens, ALongListIsSplitInOnePass) {
  // Popping a token copied the rest of the list: a list this long took tens of seconds.
  std::string list;
  // The entries repeat every 1000, so token 123456 must read "456". An index from the middle would
  // show a token lost or doubled on the way.
  for (int i = 0; i < 300000; ++i) list += std::to_string(i % 1000) + ",";
  const std::vector<EngineString> tokens = StrSplitTokens(EngineString(list), ",");
  ASSERT_EQ(tokens.size(), 300000u);
  EXPECT_EQ(tokens[123456], EngineString("456"));
}

TEST(StrFind, ForwardsBackwardsAndLastChar) {
  // The literal is written in two pieces because a hex escape takes every hex digit that follows,
  // and the "ab" after \xa9 would be read as part of it.
  const EngineString s(
      "ab\xc3\xa9"
      "ab\xc3\xa9");  // "abéabé": six characters
  EXPECT_EQ(StrFind(s, "ab"), 0);
  // The flagged search gives the last match. The second "ab" is at 3 and not at 4, since é is two
  // bytes but one character.
  EXPECT_EQ(StrFindFlagged(s, "ab"), 3);
  EXPECT_EQ(StrFind(s, "\xc3\xa9"), 2);
  EXPECT_EQ(StrFindFlagged(s, "\xc3\xa9"), 5);
  EXPECT_EQ(StrFind(s, "zz"), -1);
  EXPECT_EQ(StrFindFlagged(s, "zz"), -1);
  EXPECT_EQ(StrFindLastChar(EngineString("a/b/c"), '/'), 3);
  EXPECT_EQ(StrFindLastChar(EngineString("abc"), '/'), -1);
}

TEST(StrHelpers, AssignConcatAppendReplaceAndEmptiness) {
  EngineString target;
  EXPECT_TRUE(StrIsEmpty(target));
  // The length is passed explicitly, because a plain literal would end at its zero byte and the x
  // would never reach the string.
  EXPECT_TRUE(StrIsEmpty(EngineString("\0x", 2)));  // a leading zero byte counts as empty
  EXPECT_FALSE(StrIsEmpty(EngineString(" ")));

  EXPECT_EQ(StrAssignCStr(target, "gui"), EngineString("gui"));
  EXPECT_EQ(StrConcat(target, "/x"), EngineString("gui/x"));
  EXPECT_EQ(target, EngineString("gui"));  // concatenation leaves its input alone
  EXPECT_EQ(StrAppend(target, EngineString("/y")), EngineString("gui/y"));
  EXPECT_EQ(StrAppendChar(target, ','), EngineString("gui/y,"));
  // A byte above 0x7f is appended as one character, never as a negative code point.
  StrAppendChar(target, static_cast<char>(0xe9));
  // "gui/y," has six characters, so the added one is the seventh and sits at index 6.
  EXPECT_EQ(target.Length(), 7);
  EXPECT_EQ(target.CharAt(6), 0xe9u);

  EngineString copy;
  EXPECT_EQ(StrAssign(copy, target), target);
  EXPECT_FALSE(StrDiffers(copy, target));
  EXPECT_TRUE(StrDiffers(EngineString("A"), EngineString("a")));

  EngineString text("a-b-c");
  // The inserted text is not searched again. Otherwise replacing "-" with "--" would keep finding
  // its own result and not end.
  StrReplaceAll(text, "-", "--");
  EXPECT_EQ(text, EngineString("a--b--c"));
  StrReplaceAll(text, "", "x");  // an empty pattern changes nothing
  EXPECT_EQ(text, EngineString("a--b--c"));
  StrDestroy(text);
  EXPECT_TRUE(StrIsEmpty(text));
}

TEST(TypeIdHashes, KnownAnswers) {
  // The hash starts at 5381 and takes each character as hash * 33 + character. For "a" that is
  // 5381 * 33 + 97 = 177670. Both hashes must agree on plain ASCII names, so that an id is the
  // same whichever of them made it.
  EXPECT_EQ(HashString(EngineString()), 5381u);
  EXPECT_EQ(HashString(EngineString("a")), 177670u);
  EXPECT_EQ(TypeIdHash(""), 5381u);
  EXPECT_EQ(TypeIdHash("a"), 177670u);
  EXPECT_EQ(TypeIdHash("Button"), 2858043745u);
  EXPECT_EQ(TypeIdHash("vpCSpriteComponent"), 2645214424u);
  EXPECT_EQ(HashString(EngineString("vpCSpriteComponent")), 2645214424u);
  // Bytes above 0x7f count as negative amounts in the standard-string hash...
  EXPECT_EQ(TypeIdHash("\xff"), 177572u);
  // The two bytes count as -61 and -87: 177573 - 61 = 177512, and 177512 * 33 - 87 = 5857809.
  EXPECT_EQ(TypeIdHash("\xc3\xa9"), 5857809u);
  // ...while the engine-string hash walks code points.
  EXPECT_EQ(HashString(EngineString("\xc3\xa9")), 177806u);
}

TEST(VpPoint, DefaultsAndArithmetic) {
  vpPoint p;
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  const vpPoint a(5, -7), b(-2, 3);
  EXPECT_EQ(a + b, vpPoint(3, -4));
  EXPECT_EQ(a - b, vpPoint(7, -10));
  // One below the maximum leaves room for adding 1. The sum reaches the limit without signed
  // overflow, which would be undefined.
  const vpPoint big(INT32_MAX - 1, 0);
  EXPECT_EQ((big + vpPoint(1, 0)).x, INT32_MAX);
}

TEST(RandomGenerator, KnownSequenceFromZero) {
  vpNGlobals::randomState = 0;
  // The word handed out is not the state itself: after one step from 0 the state is 2531011 while
  // the word is 2531045.
  EXPECT_EQ(RandomWord(), 2531045u);
  EXPECT_EQ(vpNGlobals::randomState, 2531011u);
  const uint32_t expected[] = {505909341u, 3539372451u, 159721793u, 2727866080u};
  for (uint32_t w : expected) EXPECT_EQ(RandomWord(), w);

  vpNGlobals::randomState = 0;
  // The bounded draw is the remainder of the next word: 2531045 leaves 5 when divided by 10. The
  // state is set back to 0 before each check so that all of them start from that same word.
  EXPECT_EQ(RandomNumber(10), 5u);
  vpNGlobals::randomState = 0;
  EXPECT_EQ(Random16(), 2531045u & 0xffffu);

  vpNGlobals::randomState = 12345;
  const uint32_t below100[] = {56, 75, 33, 60};
  for (uint32_t v : below100) EXPECT_EQ(RandomNumber(100), v);
}

TEST(RandomGenerator, DrawBelowZeroGivesZeroAndStillSteps) {
  vpNGlobals::randomState = 0;
  // A limit of zero has to be caught before the remainder is taken, since dividing by zero is
  // undefined. The draw still uses up one step.
  EXPECT_EQ(RandomNumber(0), 0u);
  EXPECT_EQ(vpNGlobals::randomState, 2531011u);  // the shared sequence stays in step
  EXPECT_EQ(RandomNumber(1), 0u);
}

TEST(RandomGenerator, SkippedDrawsLeaveTheStateOfDrawsMadeOneByOne) {
  // The counts cover no step, small odd and even numbers, powers of two and large values. The
  // start state changes with the count, and skipping must land on the very state that single draws
  // reach.
  for (const uint32_t count : {0u, 1u, 2u, 3u, 7u, 64u, 1000u, 65536u, 99999u}) {
    vpNGlobals::randomState = 8445u + count;
    for (uint32_t i = 0; i < count; ++i) RandomWord();
    const uint32_t stepped = vpNGlobals::randomState;
    vpNGlobals::randomState = 8445u + count;
    SkipRandomDraws(count);
    EXPECT_EQ(vpNGlobals::randomState, stepped) << count;
  }
}

TEST(StringToInt, LeadingNumberOrZero) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // Leading white space is skipped and reading stops at the first character that is no digit, so
  // "0x10" gives 0. A sign must touch its digits, which makes "- 3" zero as well. Numbers out of
  // range stop at the nearest limit.
  const Case cases[] = {
      {"5 ", 5},
      {"  42abc", 42},
      {"-17", -17},
      {"+8", 8},
      {"abc", 0},
      {"", 0},
      {"- 3", 0},
      {"\t\r\n 7,", 7},
      {"2147483647", INT32_MAX},
      {"99999999999", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"-99999999999999999999", INT32_MIN},
      {"0x10", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StringToInt(c.text), c.value) << "\"" << c.text << "\"";
  // The cast picks the overload for C strings, where a null pointer reads as 0.
  EXPECT_EQ(StringToInt(static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(StringToInt(EngineString("12x")), 12);
}
