#pragma once
// A Lua 5.1 state for the engine's scripts, run in a sandbox. Scripts see only the safe
// base functions (pairs, ipairs, next, type, tonumber, tostring, select, unpack, pcall,
// error, assert, print to the engine log), math, string (no dump, no pattern search) and
// table, plus what the engine and the game register. Every run has a budget of
// instructions and the state a cap on memory: a script that exceeds either is stopped
// with a message naming it. A native function registered here must not raise Lua errors
// itself; it reports one through its result (see NativeFunction).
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
  // Lines a run may print to the log; later ones are dropped.
  static constexpr int kPrintLinesPerRun = 32;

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

  void SetBudget(uint32_t instructions, size_t memoryBytes);
  size_t GetMemoryUse() const { return m_memoryUse; }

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
  enum Stop { kRunning, kStoppedTime, kStoppedMemory };

  void Open();
  void Close();
  static TScript* FromState(lua_State* L);
  static void* Allocate(void* ud, void* block, size_t oldSize, size_t newSize);
  static void CountHook(lua_State* L, struct lua_Debug* debug);
  static int CallNative(lua_State* L);
  static int RunNative(NativeEntry* entry);
  static int SandboxPcall(lua_State* L);
  static int SandboxPrint(lua_State* L);
  static int SandboxRep(lua_State* L);
  void WritePrintedLine(const char* text, size_t length);

  EngineString m_name;
  lua_State* m_state = nullptr;
  std::vector<std::unique_ptr<NativeEntry>> m_natives;
  std::string m_nativeError;
  size_t m_memoryUse = 0;
  size_t m_memoryCap = kDefaultMemoryCap;
  uint32_t m_instructionBudget = kDefaultInstructionBudget;
  uint32_t m_instructions = 0;
  // The cap holds only while script code runs; the engine's own calls never fail on it.
  bool m_enforceCap = false;
  Stop m_stop = kRunning;
  int m_printedLines = 0;
};
