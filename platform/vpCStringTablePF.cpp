/*
 * Answers text lookups from the engine's string table and changes language by reloading that
 * table. SetLanguage also records the language, which decides the suffix GetLocaleSuffix gives for
 * localised files. Without a table, lookups give the missing-text mark and SetLanguage fails.
 */
#include "platform/vpCStringTablePF.h"

#include "engine/TSettings.h"
#include "engine/TStringTable.h"

namespace {
// The file-name suffix of each language; English is the table file itself.
const char* const kSuffixes[vpCStringTablePF::kLanguageCount] = {"", "_fr"};
}  // namespace

vpCStringTablePF::vpCStringTablePF(TStringTable* engineTable) : m_table(engineTable) {
  if (m_table != nullptr) m_table->SetLogMissing(false);
}

EngineString vpCStringTablePF::GetText(const EngineString& label) {
  if (m_table == nullptr) return EngineString(TStringTable::kMissingText);
  return m_table->GetText(label, EngineString(), EngineString(), EngineString(), EngineString(),
                          EngineString());
}

EngineString vpCStringTablePF::GetTextWith(const EngineString& label, const EngineString& s1) {
  if (m_table == nullptr) return EngineString(TStringTable::kMissingText);
  return m_table->GetText(label, s1, EngineString(), EngineString(), EngineString(), EngineString());
}

EngineString vpCStringTablePF::LanguageFile(const EngineString& baseFile, int language) {
  // The range test must come before kSuffixes is indexed below.
  if (language < 0 || language >= kLanguageCount) return EngineString();
  if (language == 0) return baseFile;
  const int dot = baseFile.Find(".", EngineString::kBackwards);
  const EngineString stem = dot < 0 ? baseFile : baseFile.SubString(0, dot);
  const EngineString extension = dot < 0 ? EngineString() : baseFile.SubString(dot);
  // For language 1, "assets/stringtable.txt" becomes "assets/stringtable_fr.txt".
  return stem + kSuffixes[language] + extension;
}

bool vpCStringTablePF::SetLanguage(int language, int second) {
  (void)second;
  if (m_table == nullptr || language < 0 || language >= kLanguageCount) return false;
  const EngineString base = TSettings::Get()->GetString("stringtable", "assets/stringtable.txt");
  // Clearing first keeps texts of the previous language from surviving where the new files lack
  // them.
  m_table->Clear();
  bool ok = m_table->Load(base);
  // LoadOver stands left of the && so that it runs even when the base file failed; the result is
  // true only if both loads worked.
  if (language != 0) ok = m_table->LoadOver(LanguageFile(base, language)) && ok;
  m_language = language;
  return ok;
}

bool vpCStringTablePF::GetLocaleSuffix(EngineString& suffix) {
  // English has no suffix: the caller gets false and its string is left untouched.
  if (m_language == 0) return false;
  suffix = kSuffixes[m_language];
  return true;
}
