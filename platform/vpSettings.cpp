#include "platform/vpSettings.h"

#include <string>

#include "core/vpStringHelpers.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIFile.h"

vpSettingsMap* NewStringMap() { return new vpSettingsMap(); }

namespace {

bool IsLineBreakByte(char c) { return c == '\r' || c == '\n'; }

// A final value that no comma closes keeps everything up to the end of the text except
// the line breaks that end the file.
std::string TrimFinalLineBreaks(std::string value) {
  while (!value.empty() && IsLineBreakByte(value.back())) value.pop_back();
  return value;
}

void StoreEntry(vpSettingsMap* map, const std::string& key, std::string value) {
  if (key.size() >= 2 && key[0] == '-' && key[1] == '-') return;  // comment
  EngineString k(key);
  if (map->find(k) != map->end()) return;  // the first entry of a key counts
  map->emplace(std::move(k), EngineString(std::move(value)));
}

}  // namespace

void ParseSettingsText(vpSettingsMap* map, const char* text, size_t length) {
  if (map == nullptr || text == nullptr) return;
  size_t i = 0;
  while (i < length) {
    // Key: up to "=", spaces and tabs dropped; a line break abandons the entry.
    std::string key;
    bool haveEquals = false;
    while (i < length) {
      const char c = text[i];
      if (c == '=') {
        haveEquals = true;
        break;
      }
      ++i;
      if (c == '\n') {
        key.clear();
        continue;
      }
      if (c == ' ' || c == '\t') continue;
      key.push_back(c);
    }
    if (!haveEquals) return;
    ++i;  // past "="
    while (i < length && (text[i] == ' ' || text[i] == '\t' || IsLineBreakByte(text[i]))) ++i;
    if (i < length && text[i] == '"') {
      // Quoted: ends at a double quote that a comma follows.
      const size_t start = i + 1;
      size_t j = start;
      while (j + 1 < length && !(text[j] == '"' && text[j + 1] == ',')) ++j;
      if (j + 1 < length) {
        StoreEntry(map, key, std::string(text + start, j - start));
        i = j + 2;            // past the quote and the comma
        if (i < length) ++i;  // and the character after it, normally the line break
        continue;
      }
      std::string rest = TrimFinalLineBreaks(std::string(text + start, length - start));
      if (!rest.empty() && rest.back() == '"') rest.pop_back();
      StoreEntry(map, key, std::move(rest));
      return;
    }
    // Plain: everything up to the next comma.
    const size_t start = i;
    while (i < length && text[i] != ',') ++i;
    if (i < length) {
      StoreEntry(map, key, std::string(text + start, i - start));
      ++i;
      continue;
    }
    StoreEntry(map, key, TrimFinalLineBreaks(std::string(text + start, length - start)));
    return;
  }
}

void LoadSettingsFile(vpSettingsMap* map, const EngineString& fileName) {
  if (map == nullptr) return;
  std::shared_ptr<vpIFile> file = OpenFile();
  if (!file->Open(fileName, vpIFile::kReadAssets)) return;
  const int size = file->Size();
  if (size <= 0) return;
  std::string buffer(static_cast<size_t>(size), '\0');
  const int got = file->Read(buffer.data(), size);
  file->Close();
  if (got <= 0) return;
  ParseSettingsText(map, buffer.data(), static_cast<size_t>(got));
}

EngineString GetSetting(const vpSettingsMap* map, const EngineString& key) {
  return GetSettingOr(map, key, EngineString());
}

EngineString GetSettingOr(const vpSettingsMap* map, const EngineString& key, const EngineString& fallback) {
  if (map == nullptr) return fallback;
  auto it = map->find(key);
  return it == map->end() ? fallback : it->second;
}

int GetSettingInt(const vpSettingsMap* map, const EngineString& key, int fallback) {
  if (map == nullptr) return fallback;
  auto it = map->find(key);
  return it == map->end() ? fallback : StringToInt(it->second);
}

void SetSetting(vpSettingsMap* map, const EngineString& key, const EngineString& value) {
  if (map == nullptr) return;
  (*map)[key] = value;
}

void MergeSettings(vpSettingsMap* destination, const vpSettingsMap* source) {
  if (destination == nullptr || source == nullptr || destination == source) return;
  for (const auto& [key, value] : *source) SetSetting(destination, key, value);
}

EngineString MissingText() { return EngineString("#####"); }
