#pragma once
// vpIStringTable over the engine's string table (not owned). Missing labels give
// "#####" silently: the adapter switches the engine's log line for them off.
#include "platform/vpIStringTable.h"

class TStringTable;

class vpCStringTablePF : public vpIStringTable {
 public:
  explicit vpCStringTablePF(TStringTable* table);
  EngineString GetText(const EngineString& label) override;
  bool SetLanguage(int language, int second) override;
  bool GetLocaleSuffix(EngineString& suffix) override;
  ~vpCStringTablePF() override = default;

 private:
  TStringTable* m_table;
};
