#pragma once
// A Lua 5.1 state for the engine's scripts, run in a sandbox. Scripts see only what an
// allow-list keeps: the safe base functions (pairs, ipairs, next, type, tonumber, tostring,
// select, unpack, pcall, error, assert, print to the engine log), math, string (no dump, no
// pattern search) and table, plus what the engine and the game register. Only source text
// runs: a compiled chunk is refused.
//
// A run has a budget of instructions, in which the work of the library's C functions on
// tables and long strings counts too, a limit of script time on the wall clock, and the
// state a cap on memory: a script that exceeds one is stopped with a message naming it and
// the line. A run started while another runs (a native function of the outer script running
// a second script) shares the outer run's budget, time and printed lines; states may share
// one memory cap (ShareMemoryWith). A native function registered here must not raise Lua
// errors itself; it reports one through its result (see NativeFunction).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineString.h"
#include "engine/TLuaTable.h"

struct lua_State;

class TScript {
 public:
  // Gets the script; returns the number of results it pushed, or -1 after SetError, which
  // becomes a Lua error at the caller's line once the native function has returned.
  using NativeFunction = std::function<int(TScript& script)>;

  static constexpr uint32_t kDefaultInstructionBudget = 1000000;
  static constexpr size_t kDefaultMemoryCap = 4u << 20;
  // Milliseconds of script time (native functions of the host not counted) one run may take.
  static constexpr int kRunTimeLimitMs = 250;
  // Lines a run may print to the log, and bytes of one line; longer lines are cut.
  static constexpr int kPrintLinesPerRun = 8;
  static constexpr size_t kPrintLineBytes = 160;

  explicit TScript(const EngineString& name = "script");
  ~TScript();
  TScript(const TScript&) = delete;
  TScript& operator=(const TScript&) = delete;

  // The Lua state (null only when Lua could not start).
  lua_State* GetState() const { return m_state; }
  // The name messages give the script (normally its file).
  void SetName(const EngineString& name) { m_name = name; }
  const EngineString& GetName() const { return m_name; }

  // Drops the state with everything scripts and natives put into it and makes a fresh
  // sandbox.
  void Reset();
  // Runs a chunk of source under the budgets. False with the message in error, which
  // starts with the script's name (and the line, where Lua knows it).
  bool Run(const std::string& source, std::string& error);

  // The instructions of a run started when no other runs, and the memory cap of the states
  // that share this one's.
  void SetBudget(uint32_t instructions, size_t memoryBytes);
  // This state's own memory.
  size_t GetMemoryUse() const { return m_memoryUse; }
  // From now on this state's memory counts against the cap of "other" (and of every state
  // that shares it), also after a Reset.
  void ShareMemoryWith(const TScript& other);

  // Globals of the sandbox.
  void SetGlobalFunction(const char* name, NativeFunction function);
  void SetGlobalPointer(const char* name, void* pointer);  // light user data
  // The light user data of a global; null when the global is anything else.
  void* GetGlobalPointer(const char* name) const;

  // For native functions: their arguments and the error they report.
  int GetArgumentCount() const;
  // The argument at position index (from 1) as a table; an invalid table when it is none.
  TLuaTable GetArgumentTable(int index) const;
  void SetError(const std::string& message) { m_nativeError = message; }

 private:
  struct NativeEntry {
    TScript* script;
    NativeFunction function;
  };
  struct MemoryPool {
    size_t use = 0;
    size_t cap = kDefaultMemoryCap;
  };
  enum Stop { kRunning, kStoppedTime, kStoppedMemory };

  void Open();
  void Close();
  void KeepOnly(const char* library, const char* const* kept, size_t count);
  static TScript* FromState(lua_State* L);
  static void* Allocate(void* ud, void* block, size_t oldSize, size_t newSize);
  static void CountHook(lua_State* L, struct lua_Debug* debug);
  // Stops the run (time or memory) and notes the line of the script that is running.
  void StopAt(lua_State* L, Stop why);
  // Counts work of a C function in the run's budget; past the budget the run stops there.
  static void Charge(lua_State* L, double cost);
  static int CallNative(lua_State* L);
  static int RunNative(NativeEntry* entry);
  static int SandboxPcall(lua_State* L);
  static int SandboxPrint(lua_State* L);
  static int SandboxRep(lua_State* L);
  static int SandboxInsert(lua_State* L);
  static int SandboxRemove(lua_State* L);
  static int SandboxMaxn(lua_State* L);
  static int SandboxSort(lua_State* L);
  static int SandboxConcat(lua_State* L);
  void WritePrintedLine(const char* text, size_t length);

  EngineString m_name;
  lua_State* m_state = nullptr;
  std::vector<std::unique_ptr<NativeEntry>> m_natives;
  std::string m_nativeError;
  std::shared_ptr<MemoryPool> m_pool;
  size_t m_memoryUse = 0;
  uint32_t m_instructionBudget = kDefaultInstructionBudget;
  // The cap holds only while script code runs; the engine's own calls never fail on it.
  bool m_enforceCap = false;
  Stop m_stop = kRunning;
  // Where the script stood when it was stopped ("name:line:"), empty when unknown.
  std::string m_stopWhere;
};
