#pragma once
// The list of players (kept in the global values) and the current player (opened through
// the user settings). Creates, selects and deletes players, saves through jobs behind the
// screen fade's saving message, and detects and repairs corrupt saves.
#include <memory>
#include <vector>

#include "engine/EngineString.h"
#include "persistence/vpCDataMap.h"

class vpCDataMap;
class vpCUserSettings;

class vpCProfileManager {
 public:
  // The most players there can be: one file each, "user00" to "userfe".
  static constexpr int kMaxPlayers = 255;

  vpCProfileManager();
  vpCProfileManager(const vpCProfileManager&) = delete;
  vpCProfileManager& operator=(const vpCProfileManager&) = delete;
  virtual ~vpCProfileManager();

  EngineString GetGlobalValue(const EngineString& key) const;
  int GetProfileCount() const;
  EngineString GetProfileName(int index) const;
  EngineString GetProfileFileName(int index) const;
  bool PlayerNameExists(const EngineString& name) const;
  EngineString FindFreeFileName() const;
  bool AddPlayer(const EngineString& name, bool casualMode, bool maleCharacter);
  void SelectPlayer(int index, bool userChosen, bool remember);
  void DeletePlayer();
  bool HasGameInProgress() const;
  void SaveAll(bool askPlatform);
  // Whether the global values or the current player's data have changes not yet on disk
  // (a save that could not write leaves them so).
  bool IsAnythingDirty() const;
  bool ShowCorruptSaveBox();
  // The last save, at shut-down: false (with a message saying the changes are lost) when
  // something could not be written. The destructor then writes nothing more.
  [[nodiscard]] bool SaveAtShutdown();

  // The index in "lastProfile" when it names a listed player, else -1.
  int GetCurrentIndex() const;
  // A damaged save was found and the player has not yet closed the message about it (a
  // damaged list is rebuilt, and restored files are written, when they close the first
  // box; a box for each further damaged file follows).
  bool IsCorrupt() const { return corrupt || (!m_repaired && !m_notices.empty()); }
  vpCDataMap* GetGlobalValues() const { return globalValues.get(); }
  vpCUserSettings* GetUserSettings() const { return userSettings.get(); }
  // Puts another settings object in place of the current one (the game's own subclass);
  // the old one is destroyed without saving, the new one is owned from now on.
  void ReplaceUserSettings(vpCUserSettings* settings);

  // True for the names the player files may have: "user00" to "userfe".
  static bool IsValidPlayerFileName(const EngineString& name);

  // Jobs run by the job manager with the profile manager as their data; they report
  // whether every file they wrote was written.
  static bool SaveJob(void* data);
  static bool NewPlayerJob(void* data);
  static bool DeleteJob(void* data);
  static bool RepairJob(void* data);

 private:
  void OpenPlayer(int index);
  [[nodiscard]] bool SaveCurrentPlayerData();
  [[nodiscard]] bool SaveGlobalsAndPlayer();
  void VerifyProfiles();
  bool RebuildProfileList();
  void StartJobWithMessage(bool (*job)(void*));
  void SetLastProfile(int index);
  // Moves a damaged file aside to "<file>.bad" (then ".bad2", ".bad3", ...), never over an
  // earlier copy; the name it took, or empty when the move failed.
  static EngineString MoveAside(const EngineString& file);
  // What the damaged-save message tells: a string-table label and the player it names.
  void AddNotice(const char* label, const EngineString& player = EngineString());
  EngineString NoticeText() const;
  // Writes the files that were restored from their previous generation over their damaged
  // copies (kept aside first); false when one could not be written.
  [[nodiscard]] bool WriteRestoredFiles();
  // Notes the player files beyond the first damage that were restored.
  void NoteRestoredFiles();

  std::unique_ptr<vpCDataMap> globalValues;
  std::unique_ptr<vpCUserSettings> userSettings;
  EngineString fileToDelete;
  EngineString pendingName;
  bool pendingCasualMode = false;
  bool pendingMaleCharacter = false;
  bool corrupt = false;
  bool corruptBoxShown = false;
  // The load status of the global values at construction (0 loaded, 1 missing, 2, 3).
  vpCDataMap::Status m_globalStatus = vpCDataMap::kNoFile;
  bool m_savedAtShutdown = false;
  struct DamageNotice {
    const char* label;
    EngineString player;
  };
  std::vector<DamageNotice> m_notices;
  // Player files loaded from their previous generation, to be written when the player
  // has read the message; and whether the list is to be rebuilt then.
  std::vector<EngineString> m_restoredFiles;
  bool m_rebuildList = false;
  bool m_repaired = false;
};

// Makes the profile manager into vpNGlobals::profileManager.
void CreateProfileManager();
