#pragma once
// Localised texts by label.
#include "engine/EngineString.h"

class vpIStringTable {
 public:
  virtual EngineString GetText(const EngineString& label) {
    (void)label;
    return EngineString("Interface!");
  }
  virtual bool SetLanguage(int language, int second) {
    (void)language;
    (void)second;
    return false;
  }
  virtual bool GetLocaleSuffix(EngineString& suffix) {
    (void)suffix;
    return false;
  }
  virtual ~vpIStringTable() = default;
};
