/*
 * Checks the engine's command-line options, its scripted input and its translation between SDL
 * input and engine key codes and events. Command lines go through the Parse helper, which checks
 * that parsing succeeds or fails as expected and hands back the options. Event scripts are parsed
 * from text into HarnessEvent records, and two tests turn such records into SDL events. The last
 * pointer position is kept in EngineSdlEvents between calls, so a test of relative motion has to
 * reset it first.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/EngineSdlEvents.h"
#include "engine/TPlatform.h"

namespace {

// The arguments are taken by value because argv points into their characters, which must be
// writable and stay put until parsing ends. The mismatch check is an EXPECT since gtest's fatal
// assertions need a function that returns void.
HarnessOptions Parse(std::vector<std::string> args, bool expectOk = true, std::string* errorOut = nullptr) {
  // ParseArguments gets a program name in slot 0, as main would, so the flags under test start at
  // 1.
  args.insert(args.begin(), "pelmora");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  HarnessOptions options;
  std::string error;
  EXPECT_EQ(EngineHarness::ParseArguments(static_cast<int>(argv.size()), argv.data(), options, error),
            expectOk)
      << error;
  if (errorOut) *errorOut = error;
  return options;
}

TEST(EngineHarness, ParsesEveryFlag) {
  // Values are given both as the next argument ("--assets" "/a") and joined by an equals sign
  // ("--user-dir=/u"). "-psn_0" is the kind of argument macOS may add when it launches an
  // application, and it must not make parsing fail.
  const HarnessOptions o =
      Parse({"--assets", "/a", "--user-dir=/u", "--headless", "--frames", "120", "--step", "16", "--events",
             "e.txt", "--screenshot", "s.png", "--dump-windows", "-psn_0"});
  EXPECT_EQ(o.assetsDir, "/a");
  EXPECT_EQ(o.userDir, "/u");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.stepMs, 16);
  EXPECT_EQ(o.eventsFile, "e.txt");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_TRUE(o.dumpWindows);
  const HarnessOptions none = Parse({});
  EXPECT_FALSE(none.headless);
  // An absent number flag leaves -1.
  EXPECT_EQ(none.frames, -1);
  EXPECT_EQ(none.stepMs, -1);
}

TEST(EngineHarness, RefusesFlagsWithoutGoodValues) {
  std::string error;
  Parse({"--frames"}, false, &error);
  EXPECT_NE(error.find("--frames"), std::string::npos);
  Parse({"--frames", "ten"}, false);
  Parse({"--step", "-3"}, false);
  // The whole argument has to be a number: reading only the leading digits would let this through
  // as 12.
  Parse({"--frames", "12x"}, false);
  Parse({"--assets"}, false);
}

TEST(EngineHarness, RefusesUnknownFlagsAndArgumentsButNotTheLaunchersOwn) {
  std::string error;
  Parse({"--headles"}, false, &error);
  EXPECT_EQ(error, "unknown flag \"--headles\"");
  Parse({"--headless", "extra"}, false, &error);
  EXPECT_EQ(error, "unexpected argument \"extra\"");
  // A flag that takes no value is refused when one is joined to it, though plain "--version" is
  // accepted.
  Parse({"--version=2"}, false);
  EXPECT_TRUE(Parse({"--version"}).version);
  EXPECT_TRUE(Parse({"-psn_0_12345", "--help"}).help);
}

TEST(EngineHarness, ParsesEventsFile) {
  std::vector<HarnessEvent> events;
  std::string error;
  // The script mixes both line endings, leading spaces and an upper-case kind. Its comment and
  // blank line give no event, so 15 lines make 13 events.
  ASSERT_TRUE(
      EngineHarness::ParseEvents("# a comment\r\n"
                                 "60 down 512 384\r\n"
                                 "62 up 512 -4\n"
                                 "\n"
                                 "  90 key 27\n"
                                 "61 move 1 2\n"
                                 "95 text abc \xC3\xA9 d\n"
                                 "96 KEY a 2\n"
                                 "97 rdown 3 4\n"
                                 "97 rup 3 4\n"
                                 "98 wheel -1\n"
                                 "99 focus 0\n"
                                 "100 close\n"
                                 "101 quit 5\n"
                                 "102 screenshot /tmp/x y.png\n",
                                 "e.txt", events, error))
      << error;
  // Fatal, because the checks below index up to 12.
  ASSERT_EQ(events.size(), 13u);
  EXPECT_EQ(events[0].frame, 60);
  EXPECT_EQ(events[0].kind, HarnessEvent::kDown);
  EXPECT_EQ(events[0].x, 512);
  EXPECT_EQ(events[0].y, 384);
  EXPECT_EQ(events[1].kind, HarnessEvent::kMove);  // sorted by frame
  EXPECT_EQ(events[2].kind, HarnessEvent::kUp);
  EXPECT_EQ(events[2].y, -4);
  EXPECT_EQ(events[3].kind, HarnessEvent::kKey);
  EXPECT_EQ(events[3].value, 27);
  EXPECT_EQ(events[4].kind, HarnessEvent::kText);
  // Text runs to the end of its line, inner spaces and multi-byte characters included.
  EXPECT_EQ(events[4].text, "abc \xC3\xA9 d");
  // A key may be written as a code or as a character: "a" becomes the upper-case code 65, and the
  // 2 after it is the modifier mask.
  EXPECT_EQ(events[5].value, 65);
  EXPECT_EQ(events[5].modifiers, 2);
  EXPECT_EQ(events[6].kind, HarnessEvent::kRightDown);
  EXPECT_EQ(events[7].kind, HarnessEvent::kRightUp);  // one frame's lines keep their order
  EXPECT_EQ(events[8].value, -1);
  EXPECT_EQ(events[9].kind, HarnessEvent::kFocus);
  EXPECT_EQ(events[10].kind, HarnessEvent::kClose);
  EXPECT_EQ(events[11].value, 5);
  EXPECT_EQ(events[12].text, "/tmp/x y.png");
}

TEST(EngineHarness, ReportsTheFirstBadLine) {
  struct Case {
    const char* text;
    const char* where;
  };
  // Together these fix the ranges: key codes 0 and 256 are refused, as are quit codes -1 and 256.
  // Comments and blank lines count towards the reported line number, hence 3 for the lone "text",
  // and a good line before a bad one does not save the script.
  const Case cases[] = {
      {"x down 1 2\n", "e.txt:1:"},        {"1 jump 1 2\n", "e.txt:1:"},
      {"1 down 1\n", "e.txt:1:"},          {"1 down 1 2 3\n", "e.txt:1:"},
      {"1 move 1 two\n", "e.txt:1:"},      {"1 key 0\n", "e.txt:1:"},
      {"1 key 256\n", "e.txt:1:"},         {"\n# c\n1 text\n", "e.txt:3:"},
      {"1 close\n-2 close\n", "e.txt:2:"}, {"5\n", "e.txt:1:"},
      {"1 quit 256\n", "e.txt:1:"},        {"1 quit 0\n2 quit -1\n", "e.txt:2:"},
  };
  for (const Case& c : cases) {
    std::vector<HarnessEvent> events;
    std::string error;
    EXPECT_FALSE(EngineHarness::ParseEvents(c.text, "e.txt", events, error)) << c.text;
    // Searching backwards from position 0 can match only there, so this tests that the message
    // starts with the place.
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " gave " << error;
  }
}

TEST(EngineHarness, ExtremeNumbersAreClampedWhenRead) {
  std::vector<HarnessEvent> events;
  std::string error;
  ASSERT_TRUE(EngineHarness::ParseEvents("1 move 2147483647 -2147483648\n2 wheel 2147483647\n3 quit 255\n",
                                         "e.txt", events, error))
      << error;
  ASSERT_EQ(events.size(), 3u);
  // Positions are cut to a million either way and wheel steps to 1000, whereas a quit code beyond
  // 255 is an error and is not clamped.
  EXPECT_EQ(events[0].x, 1000000);
  EXPECT_EQ(events[0].y, -1000000);
  EXPECT_EQ(events[1].value, 1000);
  EXPECT_EQ(events[2].value, 255);
  // A pointer jump from one end to the other still gives a motion that fits its fields.
  std::vector<SDL_Event> sdl;
  // Clears the position left by earlier events, so the motion measured below depends on these two
  // alone.
  EngineSdlEvents::ResetPointer();
  EngineSdlEvents::MakeSdlEvents(events[0], 1, nullptr, sdl);
  HarnessEvent back = events[0];
  back.x = -back.x;
  EngineSdlEvents::MakeSdlEvents(back, 1, nullptr, sdl);
  ASSERT_EQ(sdl.size(), 2u);
  // From 1000000 to -1000000 is -2000000, which fits 32 bits; the difference of the unclamped
  // extremes would not.
  EXPECT_EQ(sdl[1].motion.xrel, -2000000);
}

TEST(EngineHarness, ALongTextIsSplitInOnePassAndKeepsEveryCharacter) {
  // Quadratic in the characters before; a text this long took minutes.
  std::string text;
  // An SDL text event holds only a short, fixed buffer, so this must become many events. A
  // two-byte character at every seventh place makes 8 bytes per 7 characters, which mixes
  // character lengths across the splits.
  for (int i = 0; i < 200000; ++i) text += (i % 7 == 0) ? "\xC3\xA9" : "a";
  HarnessEvent typed;
  typed.kind = HarnessEvent::kText;
  typed.text = text;
  std::vector<SDL_Event> sdl;
  EngineSdlEvents::MakeSdlEvents(typed, 1, nullptr, sdl);
  std::string joined;
  for (const SDL_Event& e : sdl) {
    ASSERT_EQ(e.type, SDL_TEXTINPUT);
    joined += e.text.text;
  }
  EXPECT_EQ(joined, text);
}

TEST(EngineHarness, KeyCodesFollowTheEngineTable) {
  struct Case {
    SDL_Keycode sdl;
    int code;
  };
  // Left and right Shift share 135, and both Enter keys share 13. Code 0 means that the engine has
  // no code for the key, as with Home.
  const Case cases[] = {
      {SDLK_a, 'A'},      {SDLK_z, 'Z'},       {SDLK_h, 72},         {SDLK_0, '0'},      {SDLK_SPACE, ' '},
      {SDLK_MINUS, '-'},  {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},        {SDLK_RETURN, 13},  {SDLK_KP_ENTER, 13},
      {SDLK_ESCAPE, 27},  {SDLK_UP, 128},      {SDLK_DOWN, 129},     {SDLK_LEFT, 130},   {SDLK_RIGHT, 131},
      {SDLK_INSERT, 132}, {SDLK_PAGEUP, 133},  {SDLK_PAGEDOWN, 134}, {SDLK_LSHIFT, 135}, {SDLK_RSHIFT, 135},
      {SDLK_LCTRL, 136},  {SDLK_RALT, 137},    {SDLK_F1, 156},       {SDLK_F12, 167},    {SDLK_DELETE, 255},
      {SDLK_KP_7, '7'},   {SDLK_HOME, 0},      {SDLK_CAPSLOCK, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EngineSdlEvents::EngineKeyFromSdl(c.sdl), c.code) << SDL_GetKeyName(c.sdl);
    // Every code maps back to a key that gives the same code again.
    if (c.code != 0) {
      // The round trip starts from the code, since a shared code cannot tell which key it came
      // from: right Shift gives 135, which may come back as left Shift.
      EXPECT_EQ(EngineSdlEvents::EngineKeyFromSdl(EngineSdlEvents::SdlKeyFromEngine(c.code)), c.code);
    }
  }
  EXPECT_EQ(EngineSdlEvents::EngineModifiers(KMOD_LSHIFT | KMOD_RCTRL, SDLK_a), kModShift | kModCtrl);
  // The extended bit comes from the key itself, here Delete, and not from the modifier state.
  EXPECT_EQ(EngineSdlEvents::EngineModifiers(KMOD_LALT, SDLK_DELETE), kModAlt | kModExtended);
}

// Return, keypad Enter and Backspace also type their characters, held keys included; Ctrl
// or Alt keep them keys only, and Alt+Enter is the full-screen toggle alone.
TEST(EngineHarness, TypingKeysAlsoGiveCharacters) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    Uint8 repeat;
    std::vector<std::pair<int, int>> records;  // type, value
  };
  const int wantFull = TPlatform::IsFullScreen() ? 0 : 1;  // the toggle asks for the other state
  // A letter gives no character record here, because SDL reports typed text in separate text input
  // events.
  const Case cases[] = {
      {SDLK_RETURN, 0, 0, {{kEventKeyDown, 13}, {kEventChar, 13}}},
      {SDLK_KP_ENTER, KMOD_LSHIFT, 0, {{kEventKeyDown, 13}, {kEventChar, 13}}},
      {SDLK_BACKSPACE, 0, 1, {{kEventKeyDown, 8}, {kEventChar, 8}}},
      {SDLK_BACKSPACE, KMOD_RCTRL, 0, {{kEventKeyDown, 8}}},
      {SDLK_BACKSPACE, KMOD_LALT, 0, {{kEventKeyDown, 8}}},
      {SDLK_RETURN, KMOD_LALT, 0, {{kEventFullScreen, wantFull}}},
      {SDLK_a, 0, 0, {{kEventKeyDown, 'A'}}},
      {SDLK_TAB, 0, 0, {{kEventKeyDown, 9}}},
  };
  for (const Case& c : cases) {
    SDL_Event e;
    // Clears the whole event, so fields not set below read as zero.
    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = c.repeat;
    e.key.keysym.sym = c.key;
    e.key.keysym.mod = c.mod;
    std::vector<EngineEvent> out;
    EngineSdlEvents::Translate(e, out);
    std::vector<std::pair<int, int>> got;
    for (const EngineEvent& r : out) got.emplace_back(r.type, r.value);
    // Comparing whole lists also checks the order, key-down before character, and that nothing
    // extra was produced.
    EXPECT_EQ(got, c.records) << SDL_GetKeyName(c.key) << " mod " << c.mod;
    // Releasing gives the key-up only.
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    // Emptied so that the key-down records are not checked as results of the release.
    out.clear();
    EngineSdlEvents::Translate(e, out);
    for (const EngineEvent& r : out) EXPECT_EQ(r.type, kEventKeyUp) << SDL_GetKeyName(c.key);
  }
}

}  // namespace
