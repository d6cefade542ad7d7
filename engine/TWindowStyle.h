/*
 * Keeps text values by key, a later Set replacing the earlier one; reading a missing key gives the
 * fallback and adds no entry.
 */
#pragma once
// Named values a window is set up from.
#include <map>

#include "engine/EngineString.h"

class TWindowStyle {
 public:
  void Set(const EngineString& key, const EngineString& value) { m_values[key] = value; }
  EngineString GetString(const EngineString& key, const EngineString& fallback = EngineString()) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
  }

 private:
  std::map<EngineString, EngineString> m_values;
};
