#pragma once
// Settings maps: ordered key-to-value maps read from comma-ended "key = value," text files
// ("appSettings.txt", "debugSettings.txt", scene files, level-menu files and the like).
#include <cstddef>
#include <map>

#include "engine/EngineString.h"

using vpSettingsMap = std::map<EngineString, EngineString>;

// A new empty map on the heap, owned by the caller.
vpSettingsMap* NewStringMap();
// Reads "assets/" + fileName into the map; a file that does not open leaves it unchanged.
void LoadSettingsFile(vpSettingsMap* map, const EngineString& fileName);
// Parses settings text into the map (the first entry of a key wins).
void ParseSettingsText(vpSettingsMap* map, const char* text, size_t length);

EngineString GetSetting(const vpSettingsMap* map, const EngineString& key);
EngineString GetSettingOr(const vpSettingsMap* map, const EngineString& key, const EngineString& fallback);
int GetSettingInt(const vpSettingsMap* map, const EngineString& key, int fallback);
void SetSetting(vpSettingsMap* map, const EngineString& key, const EngineString& value);
// Copies every pair of the source into the destination, replacing values there.
void MergeSettings(vpSettingsMap* destination, const vpSettingsMap* source);
// The text that stands for a missing string-table text.
EngineString MissingText();
