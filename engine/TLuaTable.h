#pragma once
// Reads the fields of a Lua table on the stack, raw (no metamethods), with defaults for
// missing or mistyped fields. Valid while the table stays at its stack position.
#include "engine/EngineString.h"

struct lua_State;

class TLuaTable {
 public:
  TLuaTable() = default;
  // The table at a stack index (made absolute); invalid when that value is no table.
  TLuaTable(lua_State* L, int index);

  bool IsValid() const { return m_state != nullptr; }
  lua_State* GetState() const { return m_state; }
  int GetIndex() const { return m_index; }

  // The Lua type of the field (LUA_TNIL for a missing one or an invalid table).
  int GetType(const char* key) const;
  bool Has(const char* key) const;
  // A number, or a string that reads as one; otherwise the fallback.
  double GetNumber(const char* key, double fallback) const;
  EngineString GetString(const char* key, const EngineString& fallback) const;
  bool GetBool(const char* key, bool fallback) const;

 private:
  // Pushes the field's value (nil when missing); the caller pops it.
  void PushField(const char* key) const;

  lua_State* m_state = nullptr;
  int m_index = 0;
};
