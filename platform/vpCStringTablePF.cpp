#include "platform/vpCStringTablePF.h"

#include "engine/TStringTable.h"

vpCStringTablePF::vpCStringTablePF(TStringTable* engineTable) : m_table(engineTable) {
  if (m_table != nullptr) m_table->SetLogMissing(false);
}

EngineString vpCStringTablePF::GetText(const EngineString& label) {
  if (m_table == nullptr) return EngineString(TStringTable::kMissingText);
  return m_table->GetText(label, EngineString(), EngineString(), EngineString(), EngineString(),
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
