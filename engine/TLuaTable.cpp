/*
 * Reads fields of a Lua table on the stack by raw access, so no metamethods run. A non-table
 * leaves m_state null, and the getters then give their fallback.
 */
#include "engine/TLuaTable.h"

#include <lua.hpp>

TLuaTable::TLuaTable(lua_State* L, int index) {
  if (!L) return;
  // Pushing moves what a negative index means, so it is made absolute: -1 with three values
  // becomes 3.
  if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
  if (!lua_istable(L, index)) return;
  m_state = L;
  m_index = index;
}

// Needs a valid table; the caller pops the one value left.
void TLuaTable::PushField(const char* key) const {
  lua_pushstring(m_state, key);
  lua_rawget(m_state, m_index);
}

int TLuaTable::GetType(const char* key) const {
  if (!m_state) return LUA_TNIL;
  PushField(key);
  const int type = lua_type(m_state, -1);
  lua_pop(m_state, 1);
  return type;
}

bool TLuaTable::Has(const char* key) const { return GetType(key) != LUA_TNIL; }

double TLuaTable::GetNumber(const char* key, double fallback) const {
  if (!m_state) return fallback;
  PushField(key);
  const double value = lua_isnumber(m_state, -1) ? lua_tonumber(m_state, -1) : fallback;
  lua_pop(m_state, 1);
  return value;
}

EngineString TLuaTable::GetString(const char* key, const EngineString& fallback) const {
  if (!m_state) return fallback;
  PushField(key);
  size_t length = 0;
  // The type is tested first because lua_tolstring would also convert numbers, changing the
  // field's value on the stack.
  const char* text = lua_type(m_state, -1) == LUA_TSTRING ? lua_tolstring(m_state, -1, &length) : nullptr;
  EngineString value = text ? EngineString(text, length) : fallback;
  lua_pop(m_state, 1);
  return value;
}

bool TLuaTable::GetBool(const char* key, bool fallback) const {
  if (!m_state) return fallback;
  PushField(key);
  const bool value = lua_isboolean(m_state, -1) ? lua_toboolean(m_state, -1) != 0 : fallback;
  lua_pop(m_state, 1);
  return value;
}
