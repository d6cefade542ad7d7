// The engine's particle system on a fixed clock: an emitter's particle count over time,
// scripts that fail, run away or reach for what the sandbox leaves out, the particle
// functions a host registers, and the batch that draws the particles.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TLuaParticleSystem.h"
#include "engine/TParticleFunction.h"
#include "engine/TRenderer.h"

namespace {

// A cell of 64 by 64 pixels makes an unscaled particle 64 pixels wide. The drawing tests rest on
// that size when they pick the centres, corners and seams they read back.
const char* const kPage = "texture = 'particles/particlePage.png', cell = {0, 0, 64, 64}";

std::string Emitter(const std::string& fields) {
  return std::string("Emitter{ ") + kPage + ", " + fields + " }";
}

// A point the test moves, as the effect sprite moves its emitter.
struct FixedPoint : TParticleFunction {
  float x = 0.0f, y = 0.0f;
  // This must equal the number of values Evaluate pushes, here x and then y.
  int OutputCount() const override { return 2; }
  bool Evaluate(TParticleEvalStack& stack) override {
    stack.Push(x);
    stack.Push(y);
    return true;
  }
};

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The emitters name their texture relative to this root, so it has to be set before a script is
  // loaded.
  void SetUp() override { TFile::SetAssetRoot(PELMORA_ASSET_DIR); }
  // Advances in the effect task's 12 ms steps up to the time.
  void RunTo(TLuaParticleSystem& fx, int until) {
    // Whole steps only: RunTo(fx, 1000) stops at 996, since the next step would pass the target.
    // m_now carries over between calls, so the times given are counted from the start of the test
    // and not from the last call.
    while (m_now + 12 <= until) {
      fx.Update(12);
      m_now += 12;
    }
  }
  int m_now = 0;
};

}  // namespace

TEST_F(ParticleSystemTest, AnEmittersParticleCountFollowsItsBurstRateLifeAndDuration) {
  TLuaParticleSystem fx;
  ASSERT_TRUE(fx.LoadSource("particles/count.lua",
                            Emitter("burst = 10, rate = 100, duration = 1, life = 0.5, at = {0, 0}")));
  EXPECT_EQ(fx.GetParticleCount(), 0u);
  struct Row {
    int ms;
    int count;
    bool done;
  };
  // The burst lives to about 0.5 s; the rate adds 100 a second for 1 s, each living 0.5 s.
  const Row rows[] = {{12, 11, false},  {120, 22, false},  {480, 58, false}, {600, 50, false},
                      {996, 50, false}, {1200, 30, false}, {1500, 0, false}, {1512, 0, true}};
  for (const Row& row : rows) {
    RunTo(fx, row.ms);
    EXPECT_NEAR(double(fx.GetParticleCount()), row.count, 1.0) << "at " << row.ms << " ms";
    EXPECT_EQ(fx.IsDone(), row.done) << "at " << row.ms << " ms";
  }
}

TEST_F(ParticleSystemTest, AnEmitterWithoutDurationNeverFinishesAndTheCapHolds) {
  TLuaParticleSystem fx;
  ASSERT_TRUE(
      fx.LoadSource("particles/forever.lua", Emitter("rate = 1000, life = 100, max = 250, at = {5, 5}")));
  // Three seconds at 1000 a second would make 3000 particles, and with a life of 100 s none has
  // died, so the exact 250 comes from "max" alone.
  RunTo(fx, 3000);
  EXPECT_EQ(fx.GetParticleCount(), 250u);
  EXPECT_FALSE(fx.IsDone());
}

TEST_F(ParticleSystemTest, ScriptsThatFailOrRunAwayGiveAMessageNamingThemAndAnEmptyEffect) {
  struct Case {
    const char* what;
    std::string source;
    const char* message;
  };
  // A valid emitter placed ahead of the failing statement shows that what a script made before its
  // error is thrown away too.
  const std::string good = Emitter("rate = 50, at = {0, 0}");
  // Each message is a part of the expected log text. The pcall cases matter because a limit raised
  // as an ordinary Lua error would be caught by the script, which would then run on. 0/0 is NaN,
  // which is neither below nor above a bound, so the range check has to refuse it as well. The
  // loop to 65 is one emitter past the limit.
  const Case cases[] = {
      {"syntax error", "Emitter{", "particles/bad.lua:1:"},
      {"runtime error", good + "\nerror('the fire is out')", "the fire is out"},
      {"runaway loop", good + "\nwhile true do end", "ran too long"},
      {"runaway loop behind pcall", "while true do pcall(function() while true do end end) end",
       "ran too long"},
      {"runaway recursion of pcall", "local function f() pcall(f) f() end f()", "particles/bad.lua"},
      {"memory hog", "local t, s = {}, 'x' while true do s = s .. s t[#t + 1] = s end", "KB of memory"},
      {"string.rep hog", "local s = string.rep('abc', 1e9)", "too long"},
      {"field of the wrong kind", Emitter("rate = 'fast'"), "\"rate\" must be a number"},
      {"misspelt field", Emitter("rat = 3"), "unknown field \"rat\""},
      {"value out of range", Emitter("life = 0"), "\"life\" must lie between"},
      {"not a number", Emitter("life = 0/0"), "\"life\" must lie between"},
      {"missing texture", "Emitter{ rate = 1 }", "\"texture\" must name a picture"},
      {"cell outside the picture",
       "Emitter{ texture = 'particles/particlePage.png', cell = {250, 0, 64, 64} }",
       "\"cell\" must lie inside"},
      {"a name where a particle function belongs", Emitter("at = 'dLocus'"),
       "\"at\" must be a particle function"},
      {"too many emitters", "for i = 1, 65 do " + good + " end", "at most 64 emitters"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so a message left by an earlier one cannot satisfy the
    // checks.
    LogCapture log;
    TLuaParticleSystem fx;
    EXPECT_FALSE(fx.LoadSource("particles/bad.lua", c.source)) << c.what;
    EXPECT_TRUE(log.Has("particles/bad.lua")) << c.what << "\n" << log.All();
    EXPECT_TRUE(log.Has(c.message)) << c.what << "\n" << log.All();
    EXPECT_TRUE(log.Has("the effect is empty")) << c.what;
    EXPECT_EQ(fx.GetEmitterCount(), 0u) << c.what;
    // 600 ms is enough for the valid emitter's 50 a second to make about 30 particles, had it
    // survived the failure.
    for (int i = 0; i < 50; ++i) fx.Update(12);
    EXPECT_EQ(fx.GetParticleCount(), 0u) << c.what;
    EXPECT_FALSE(fx.IsDone()) << c.what << ": an effect that never loaded never finishes";
  }
}

TEST_F(ParticleSystemTest, TheSandboxLeavesOutFilesProgramsLoadingAndTheRawLibraries) {
  // The process id in the name keeps test runs that share the temporary folder apart.
  const std::filesystem::path marker =
      std::filesystem::temp_directory_path() / ("pelmora-sandbox-" + std::to_string(getpid()));
  // A file left by an earlier run would make the check after the loop fail.
  std::filesystem::remove(marker);
  const std::string path = marker.string();
  // Each call is a script of its own, so the failure of one cannot hide that another got through.
  // The getmetatable line tries to reach string.dump by way of the strings' metatable, and
  // ('x'):find tries a string function through method syntax.
  const std::string forbidden[] = {
      "os.execute('touch " + path + "')",
      "io.open('" + path + "', 'w'):write('x')",
      "require('os')",
      "loadstring('return 1')()",
      "load(function() return nil end)",
      "dofile('" + path + "')",
      "loadfile('" + path + "')",
      "package.loadlib('" + path + "', 'f')",
      "getmetatable('').__index.dump(print)",
      "string.dump(print)",
      "rawset({}, 'a', 1)",
      "setfenv(1, {})",
      "getfenv(1)",
      "debug.getinfo(1)",
      "collectgarbage('stop')",
      "coroutine.create(print)",
      "_G.print('x')",
      "('x'):find('x')",
      "string.gsub('aaa', 'a', 'b')",
  };
  for (const std::string& call : forbidden) {
    LogCapture log;
    TLuaParticleSystem fx;
    // The script has to end in an error: a function replaced by one that quietly does nothing
    // would let it load and fail here.
    EXPECT_FALSE(fx.LoadSource("particles/reach.lua", call)) << call;
    EXPECT_TRUE(log.Has("particles/reach.lua")) << call;
  }
  EXPECT_FALSE(std::filesystem::exists(marker)) << "a forbidden call touched the disk";

  // What stays works, and print goes to the log.
  LogCapture log;
  TLuaParticleSystem fx;
  EXPECT_TRUE(fx.LoadSource("particles/safe.lua",
                            "local t = {} for i, v in ipairs({3, 1, 2}) do t[#t + 1] = v end table.sort(t)\n"
                            "assert(t[1] == 1 and math.floor(2.5) == 2 and select('#', 1, 2) == 2)\n"
                            "assert(string.format('%d-%s', 3, 'x') == '3-x' and ('ab'):upper() == 'AB')\n"
                            "assert(pcall(error, 'caught') == false and tonumber('12') == 12)\n"
                            "for k in pairs({a = 1}) do print('key', k, 1.5, true, nil) end"))
      << log.All();
  // Values are joined by tabs and written as Lua's own print writes them, nil and booleans
  // included.
  EXPECT_TRUE(log.Has("particles/safe.lua: print: key\ta\t1.5\ttrue\tnil")) << log.All();
}

TEST_F(ParticleSystemTest, PrintWritesAFewShortLinesARunWithControlCharactersEscaped) {
  LogCapture log;
  TLuaParticleSystem fx;
  // The doubled backslashes leave the escapes to Lua, so the printed string holds a real line
  // feed, carriage return and escape character. Written out raw, the first would start a second
  // log line that looks like another script's.
  EXPECT_TRUE(fx.LoadSource("particles/talk.lua",
                            "print('one\\nparticles/fire.lua: forged\\r\\27[2J', 2)\n"
                            "for i = 1, 1000 do print(string.rep('x', 500)) end"))
      << log.All();
  ASSERT_FALSE(log.lines.empty());
  // The control characters arrive as visible text, while the tab between print's two arguments
  // stays a real tab.
  EXPECT_EQ(log.lines[0], "particles/talk.lua: print: one\\nparticles/fire.lua: forged\\r\\x1b[2J\t2");
  int printed = 0, dropped = 0;
  for (const std::string& line : log.lines) {
    EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
    // Tested first so that the notice about dropped lines is not counted as a printed one.
    if (line.find("further lines dropped") != std::string::npos) {
      ++dropped;
    } else if (line.find(": print: ") != std::string::npos) {
      ++printed;
      // The 3 is for the "..." that marks a line cut at the limit.
      EXPECT_LE(line.size(),
                std::string("particles/talk.lua: print: ").size() + TScript::kPrintLineBytes + 3);
    }
  }
  // The script calls print 1001 times, so the limit is reached and one notice stands for the rest.
  EXPECT_EQ(printed, TScript::kPrintLinesPerRun);
  EXPECT_EQ(dropped, 1);
  EXPECT_TRUE(log.Has("print: " + std::string(TScript::kPrintLineBytes, 'x') + "...")) << "cut";

  // A new run may print again.
  log.lines.clear();
  EXPECT_TRUE(fx.LoadSource("particles/talk.lua", "print('again')"));
  EXPECT_TRUE(log.Has("particles/talk.lua: print: again"));
}

TEST_F(ParticleSystemTest, ResetMakesTheEnvironmentAnewAndDropsTheRegisteredFunctions) {
  // Declared before the particle system, which is given its address, so it is destroyed after it.
  FixedPoint point;
  point.x = 30.0f;
  point.y = 40.0f;
  TLuaParticleSystem fx;
  // Registered before the load, because the script reads dSpot as a global variable while it runs.
  fx.RegisterFunction("dSpot", &point);
  ASSERT_TRUE(
      fx.LoadSource("particles/a.lua", "left = 1\n" + Emitter("burst = 1, duration = 0, at = dSpot")));
  fx.Update(12);
  EXPECT_EQ(fx.GetParticleCount(), 1u);

  // The first script left a global and an emitter behind. The second one asserts from inside Lua
  // that both the global and the registered function are gone, so a leftover makes its load fail.
  fx.Reset();
  EXPECT_EQ(fx.GetEmitterCount(), 0u);
  EXPECT_EQ(fx.GetParticleCount(), 0u);
  LogCapture log;
  EXPECT_TRUE(fx.LoadSource("particles/b.lua", "assert(left == nil and dSpot == nil)\n" +
                                                   Emitter("burst = 1, duration = 0, life = 1")))
      << log.All();
  fx.Update(12);
  EXPECT_EQ(fx.GetParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, ScriptsAreReadFromTheAssetTreeOnly) {
  LogCapture log;
  TLuaParticleSystem fx;
  // The "user:" prefix is refused for what it is. A missing file inside the tree gets a different
  // message below.
  EXPECT_FALSE(fx.Load("user:particles/mine.lua"));
  EXPECT_TRUE(log.Has("not a file of the asset tree"));
  EXPECT_FALSE(fx.Load("particles/none-such.lua"));
  EXPECT_TRUE(log.Has("cannot read the script \"particles/none-such.lua\""));
  EXPECT_TRUE(fx.Load("particles/fire.lua")) << log.All();
  EXPECT_GT(fx.GetEmitterCount(), 0u);
}

class ParticleDrawingTest : public ParticleSystemTest {
 protected:
  void SetUp() override {
    // The base class sets the asset root, without which the emitters' texture would not be found.
    ParticleSystemTest::SetUp();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // 128 by 64 holds two unscaled particles side by side.
    ASSERT_TRUE(TRenderer::Create(nullptr, true, 128, 64));
  }
  void TearDown() override {
    // The renderer goes before SDL_Quit, which shuts down the video system it draws with.
    TRenderer::Destroy();
    SDL_Quit();
  }
  static uint32_t Pixel(int x, int y) {
    uint32_t pixel = 0;
    SDL_Rect rect{x, y, 1, 1};
    SDL_RenderReadPixels(TRenderer::Get()->GetSDLRenderer(), &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel;
  }
  static int Red(uint32_t p) { return int(p >> 16 & 0xff); }
  static int Green(uint32_t p) { return int(p >> 8 & 0xff); }
};

TEST_F(ParticleDrawingTest, AParticleIsARoundAdditiveGlowTintedByItsColourAndMovedByTheOffset) {
  TLuaParticleSystem fx;
  ASSERT_TRUE(fx.LoadSource("particles/dot.lua", Emitter("burst = 1, duration = 0, life = 10, at = {32, 32}, "
                                                         "colour = {1, 0.5, 0}")));
  fx.Update(12);
  TRenderer* renderer = TRenderer::Get();
  renderer->BeginDraw();
  // Blue of 0.2 is 51 of 255, the 0x33 the centre is compared with below. The particle's colour
  // has no blue, so additive drawing must leave that value in place.
  renderer->Clear(0.0f, 0.0f, 0.2f);
  fx.Draw(TVec3());
  fx.Draw(TVec3(64.0f, 0.0f, 1.0f));
  renderer->End2d();
  EXPECT_EQ(renderer->GetDrawCount(), 2) << "one batch a draw";
  for (int x : {32, 96}) {
    const uint32_t centre = Pixel(x, 32);
    EXPECT_GT(Red(centre), 200) << x;
    EXPECT_NEAR(Green(centre), Red(centre) / 2, 20) << x;
    EXPECT_GE(int(centre & 0xff), 0x33 - 2) << "added to the blue behind it";
    // The picture fades out before its edges: the corners of its square stay as they were.
    const uint32_t corner = Pixel(x - 31, 1);
    EXPECT_LT(Red(corner), 8) << x;
  }
  // x = 64 is the seam where the two squares meet, so both glows have faded there.
  EXPECT_LT(Red(Pixel(64, 32)), Red(Pixel(32, 32)) / 2) << "two glows, not one wide square";
}

TEST_F(ParticleDrawingTest, ParticlesOverTheScreensEdgeAreCutToItAndHugeOnesCostNoMoreThanTheScreen) {
  TRenderer* renderer = TRenderer::Get();
  TLuaParticleSystem edge;
  ASSERT_TRUE(edge.LoadSource("particles/edge.lua",
                              Emitter("burst = 1, duration = 0, life = 10, at = {0, 32}, rotation = 30")));
  // The centre lies on the left edge, so the square reaches from -32 to 32 and half of it falls
  // off the screen.
  edge.Update(12);
  renderer->BeginDraw();
  edge.Draw(TVec3());
  EXPECT_GT(Red(Pixel(0, 32)), 150) << "the half on the screen is drawn";
  EXPECT_LT(Red(Pixel(30, 2)), 8) << "turned, still round";

  // Twenty particles 25600 pixels wide, each adding a little light: the whole screen is lit
  // by them, and drawing them costs the screen's pixels, not theirs (this test would take
  // minutes otherwise).
  TLuaParticleSystem huge;
  ASSERT_TRUE(
      huge.LoadSource("particles/huge.lua", Emitter("burst = 20, duration = 0, life = 10, at = {96, 32}, "
                                                    "scale = 400, alpha = 0.01, spin = 10")));
  huge.Update(12);
  renderer->BeginDraw();
  huge.Draw(TVec3());
  // A 64 pixel cell at scale 400 is 25600 pixels wide, so the whole screen lies near the glow's
  // centre. Twenty particles at alpha 0.01 add at most 20 x 0.01 x 255 = 51 of red, hence the low
  // threshold.
  for (int x : {0, 64, 127}) EXPECT_GT(Red(Pixel(x, 63)), 10) << x;
}
