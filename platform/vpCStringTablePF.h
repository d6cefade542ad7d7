#pragma once
// vpIStringTable over the engine's string table (not owned). Missing labels give
// "#####" silently: the adapter switches the engine's log line for them off.
// Languages: 0 English (the table file itself), 1 French (the file with "_fr" before its
// extension, read over it, so a text it lacks stays English).
#include "platform/vpIStringTable.h"

class TStringTable;

class vpCStringTablePF : public vpIStringTable {
 public:
  static constexpr int kLanguageCount = 2;

  explicit vpCStringTablePF(TStringTable* table);
  EngineString GetText(const EngineString& label) override;
  EngineString GetTextWith(const EngineString& label, const EngineString& s1) override;
  bool SetLanguage(int language, int second) override;
  bool GetLocaleSuffix(EngineString& suffix) override;
  ~vpCStringTablePF() override = default;

  int GetLanguage() const { return m_language; }
  // The string-table file of a language ("" for none): the base file with its suffix.
  static EngineString LanguageFile(const EngineString& baseFile, int language);

 private:
  TStringTable* m_table;
  int m_language = 0;
};
