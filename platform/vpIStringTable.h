/*
 * A base for text lookup with neutral defaults; GetTextWith goes through the virtual GetText, so a
 * table that overrides only the lookup gets the replacement too.
 */
#pragma once
// Localised texts by label.
#include "engine/EngineString.h"

class vpIStringTable {
 public:
  virtual EngineString GetText(const EngineString& label) {
    (void)label;
    return EngineString("Interface!");
  }
  // The text with "%1" in it replaced by "s1".
  virtual EngineString GetTextWith(const EngineString& label, const EngineString& s1) {
    EngineString text = GetText(label);
    text.ReplaceAll("%1", s1);
    return text;
  }
  virtual bool SetLanguage(int language, int second) {
    (void)language;
    (void)second;
    return false;
  }
  virtual bool GetLocaleSuffix(EngineString& suffix) {
    (void)suffix;
    // False tells the caller that suffix was left as it came.
    return false;
  }
  virtual ~vpIStringTable() = default;
};
