#include "engine/TScript.h"

#include <cstdlib>
#include <cstring>
#include <lua.hpp>

#include "engine/EngineLog.h"

// Lua 5.1 raises errors with longjmp, which must never cross a C++ frame that owns
// something. So the functions Lua calls back (hook, natives, the sandbox's replacements)
// hold no C++ objects while they call into Lua, and a native's own work runs in RunNative,
// whose objects are gone before the error is raised.

namespace {

constexpr int kHookInterval = 1000;

const char* const kSafeGlobals[] = {"pairs",    "ipairs", "next",   "type",   "tonumber",
                                    "tostring", "select", "unpack", "pcall",  "error",
                                    "assert",   "print",  "math",   "string", "table"};

// String functions left out: dump gives byte code, and the pattern functions can spend
// unbounded time inside C, where the instruction budget does not reach.
const char* const kRemovedStringFunctions[] = {"dump", "find", "match", "gmatch", "gsub"};

bool IsSafeGlobal(const char* name) {
  for (const char* safe : kSafeGlobals)
    if (std::strcmp(name, safe) == 0) return true;
  return false;
}

}  // namespace

TScript::TScript(const EngineString& name) : m_name(name) { Open(); }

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
    return nullptr;
  }
  if (newSize > oldSize && self->m_enforceCap &&
      self->m_memoryUse + (newSize - oldSize) > self->m_memoryCap) {
    self->m_stop = kStoppedMemory;
    return nullptr;  // Lua raises its memory error
  }
  void* grown = std::realloc(block, newSize);
  if (!grown) return nullptr;
  self->m_memoryUse = self->m_memoryUse - oldSize + newSize;
  return grown;
}

void TScript::CountHook(lua_State* L, lua_Debug*) {
  TScript* self = FromState(L);
  self->m_instructions += kHookInterval;
  if (self->m_stop == kRunning && self->m_instructions <= self->m_instructionBudget) return;
  if (self->m_stop == kRunning) self->m_stop = kStoppedTime;
  luaL_error(L, "stopped");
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

  // Everything outside the safe list leaves the globals (io, os, require, load...,
  // getmetatable, rawset, collectgarbage, coroutine, _G). Those that stay get the
  // sandbox's own pcall and print.
  std::vector<std::string> unsafe;
  lua_pushnil(L);
  while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
    lua_pop(L, 1);
    if (lua_type(L, -1) != LUA_TSTRING || !IsSafeGlobal(lua_tostring(L, -1)))
      unsafe.emplace_back(lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "");
  }
  for (const std::string& name : unsafe) {
    lua_pushnil(L);
    lua_setglobal(L, name.c_str());
  }
  lua_pushcfunction(L, &TScript::SandboxPcall);
  lua_setglobal(L, "pcall");
  lua_pushcfunction(L, &TScript::SandboxPrint);
  lua_setglobal(L, "print");

  // The string table is also every string's metatable index, so it is trimmed in place.
  lua_getglobal(L, "string");
  for (const char* name : kRemovedStringFunctions) {
    lua_pushnil(L);
    lua_setfield(L, -2, name);
  }
  lua_pushcfunction(L, &TScript::SandboxRep);
  lua_setfield(L, -2, "rep");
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
  m_memoryCap = memoryBytes;
}

bool TScript::Run(const std::string& source, std::string& error) {
  error.clear();
  if (!m_state) {
    error = m_name.ToStd() + ": no script state";
    return false;
  }
  lua_State* L = m_state;
  const int top = lua_gettop(L);
  m_instructions = 0;
  m_printedLines = 0;
  m_stop = kRunning;
  const std::string chunkName = "@" + m_name.ToStd();
  m_enforceCap = true;
  int status = luaL_loadbuffer(L, source.data(), source.size(), chunkName.c_str());
  if (status == 0) status = lua_pcall(L, 0, 0, 0);
  m_enforceCap = false;
  if (status != 0) {
    if (m_stop == kStoppedTime) {
      error = m_name.ToStd() + ": the script ran too long (more than " + std::to_string(m_instructionBudget) +
              " instructions)";
    } else if (m_stop == kStoppedMemory || status == LUA_ERRMEM) {
      error = m_name.ToStd() + ": the script used more than " + std::to_string(m_memoryCap / 1024) +
              " KB of memory";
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
  // The engine's own work never fails on the script's memory cap; the next allocation
  // of script code does, once the native is back.
  const bool enforced = script.m_enforceCap;
  script.m_enforceCap = false;
  const int top = lua_gettop(script.m_state);
  int results = entry->function(script);
  if (results > lua_gettop(script.m_state)) results = lua_gettop(script.m_state);
  if (results < 0) {
    if (script.m_nativeError.empty()) script.m_nativeError = "the call failed";
    lua_settop(script.m_state, top);
  }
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
  if (self->m_printedLines > kPrintLinesPerRun) return 0;
  luaL_Buffer line;
  luaL_buffinit(L, &line);
  const int count = lua_gettop(L);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) luaL_addchar(&line, '\t');
    // No call back into scripts (a replaced tostring would run outside the budget's reach
    // of this function's frame); values convert as tostring's plain forms.
    switch (lua_type(L, i)) {
      case LUA_TSTRING:
      case LUA_TNUMBER:
        lua_pushvalue(L, i);
        luaL_addvalue(&line);
        break;
      case LUA_TBOOLEAN:
        luaL_addstring(&line, lua_toboolean(L, i) ? "true" : "false");
        break;
      default:
        luaL_addstring(&line, lua_typename(L, lua_type(L, i)));
        break;
    }
  }
  luaL_pushresult(&line);
  size_t length = 0;
  const char* text = lua_tolstring(L, -1, &length);
  self->WritePrintedLine(text, length);
  lua_pop(L, 1);
  return 0;
}

void TScript::WritePrintedLine(const char* text, size_t length) {
  ++m_printedLines;
  if (m_printedLines > kPrintLinesPerRun) {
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
  if (wanted * static_cast<lua_Number>(length) > static_cast<lua_Number>(self->m_memoryCap))
    return luaL_error(L, "string.rep: the result would be too long");
  const size_t count = static_cast<size_t>(wanted);
  luaL_Buffer result;
  luaL_buffinit(L, &result);
  for (size_t i = 0; i < count; ++i) luaL_addlstring(&result, text, length);
  luaL_pushresult(&result);
  return 1;
}
