#include "platform/vpCStringTablePF.h"

#include "engine/TStringTable.h"

vpCStringTablePF::vpCStringTablePF(TStringTable* engineTable) : table(engineTable) {
  if (table != nullptr) table->SetLogMissing(false);
}

EngineString vpCStringTablePF::GetText(const EngineString& label) {
  if (table == nullptr) return EngineString(TStringTable::kMissingText);
  return table->GetText(label, EngineString(), EngineString(), EngineString(), EngineString(),
                        EngineString());
}

bool vpCStringTablePF::SetLanguage(int language, int second) {
  (void)language;
  (void)second;
  return false;
}

bool vpCStringTablePF::GetLocaleSuffix(EngineString& suffix) {
  (void)suffix;
  return false;
}
