#pragma once
// The localised texts, by label (see docs/formats.md, "String table"). A text may hold
// the substitution marks "%1" to "%5"; GetText puts its five strings in their place.
#include <string>
#include <unordered_map>

#include "engine/EngineString.h"

class TStringTable {
 public:
  // The text a missing label gives.
  static constexpr const char* kMissingText = "#####";

  // Reads a string table file (an engine file name). False, with a message naming the
  // file, when it cannot be read; entries read so far are kept.
  bool Load(const EngineString& name);
  // Reads entries from text held in memory; "name" is used in messages only.
  bool LoadFromText(const std::string& text, const EngineString& name);
  // Reads a further file whose entries replace those of the same label (a language over
  // the base table); its own repeats are reported as in Load.
  bool LoadOver(const EngineString& name);
  void Clear() { m_texts.clear(); }

  EngineString GetText(const EngineString& label, const EngineString& s1 = EngineString(),
                       const EngineString& s2 = EngineString(), const EngineString& s3 = EngineString(),
                       const EngineString& s4 = EngineString(),
                       const EngineString& s5 = EngineString()) const;
  bool Has(const EngineString& label) const;
  void Set(const EngineString& label, const EngineString& text);
  int Count() const { return static_cast<int>(m_texts.size()); }

  // A missing label writes a line to the engine log unless this is switched off.
  void SetLogMissing(bool on) { m_logMissing = on; }
  bool GetLogMissing() const { return m_logMissing; }

 private:
  std::unordered_map<EngineString, EngineString> m_texts;
  bool m_logMissing = true;
};
