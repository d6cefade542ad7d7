#pragma once
// The current player's settings and progress: fields mirrored from the player's data map,
// typed access to the player's keys, and the rules for a new player and a progress reset.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/EngineString.h"

class vpCDataMap;

class vpCUserSettings {
 public:
  explicit vpCUserSettings(const EngineString& name);
  vpCUserSettings(const vpCUserSettings&) = delete;
  vpCUserSettings& operator=(const vpCUserSettings&) = delete;

  virtual uint32_t GetScore();
  virtual EngineString GetMapStar(const EngineString& sceneName);
  virtual ~vpCUserSettings();
  // Run at the end of ResetProgress.
  virtual void OnProgressReset() {}

  // Opens the player's data map; an empty name opens nothing. The caller has closed the
  // previous map (CloseDataMap).
  void Open(const EngineString& name);
  // Destroys the current data map (no save); afterwards no player is open.
  void CloseDataMap();
  void ReadAll();
  void WriteNewPlayerDefaults();
  void ResetProgress();
  void ApplyVolumes();

  vpCDataMap* GetDataMap() const { return dataMap; }
  EngineString GetValue(const EngineString& key) const;

  EngineString GetCurrentLocation() const { return currentLocation; }
  void SetCurrentLocation(const EngineString& name);
  bool IsSceneVisited(const EngineString& scene) const;
  void AddVisitedScene(const EngineString& scene);
  EngineString GetMapNewLevel() const;
  void SetMapNewLevel(const EngineString& text);

  EngineString GetInvData(const EngineString& scene) const;
  void SetInvData(const EngineString& value, const EngineString& scene);
  EngineString GetPendInvData(const EngineString& scene) const;
  void SetPendInvData(const EngineString& value, const EngineString& scene);
  EngineString GetPresentingInvData(const EngineString& scene) const;
  void SetPresentingInvData(const EngineString& value, const EngineString& scene);

  int CountSavedScenes() const;

  void AddJournalEntry(int number);
  void AddJournalTask(const EngineString& name);
  bool HasJournalTask(const EngineString& name) const;

  // Fields, in the order of the player's data; public like the original's plain members so
  // that menus can edit them next to the data map's keys.
  vpCDataMap* dataMap = nullptr;
  bool customCursor = false;
  int32_t sfxVol = 750;
  int32_t musicVol = 750;
  bool fullScr = true;
  bool muteAll = false;
  EngineString pName;
  EngineString previousLocation;
  EngineString currentLocation;
  EngineString tutorialsSeen;
  bool tutorialSkipped = false;
  uint16_t playerIdHash = 0;
  bool casualMode = false;
  bool maleCharacter = false;
  int32_t jrnCurrPg = 0;
  std::vector<int32_t> journalEntries;
  std::vector<EngineString> journalTasks;
  EngineString lastGui;

 private:
  void ReadJournalLists();
  void WriteJournalEntries();
  void WriteJournalTasks();
  // Brings the look-up sets up to the lists when these were changed from outside.
  void IndexJournalEntries();
  void IndexJournalTasks() const;
  // Adds one list item to the end of its stored text; false (nothing changed) when the text
  // no longer holds exactly the items before it, which then calls for a whole new text.
  bool AppendJournalItem(const char* key, const EngineString& item, size_t countBefore, size_t& written,
                         size_t& writtenBytes);
  void SetKey(const char* key, const EngineString& value);
  void SetKeyInt(const char* key, int value);

  // Adding and searching stay linear however long the lists grow: look-up sets (with the
  // list length they were built for) and the item counts and text lengths last stored.
  std::unordered_set<int32_t> m_journalEntrySet;
  size_t m_journalEntrySetSize = 0;
  mutable std::unordered_set<std::string> m_journalTaskSet;
  mutable size_t m_journalTaskSetSize = 0;
  size_t m_journalEntriesWritten = SIZE_MAX;
  size_t m_journalEntriesBytes = 0;
  size_t m_journalTasksWritten = SIZE_MAX;
  size_t m_journalTasksBytes = 0;
};
