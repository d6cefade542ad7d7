// Hostile particle scripts, each loaded as the game loads an effect: compiled chunks, the
// old library names, loops of the C library's table and string functions, comparisons of
// long strings, and effects that spawn effects without end. Every one is stopped with its
// message and leaves an effect within the limits; ctest gives each case a short timeout,
// so a script that is not stopped fails on it instead of running for minutes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <lua.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/vpCGame.h"
#include "core/vpNGlobals.h"
#include "effects/TFxSprite.h"
#include "effects/TFxSpriteAnimTask.h"
#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/ServiceFixture.h"

namespace {

struct PlayClock : vpCGame {
  int64_t now = 0;
  int64_t GetPlayTime() override { return now; }
};

const char* const kPage = "texture = 'particles/particlePage.png', cell = {0, 64, 32, 32}";

// A script compiled to Lua's byte code, as a patched chunk would come.
std::string Compiled(const std::string& source) {
  lua_State* L = luaL_newstate();
  std::string bytes;
  if (luaL_loadstring(L, source.c_str()) == 0)
    lua_dump(
        L,
        [](lua_State*, const void* p, size_t size, void* out) {
          static_cast<std::string*>(out)->append(static_cast<const char*>(p), size);
          return 0;
        },
        &bytes);
  lua_close(L);
  return bytes;
}

void Walk(TFxSprite& fx, const std::function<void(TFxSprite&)>& visit) {
  visit(fx);
  for (const auto& child : fx.GetChildren())
    if (auto spawned = std::dynamic_pointer_cast<TFxSprite>(child)) Walk(*spawned, visit);
}

struct Case {
  const char* name;
  std::string script;  // "fx/<name>.lua"
  std::vector<std::string> messages;
  // The effect the game got is empty: the script was stopped.
  bool stopped = true;
  // What else must hold of the tree the effect started.
  std::function<void(TFxSprite& fx, const LogCapture& log)> check = nullptr;
};

// Cases are shown (and named by ctest) by their name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string Loop(const std::string& setUp, const std::string& body) {
  return setUp + "\nwhile true do " + body + " end";
}

int Count(const LogCapture& log, const std::string& text) {
  int n = 0;
  for (const std::string& line : log.lines)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

std::vector<Case> Cases() {
  const std::string emitter = std::string("Emitter{ ") + kPage + ", rate = 10, at = {0, 0} }";
  const std::string tooLong = ": the script ran too long";
  std::vector<Case> cases = {
      {"bytecode", Compiled(emitter), {"fx/bytecode.lua: a compiled Lua chunk is refused"}},
      {"gfind", "for w in string.gfind('a b', '%a+') do end", {"fx/gfind.lua:1:", "'gfind'"}},
      {"foreach", "table.foreach({1}, print)", {"fx/foreach.lua:1:", "'foreach'"}},
      {"foreachi", "table.foreachi({1}, print)", {"'foreachi'"}},
      {"getn", "local n = table.getn({1})", {"'getn'"}},
      {"setn", "table.setn({}, 3)", {"'setn'"}},
      {"mod", "local m = math.mod(7, 3)", {"'mod'"}},
      {"insertFarBack",
       "table.insert({}, -2147483000, 1)",
       {"fx/insertFarBack.lua:1:", "position out of bounds"}},
      {"insertFarOn", "table.insert({1, 2}, 2147483000, 1)", {"position out of bounds"}},
      {"sortLoop",
       Loop("local t = {} for i = 1, 5000 do t[i] = -i end", "table.sort(t)"),
       {"fx/sortLoop.lua:2" + tooLong}},
      {"insertFrontLoop",
       Loop("local t = {}", "table.insert(t, 1, 0)"),
       {"fx/insertFrontLoop.lua:2" + tooLong}},
      {"removeFrontLoop",
       Loop("local t = {} for i = 1, 60000 do t[i] = i end", "table.remove(t, 1) t[#t + 1] = 0"),
       {"fx/removeFrontLoop.lua:2" + tooLong}},
      {"maxnLoop", Loop("local t = {} for i = 1, 60000 do t[i] = i end", "table.maxn(t)"), {tooLong}},
      {"repLoop", Loop("", "local s = string.rep('x', 200000)"), {"fx/repLoop.lua:2" + tooLong}},
      {"concatLoop",
       Loop("local t = {} for i = 1, 8 do t[i] = string.rep('y', 100000) end", "local s = table.concat(t)"),
       {"fx/concatLoop.lua:2" + tooLong}},
      // No C function of the library at all: the clock stops it.
      {"longComparisons",
       Loop("local a, b = string.rep('a', 500000), string.rep('a', 499999) .. 'b'", "local x = a < b"),
       {"fx/longComparisons.lua:2" + tooLong}},
      {"tostringLoop",
       Loop("", "local s = tostring(12345.678) .. tostring({}) .. tostring(true)"),
       {tooLong}},
      {"memoryWithLine",
       Loop("local t, s = {}, 'x'", "s = s .. s t[#t + 1] = s"),
       {"fx/memoryWithLine.lua:2: the script used more than"}},
      // An effect that spawns itself in a loop: 64 effects at most, one message for the
      // refused spawns, and the tree's one budget stops the whole of it.
      {"fanOut",
       "for i = 1, 25000 do CreateFx{ spec = 'fanOut.lua' } end",
       {"CreateFx refused", "fx/fanOut.lua:1" + tooLong},
       true,
       [](TFxSprite& fx, const LogCapture& log) {
         int effects = 0;
         Walk(fx, [&](TFxSprite&) { ++effects; });
         EXPECT_LE(effects, 1 + TFxSprite::kMaxSpawnedPerLoad);
         EXPECT_EQ(Count(log, "CreateFx refused"), 1) << "said once for the whole load";
       }},
      // Each effect of the tree asks for the most particles there may be.
      {"fanOutParticles",
       std::string("Emitter{ ") + kPage +
           ", burst = 100000, max = 100000, rate = 100000, life = 100, at = {0, 0} }\n"
           "for i = 1, 3 do CreateFx{ spec = 'fanOutParticles.lua' } end",
       {"CreateFx refused"},
       false,
       [](TFxSprite& fx, const LogCapture&) {
         size_t particles = 0;
         int effects = 0;
         Walk(fx, [&](TFxSprite& one) {
           ++effects;
           particles += one.GetParticleSystem().GetParticleCount();
         });
         EXPECT_GT(effects, 4);
         EXPECT_LE(particles, size_t(TLuaParticleSystem::kMaxParticles)) << "one budget for the tree";
         EXPECT_GT(particles, size_t(TLuaParticleSystem::kMaxParticles / 2));
       }},
      // Each effect of the tree keeps a megabyte: the tree has one memory cap.
      {"fanOutMemory",
       "kept = string.rep('m', 900000)\nCreateFx{ spec = 'fanOutMemory.lua' } CreateFx{ spec = "
       "'fanOutMemory.lua' }",
       {"fx/fanOutMemory.lua:1: the script used more than"},
       false,
       [](TFxSprite& fx, const LogCapture&) {
         size_t memory = 0;
         int effects = 0;
         Walk(fx, [&](TFxSprite& one) {
           ++effects;
           memory += one.GetParticleSystem().GetScript().GetMemoryUse();
         });
         EXPECT_LE(memory, TScript::kDefaultMemoryCap + size_t(effects) * 64 * 1024);
       }},
      // One spawned effect that runs away stops with its own line.
      {"childRunsAway", "CreateFx{ spec = 'loop.lua' }\n" + emitter, {"fx/loop.lua:1" + tooLong}, false},
  };
  return cases;
}

class HostileParticleScript : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    vpNGlobals::game = &m_clock;
    std::filesystem::copy(std::filesystem::path(PELMORA_ASSET_DIR) / "particles",
                          m_assets.path / "particles");
    Write("fx/loop.lua", "while true do end");
    TFile::SetAssetRoot(m_assets.path);
  }
  void TearDown() override {
    TPlatform::ClearTasks();
    vpNGlobals::game = nullptr;
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((m_assets.path / name).parent_path());
    std::ofstream(m_assets.path / name, std::ios::binary) << bytes;
  }

  PlayClock m_clock;
  TestFolder m_assets{"hostile-fx"};
};

}  // namespace

TEST_P(HostileParticleScript, IsStoppedWithItsMessage) {
  const Case& c = GetParam();
  const std::string name = std::string("fx/") + c.name + ".lua";
  Write(name, c.script);
  LogCapture log;
  std::shared_ptr<TFxSprite> fx = TFxSprite::Create(0, name.c_str(), nullptr, TVec2());
  ASSERT_NE(fx, nullptr);
  for (const std::string& message : c.messages) EXPECT_TRUE(log.Has(message)) << message << "\n" << log.All();
  if (c.stopped) {
    EXPECT_TRUE(log.Has("particles: " + name)) << log.All();
    EXPECT_TRUE(log.Has("the effect is empty")) << log.All();
    EXPECT_FALSE(fx->GetParticleSystem().IsLoaded());
    EXPECT_EQ(fx->GetParticleSystem().GetEmitterCount(), 0u);
  }
  // The effect plays on for a while, drawn each update, and keeps within its limits.
  for (int update = 1; update <= 5; ++update) {
    fx->Draw(TDrawState());
    m_clock.now = update * 48;
    if (vpNGlobals::fxSpriteAnimTask) vpNGlobals::fxSpriteAnimTask->Run();
  }
  if (c.check) c.check(*fx, log);
  EXPECT_LE(fx->GetParticleSystem().GetBudgetParticleCount(), TLuaParticleSystem::kMaxParticles);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileParticleScript, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.name);
                         });
