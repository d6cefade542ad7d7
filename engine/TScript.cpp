#include "engine/TScript.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <lua.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineLog.h"

// Lua 5.1 raises errors with longjmp, which must never cross a C++ frame that owns
// something. So the functions Lua calls back (hook, natives, the sandbox's replacements)
// hold no C++ objects while they call into Lua, and a native's own work runs in RunNative,
// whose objects are gone before the error is raised.

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kHookInterval = 1000;
// The C functions' work in instructions: bytes of string made or read, elements moved.
constexpr double kBytesPerInstruction = 16.0;

// What is kept of Lua's libraries; everything else goes (io, os, require, load...,
// getmetatable, rawset, collectgarbage, coroutine, _G, string.dump, the pattern functions,
// which can spend unbounded time inside C, and the old names gfind, foreach, foreachi,
// getn, setn and math.mod).
const char* const kSafeGlobals[] = {"pairs",    "ipairs", "next",   "type",   "tonumber",
                                    "tostring", "select", "unpack", "pcall",  "error",
                                    "assert",   "print",  "math",   "string", "table"};
const char* const kStringFunctions[] = {"byte", "char",    "format", "len",  "lower",
                                        "rep",  "reverse", "sub",    "upper"};
const char* const kTableFunctions[] = {"concat", "insert", "maxn", "remove", "sort"};
const char* const kMathFunctions[] = {
    "abs",   "acos", "asin",  "atan",   "atan2",      "ceil", "cos",   "cosh", "deg", "exp",
    "floor", "fmod", "frexp", "huge",   "ldexp",      "log",  "log10", "max",  "min", "modf",
    "pi",    "pow",  "rad",   "random", "randomseed", "sin",  "sinh",  "sqrt", "tan", "tanh"};

bool IsListed(const char* name, const char* const* list, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (std::strcmp(name, list[i]) == 0) return true;
  return false;
}

// The run under way: a run started while another runs (from a native of the outer script)
// shares its budget, its clock and its printed lines. The clock stops while the host's
// native functions work and goes on in the runs they start.
struct RunState {
  int depth = 0;
  double instructions = 0.0;
  double budget = 0.0;
  Clock::duration spent{};
  Clock::time_point resumed{};
  bool ticking = false;
  int printed = 0;
};
RunState gRun;

void Resume() {
  if (gRun.ticking) return;
  gRun.resumed = Clock::now();
  gRun.ticking = true;
}

void Pause() {
  if (!gRun.ticking) return;
  gRun.spent += Clock::now() - gRun.resumed;
  gRun.ticking = false;
}

bool OverTime() {
  Clock::duration spent = gRun.spent;
  if (gRun.ticking) spent += Clock::now() - gRun.resumed;
  return spent > std::chrono::milliseconds(TScript::kRunTimeLimitMs);
}

}  // namespace

TScript::TScript(const EngineString& name) : m_name(name), m_pool(std::make_shared<MemoryPool>()) { Open(); }

TScript::~TScript() { Close(); }

TScript* TScript::FromState(lua_State* L) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  return static_cast<TScript*>(ud);
}

void* TScript::Allocate(void* ud, void* block, size_t oldSize, size_t newSize) {
  TScript* self = static_cast<TScript*>(ud);
  if (newSize == 0) {
    std::free(block);
    self->m_memoryUse -= oldSize;
    self->m_pool->use -= oldSize;
    return nullptr;
  }
  if (newSize > oldSize && self->m_enforceCap &&
      self->m_pool->use + (newSize - oldSize) > self->m_pool->cap) {
    // Nothing has moved yet, so the stack can be read for the line.
    if (self->m_state) self->StopAt(self->m_state, kStoppedMemory);
    return nullptr;  // Lua raises its memory error
  }
  void* grown = std::realloc(block, newSize);
  if (!grown) return nullptr;
  self->m_memoryUse = self->m_memoryUse - oldSize + newSize;
  self->m_pool->use = self->m_pool->use - oldSize + newSize;
  return grown;
}

void TScript::StopAt(lua_State* L, Stop why) {
  if (m_stop == kRunning) m_stop = why;
  if (!m_stopWhere.empty()) return;
  lua_Debug ar;
  for (int level = 0; lua_getstack(L, level, &ar) != 0; ++level) {
    if (lua_getinfo(L, "l", &ar) != 0 && ar.currentline > 0) {
      m_stopWhere = m_name.ToStd() + ":" + std::to_string(ar.currentline);
      return;
    }
  }
}

void TScript::CountHook(lua_State* L, lua_Debug*) {
  TScript* self = FromState(L);
  if (self->m_stop == kRunning) {
    if (gRun.depth == 0) return;
    gRun.instructions += kHookInterval;
    if (gRun.instructions <= gRun.budget && !OverTime()) return;
    self->StopAt(L, kStoppedTime);
  }
  luaL_error(L, "stopped");
}

void TScript::Charge(lua_State* L, double cost) {
  if (gRun.depth == 0) return;
  gRun.instructions += cost;
  if (gRun.instructions <= gRun.budget) return;
  FromState(L)->StopAt(L, kStoppedTime);
  luaL_error(L, "stopped");
}

void TScript::KeepOnly(const char* library, const char* const* kept, size_t count) {
  lua_State* L = m_state;
  lua_getglobal(L, library);
  std::vector<std::string> unsafe;
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    lua_pop(L, 1);
    if (lua_type(L, -1) != LUA_TSTRING || !IsListed(lua_tostring(L, -1), kept, count))
      unsafe.emplace_back(lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "");
  }
  for (const std::string& name : unsafe) {
    lua_pushnil(L);
    lua_setfield(L, -2, name.c_str());
  }
  lua_pop(L, 1);
}

void TScript::Open() {
  m_memoryUse = 0;
  m_enforceCap = false;
  m_stop = kRunning;
  m_state = lua_newstate(&TScript::Allocate, this);
  if (!m_state) {
    EngineLog::Writef("script %s: Lua does not start", m_name.c_str());
    return;
  }
  lua_State* L = m_state;
  const lua_CFunction libraries[] = {luaopen_base, luaopen_math, luaopen_string, luaopen_table};
  for (lua_CFunction open : libraries) {
    lua_pushcfunction(L, open);
    lua_call(L, 0, 0);
  }

  // Only what the lists name stays. The string table is also every string's metatable
  // index, so it is trimmed in place.
  std::vector<std::string> unsafe;
  lua_pushnil(L);
  while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
    lua_pop(L, 1);
    if (lua_type(L, -1) != LUA_TSTRING ||
        !IsListed(lua_tostring(L, -1), kSafeGlobals, std::size(kSafeGlobals)))
      unsafe.emplace_back(lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "");
  }
  for (const std::string& name : unsafe) {
    lua_pushnil(L);
    lua_setglobal(L, name.c_str());
  }
  KeepOnly("string", kStringFunctions, std::size(kStringFunctions));
  KeepOnly("table", kTableFunctions, std::size(kTableFunctions));
  KeepOnly("math", kMathFunctions, std::size(kMathFunctions));

  // The sandbox's own versions of what could otherwise spend unbounded time inside C.
  lua_pushcfunction(L, &TScript::SandboxPcall);
  lua_setglobal(L, "pcall");
  lua_pushcfunction(L, &TScript::SandboxPrint);
  lua_setglobal(L, "print");
  lua_getglobal(L, "string");
  lua_pushcfunction(L, &TScript::SandboxRep);
  lua_setfield(L, -2, "rep");
  lua_pop(L, 1);
  lua_getglobal(L, "table");
  lua_pushcfunction(L, &TScript::SandboxInsert);
  lua_setfield(L, -2, "insert");
  lua_pushcfunction(L, &TScript::SandboxRemove);
  lua_setfield(L, -2, "remove");
  lua_pushcfunction(L, &TScript::SandboxMaxn);
  lua_setfield(L, -2, "maxn");
  for (const auto& [name, wrapper] :
       {std::pair<const char*, lua_CFunction>{"sort", &TScript::SandboxSort},
        std::pair<const char*, lua_CFunction>{"concat", &TScript::SandboxConcat}}) {
    lua_getfield(L, -1, name);  // the library's own, called once the cost is counted
    lua_pushcclosure(L, wrapper, 1);
    lua_setfield(L, -2, name);
  }
  lua_pop(L, 1);

  lua_sethook(L, &TScript::CountHook, LUA_MASKCOUNT, kHookInterval);
}

void TScript::Close() {
  if (m_state) lua_close(m_state);
  m_state = nullptr;
  m_natives.clear();
}

void TScript::Reset() {
  Close();
  Open();
}

void TScript::SetBudget(uint32_t instructions, size_t memoryBytes) {
  m_instructionBudget = instructions;
  m_pool->cap = memoryBytes;
}

void TScript::ShareMemoryWith(const TScript& other) {
  if (m_pool == other.m_pool) return;
  m_pool->use -= m_memoryUse;
  m_pool = other.m_pool;
  m_pool->use += m_memoryUse;
}

bool TScript::Run(const std::string& source, std::string& error) {
  error.clear();
  if (!m_state) {
    error = m_name.ToStd() + ": no script state";
    return false;
  }
  // Lua would load a compiled chunk as readily as text, and compiled code is not checked:
  // it can read a table's address as a number.
  if (!source.empty() && source[0] == LUA_SIGNATURE[0]) {
    error = m_name.ToStd() + ": a compiled Lua chunk is refused; scripts are read as source text only";
    return false;
  }
  lua_State* L = m_state;
  const int top = lua_gettop(L);
  if (gRun.depth == 0) {
    gRun = RunState();
    gRun.budget = m_instructionBudget;
  }
  ++gRun.depth;
  Resume();
  m_stop = kRunning;
  m_stopWhere.clear();
  const std::string chunkName = "@" + m_name.ToStd();
  m_enforceCap = true;
  int status = luaL_loadbuffer(L, source.data(), source.size(), chunkName.c_str());
  if (status == 0) status = lua_pcall(L, 0, 0, 0);
  m_enforceCap = false;
  Pause();
  --gRun.depth;
  if (status != 0) {
    const std::string where = m_stopWhere.empty() ? m_name.ToStd() : m_stopWhere;
    if (m_stop == kStoppedTime) {
      error = where + ": the script ran too long (more than " + std::to_string(m_instructionBudget) +
              " instructions or " + std::to_string(kRunTimeLimitMs) + " ms, the effects it starts included)";
    } else if (m_stop == kStoppedMemory || status == LUA_ERRMEM) {
      error = where + ": the script used more than " + std::to_string(m_pool->cap / 1024) + " KB of memory";
    } else {
      const char* message = lua_tostring(L, -1);
      error = message ? message : m_name.ToStd() + ": an error without a message";
      // Lua names the chunk without the "@"; a message without a position gets the name.
      if (error.compare(0, m_name.ByteLength(), m_name.ToStd()) != 0) error = m_name.ToStd() + ": " + error;
    }
  }
  lua_settop(L, top);
  m_stop = kRunning;
  return status == 0;
}

void TScript::SetGlobalFunction(const char* name, NativeFunction function) {
  if (!m_state) return;
  m_natives.push_back(std::make_unique<NativeEntry>(NativeEntry{this, std::move(function)}));
  lua_pushlightuserdata(m_state, m_natives.back().get());
  lua_pushcclosure(m_state, &TScript::CallNative, 1);
  lua_setglobal(m_state, name);
}

void TScript::SetGlobalPointer(const char* name, void* pointer) {
  if (!m_state) return;
  lua_pushlightuserdata(m_state, pointer);
  lua_setglobal(m_state, name);
}

void* TScript::GetGlobalPointer(const char* name) const {
  if (!m_state) return nullptr;
  lua_getglobal(m_state, name);
  void* pointer = lua_type(m_state, -1) == LUA_TLIGHTUSERDATA ? lua_touserdata(m_state, -1) : nullptr;
  lua_pop(m_state, 1);
  return pointer;
}

int TScript::GetArgumentCount() const { return m_state ? lua_gettop(m_state) : 0; }

TLuaTable TScript::GetArgumentTable(int index) const {
  if (!m_state || index < 1 || index > lua_gettop(m_state)) return TLuaTable();
  return TLuaTable(m_state, index);
}

int TScript::RunNative(NativeEntry* entry) {
  TScript& script = *entry->script;
  script.m_nativeError.clear();
  // The engine's own work never fails on the script's memory cap (the next allocation
  // of script code does, once the native is back) and is not script time.
  const bool enforced = script.m_enforceCap;
  script.m_enforceCap = false;
  Pause();
  const int top = lua_gettop(script.m_state);
  int results = entry->function(script);
  if (results > lua_gettop(script.m_state)) results = lua_gettop(script.m_state);
  if (results < 0) {
    if (script.m_nativeError.empty()) script.m_nativeError = "the call failed";
    lua_settop(script.m_state, top);
  }
  if (gRun.depth > 0) Resume();
  script.m_enforceCap = enforced;
  return results;
}

int TScript::CallNative(lua_State* L) {
  NativeEntry* entry = static_cast<NativeEntry*>(lua_touserdata(L, lua_upvalueindex(1)));
  const int results = RunNative(entry);
  if (results >= 0) return results;
  luaL_where(L, 1);
  lua_pushstring(L, entry->script->m_nativeError.c_str());
  lua_concat(L, 2);
  return lua_error(L);
}

int TScript::SandboxPcall(lua_State* L) {
  luaL_checkany(L, 1);
  const int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
  // A stopped script stays stopped: the budget's error passes every pcall.
  if (FromState(L)->m_stop != kRunning) return lua_error(L);
  lua_pushboolean(L, status == 0);
  lua_insert(L, 1);
  return lua_gettop(L);
}

int TScript::SandboxPrint(lua_State* L) {
  TScript* self = FromState(L);
  if (gRun.printed > kPrintLinesPerRun) return 0;
  // One short line: cut, with control characters and line ends written as escapes, so a
  // script cannot forge lines of the log. No call into Lua allocates here (no conversion
  // of a number to a string), so nothing can raise an error while the line is made.
  char line[kPrintLineBytes + 8];
  size_t length = 0;
  bool cut = false;
  auto put = [&](const char* text, size_t count, bool escape) {
    for (size_t i = 0; i < count && !cut; ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      char escaped[8];
      size_t n = 1;
      escaped[0] = static_cast<char>(c);
      if (escape && (c < 0x20 || c == 0x7f)) {
        const char* named = c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : nullptr;
        n = named ? 2 : static_cast<size_t>(std::snprintf(escaped, sizeof escaped, "\\x%02x", c));
        if (named) std::memcpy(escaped, named, 2);
      }
      if (length + n > kPrintLineBytes) {
        cut = true;
        break;
      }
      std::memcpy(line + length, escaped, n);
      length += n;
    }
  };
  const int count = lua_gettop(L);
  for (int i = 1; i <= count && !cut; ++i) {
    if (i > 1) put("\t", 1, false);
    // Values are shown as tostring's plain forms, without calling into scripts.
    switch (lua_type(L, i)) {
      case LUA_TSTRING: {
        size_t size = 0;
        const char* text = lua_tolstring(L, i, &size);
        put(text, size, true);
        break;
      }
      case LUA_TNUMBER: {
        char number[64];
        const int n = std::snprintf(number, sizeof number, LUA_NUMBER_FMT, lua_tonumber(L, i));
        put(number, n > 0 ? static_cast<size_t>(n) : 0, true);
        break;
      }
      case LUA_TBOOLEAN:
        put(lua_toboolean(L, i) ? "true" : "false", lua_toboolean(L, i) ? 4 : 5, false);
        break;
      default: {
        const char* type = lua_typename(L, lua_type(L, i));
        put(type, std::strlen(type), false);
        break;
      }
    }
  }
  if (cut) {
    std::memcpy(line + length, "...", 3);
    length += 3;
  }
  self->WritePrintedLine(line, length);
  return 0;
}

void TScript::WritePrintedLine(const char* text, size_t length) {
  ++gRun.printed;
  if (gRun.printed > kPrintLinesPerRun) {
    EngineLog::Writef("%s: print: further lines dropped", m_name.c_str());
    return;
  }
  EngineLog::Write(m_name.ToStd() + ": print: " + std::string(text, length));
}

int TScript::SandboxRep(lua_State* L) {
  size_t length = 0;
  const char* text = luaL_checklstring(L, 1, &length);
  const lua_Number wanted = luaL_checknumber(L, 2);
  if (!(wanted >= 1.0) || length == 0) {
    lua_pushliteral(L, "");
    return 1;
  }
  const TScript* self = FromState(L);
  if (wanted * static_cast<lua_Number>(length) > static_cast<lua_Number>(self->m_pool->cap))
    return luaL_error(L, "string.rep: the result would be too long");
  const size_t count = static_cast<size_t>(wanted);
  Charge(L, static_cast<double>(count * length) / kBytesPerInstruction);
  luaL_Buffer result;
  luaL_buffinit(L, &result);
  for (size_t i = 0; i < count; ++i) luaL_addlstring(&result, text, length);
  luaL_pushresult(&result);
  return 1;
}

// table.insert (t, [pos,] value): the position must lie in 1 to #t + 1, and every element
// moved counts.
int TScript::SandboxInsert(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const double n = static_cast<double>(lua_objlen(L, 1));
  if (n > 2147483645.0) return luaL_error(L, "table.insert: the table is too long");
  double pos = n + 1;
  switch (lua_gettop(L)) {
    case 2:
      break;
    case 3:
      pos = std::floor(luaL_checknumber(L, 2));
      if (!(pos >= 1 && pos <= n + 1)) return luaL_argerror(L, 2, "position out of bounds");
      Charge(L, n + 1 - pos);
      for (double i = n; i >= pos; --i) {
        lua_rawgeti(L, 1, static_cast<int>(i));
        lua_rawseti(L, 1, static_cast<int>(i) + 1);
      }
      break;
    default:
      return luaL_error(L, "wrong number of arguments to 'insert'");
  }
  lua_rawseti(L, 1, static_cast<int>(pos));
  return 0;
}

// table.remove (t [, pos]): as Lua's, with every element moved counted.
int TScript::SandboxRemove(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const double n = static_cast<double>(lua_objlen(L, 1));
  const double pos = std::floor(luaL_optnumber(L, 2, n));
  if (n == 0 || !(pos >= 1 && pos <= n)) return 0;
  Charge(L, n - pos);
  lua_rawgeti(L, 1, static_cast<int>(pos));
  for (double i = pos; i < n; ++i) {
    lua_rawgeti(L, 1, static_cast<int>(i) + 1);
    lua_rawseti(L, 1, static_cast<int>(i));
  }
  lua_pushnil(L);
  lua_rawseti(L, 1, static_cast<int>(n));
  return 1;
}

// table.maxn (t): every key visited counts.
int TScript::SandboxMaxn(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_Number largest = 0;
  int visited = 0;
  lua_pushnil(L);
  while (lua_next(L, 1) != 0) {
    lua_pop(L, 1);
    if (lua_type(L, -1) == LUA_TNUMBER && lua_tonumber(L, -1) > largest) largest = lua_tonumber(L, -1);
    if (++visited % 64 == 0) Charge(L, 64);
  }
  lua_pushnumber(L, largest);
  return 1;
}

// table.sort (t [, less]): n log n of the table's length counts before Lua's sort runs
// (the comparisons of a script's own "less" count as its instructions).
int TScript::SandboxSort(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TFUNCTION);
  const double n = static_cast<double>(lua_objlen(L, 1));
  Charge(L, n > 1 ? n * std::log2(n) : 1.0);
  lua_settop(L, 2);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 2, 0);
  return 0;
}

// table.concat (t [, sep [, i [, j]]]): the elements joined count before Lua's concat
// runs, the bytes of the result after.
int TScript::SandboxConcat(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_optlstring(L, 2, "", nullptr);
  const double first = luaL_optnumber(L, 3, 1);
  const double last = lua_isnoneornil(L, 4) ? static_cast<double>(lua_objlen(L, 1)) : luaL_checknumber(L, 4);
  if (last >= first) Charge(L, last - first + 1);
  const int arguments = lua_gettop(L);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, arguments, 1);
  Charge(L, static_cast<double>(lua_objlen(L, -1)) / kBytesPerInstruction);
  return 1;
}
