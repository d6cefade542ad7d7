#include "persistence/vpCProfileManager.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

#include "core/vpCThreadManager.h"
#include "core/vpIScreenFade.h"
#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "engine/EngineLog.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIPlatform.h"
#include "platform/vpIStringTable.h"

namespace {

EngineString ProfileKey(int index) { return EngineString::Format("profile%d", index); }
EngineString ProfileFileKey(int index) { return EngineString::Format("profileFn%d", index); }

bool HasKey(const vpCDataMap* map, const EngineString& key) { return map->entries.count(key) != 0; }

void EraseKey(vpCDataMap* map, const EngineString& key) {
  if (map->entries.erase(key) == 0) return;
  map->dirty = true;
  map->Rewind();
}

void Notice(bool done) {
  if (vpNGlobals::platform) vpNGlobals::platform->SaveNotice(done);
}

}  // namespace

void CreateProfileManager() { vpNGlobals::profileManager = new vpCProfileManager(); }

bool vpCProfileManager::IsValidPlayerFileName(const EngineString& name) {
  const std::string& bytes = name.ToStd();
  if (bytes.size() != 6 || bytes.compare(0, 4, "user") != 0) return false;
  auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  // "ff" would be a 256th file, which the repair scan never looks at.
  return hex(bytes[4]) && hex(bytes[5]) && bytes.compare(4, 2, "ff") != 0;
}

vpCProfileManager::vpCProfileManager() {
  // A save cut off by a crash leaves its temporary file (of the file, of the previous
  // generation it keeps, of a damaged file it keeps aside); the real files are still whole.
  RemoveStaleTemporaryFiles(".dat");
  RemoveStaleTemporaryFiles(".dat.prev");
  RemoveStaleTemporaryFiles(".dat.bad");
  userSettings = std::make_unique<vpCUserSettings>(EngineString());
  globalValues = std::make_unique<vpCDataMap>(EngineString("globalValues"));
  m_globalStatus = globalValues->GetStatus();
  if (globalValues->WasRestored()) AddNotice("savelistrestored");
  if (m_globalStatus == vpCDataMap::kUnreadable || m_globalStatus == vpCDataMap::kChecksumMismatch) {
    EngineLog::Writef("profiles: %s could not be read intact (status %d); the player list will be rebuilt",
                      globalValues->GetFileName().c_str(), static_cast<int>(m_globalStatus));
    AddNotice("savecorrupt");
    corrupt = true;
    corruptBoxShown = false;
    SetLastProfile(-1);
    NoteRestoredFiles();
    return;
  }
  VerifyProfiles();
  if (corrupt) {
    NoteRestoredFiles();
    // The list is made again from the files, restored or not: the box about that says it.
    m_notices.erase(
        std::remove_if(m_notices.begin(), m_notices.end(),
                       [](const DamageNotice& n) { return std::strcmp(n.label, "savelistrestored") == 0; }),
        m_notices.end());
  }
  EngineString last = globalValues->GetString("lastProfile");
  if (!last.IsEmpty() && !corrupt) {
    int n = last.ToInt();
    if (n != -1) {
      if (n >= 0 && n < GetProfileCount()) {
        SelectPlayer(n, true, true);
      } else {
        EngineLog::Writef("profiles: lastProfile %d names no listed player", n);
        SetLastProfile(-1);
      }
    }
  } else {
    SetLastProfile(-1);
  }
  // The check above left the last listed player open; with no player selected no file may
  // stay open, or a save would write another player's progress into it.
  if (GetCurrentIndex() < 0) userSettings->CloseDataMap();
}

vpCProfileManager::~vpCProfileManager() {
  // A failed save is logged; the changes cannot go anywhere else now.
  if (!m_savedAtShutdown) static_cast<void>(SaveGlobalsAndPlayer());
  userSettings.reset();
  globalValues.reset();
}

bool vpCProfileManager::SaveAtShutdown() {
  m_savedAtShutdown = true;
  if (SaveGlobalsAndPlayer()) return true;
  EngineLog::Write(
      "profiles: the saved game could not be written at shut-down; the changes of this session are lost");
  return false;
}

EngineString vpCProfileManager::MoveAside(const EngineString& file) {
  const EngineString aside = vpCDataMap::FreeAsideName(file);
  return !aside.IsEmpty() && RenameFile(file, aside) ? aside : EngineString();
}

void vpCProfileManager::AddNotice(const char* label, const EngineString& player) {
  // Each is told in a box of its own, in this order: what closing the first box repairs,
  // what is lost, then what was restored.
  static const char* const kOrder[] = {"savecorrupt", "savelistrepair", "savelost", "savelistrestored",
                                       "saverestored"};
  auto rank = [](const char* of) {
    int i = 0;
    while (i < int(std::size(kOrder)) && std::strcmp(kOrder[i], of) != 0) ++i;
    return i;
  };
  for (const DamageNotice& notice : m_notices)
    if (notice.player == player && std::strcmp(notice.label, label) == 0) return;
  auto at = m_notices.begin();
  while (at != m_notices.end() && rank(at->label) <= rank(label)) ++at;
  m_notices.insert(at, DamageNotice{label, player});
}

EngineString vpCProfileManager::NoticeText() const {
  const char* label = m_notices.empty() ? "savelistrepair" : m_notices.front().label;
  const EngineString player = m_notices.empty() ? EngineString() : m_notices.front().player;
  return vpNGlobals::stringTable ? vpNGlobals::stringTable->GetTextWith(label, player) : EngineString(label);
}

void vpCProfileManager::NoteRestoredFiles() {
  // The check stopped at the first damage; the repair will find the rest, and the player
  // is told of each file that stands in for a damaged one.
  for (int i = 0; i < kMaxPlayers; ++i) {
    const EngineString name = EngineString::Format("user%02x", i);
    if (std::find(m_restoredFiles.begin(), m_restoredFiles.end(), name) != m_restoredFiles.end() ||
        !FileExists(name + ".dat", true))
      continue;
    vpCDataMap probe(name);
    if (!probe.WasRestored()) continue;
    AddNotice("saverestored", probe.GetString("pName"));
    m_restoredFiles.push_back(name);
  }
}

bool vpCProfileManager::WriteRestoredFiles() {
  bool written = globalValues->WriteRestored();
  vpCDataMap* current = userSettings->GetDataMap();
  if (current) written = current->WriteRestored() && written;
  for (const EngineString& name : m_restoredFiles) {
    if (current && current->GetFileName() == name + ".dat") continue;
    vpCDataMap other(name);
    if (other.WasRestored()) written = other.WriteRestored() && written;
  }
  m_restoredFiles.clear();
  return written;
}

void vpCProfileManager::SetLastProfile(int index) { globalValues->SetInt("lastProfile", index); }

EngineString vpCProfileManager::GetGlobalValue(const EngineString& key) const {
  return globalValues->GetString(key);
}

int vpCProfileManager::GetProfileCount() const {
  int count = 0;
  while (HasKey(globalValues.get(), ProfileKey(count))) ++count;
  return count;
}

EngineString vpCProfileManager::GetProfileName(int index) const {
  return globalValues->GetString(ProfileKey(index));
}

EngineString vpCProfileManager::GetProfileFileName(int index) const {
  return globalValues->GetString(ProfileFileKey(index));
}

int vpCProfileManager::GetCurrentIndex() const {
  EngineString last = globalValues->GetString("lastProfile");
  if (last.IsEmpty()) return -1;
  int n = last.ToInt();
  return (n >= 0 && n < GetProfileCount()) ? n : -1;
}

bool vpCProfileManager::PlayerNameExists(const EngineString& name) const {
  int count = GetProfileCount();
  for (int i = 0; i < count; ++i)
    if (GetProfileName(i) == name) return true;
  return false;
}

EngineString vpCProfileManager::FindFreeFileName() const {
  int count = GetProfileCount();
  auto listed = [&](const EngineString& candidate) {
    for (int i = 0; i < count; ++i)
      if (GetProfileFileName(i) == candidate) return true;
    return false;
  };
  // A file left in the folder without a list entry (one that could not be read, or a delete
  // that failed) is somebody's data: a new player does not take it over while another name is free.
  for (int number = 0; number < kMaxPlayers; ++number) {
    EngineString candidate = EngineString::Format("user%02x", number);
    if (!listed(candidate) && !FileExists(candidate + ".dat", true)) return candidate;
  }
  for (int number = 0;; ++number) {
    EngineString candidate = EngineString::Format("user%02x", number);
    if (!listed(candidate)) return candidate;
  }
}

void vpCProfileManager::ReplaceUserSettings(vpCUserSettings* settings) {
  if (settings == userSettings.get()) return;
  userSettings.reset(settings);
}

void vpCProfileManager::OpenPlayer(int index) {
  userSettings->CloseDataMap();
  EngineString name = GetProfileFileName(index);
  if (!IsValidPlayerFileName(name)) {
    // An edited list must never make the game write or delete outside the player files.
    EngineLog::Writef("profiles: player %d has the file name \"%s\", which is not a player file; not opened",
                      index, name.c_str());
    return;
  }
  userSettings->Open(name);
}

bool vpCProfileManager::SaveCurrentPlayerData() {
  if (userSettings->currentLocation == "map") userSettings->currentLocation = userSettings->previousLocation;
  vpCDataMap* map = userSettings->GetDataMap();
  // A file restored from its previous generation is written once the player has read so.
  if (map && IsCorrupt() && map->IsDamagedOnDisk()) return true;
  return map ? map->Save() : true;
}

bool vpCProfileManager::SaveGlobalsAndPlayer() {
  // Until the player has seen the damaged-save message and the repair has run, the damaged
  // file stays as it is: saving the empty list over it (at shut-down, say) would lose what
  // the repair keeps aside.
  const vpCDataMap::Status status = globalValues->GetStatus();
  const bool awaitingRepair =
      IsCorrupt() && (status == vpCDataMap::kUnreadable || status == vpCDataMap::kChecksumMismatch ||
                      globalValues->IsDamagedOnDisk());
  bool globalsSaved = awaitingRepair || globalValues->Save();
  bool playerSaved = SaveCurrentPlayerData();
  return globalsSaved && playerSaved;
}

bool vpCProfileManager::IsAnythingDirty() const {
  vpCDataMap* map = userSettings->GetDataMap();
  return globalValues->IsDirty() || (map && map->IsDirty());
}

void vpCProfileManager::StartJobWithMessage(bool (*job)(void*)) {
  int id = vpNGlobals::threadManager->Start(job, this, 0.0f);
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->ShowSavingMessage(id);
}

void vpCProfileManager::VerifyProfiles() {
  int count = GetProfileCount();
  if (count == 0) {
    for (int i = 0; i < kMaxPlayers; ++i) {
      vpCDataMap probe(EngineString::Format("user%02x", i));
      if (probe.GetStatus() != vpCDataMap::kNoFile) {
        EngineLog::Writef("profiles: %s exists although no player is listed", probe.GetFileName().c_str());
        AddNotice("savelistrepair");
        corrupt = true;
        corruptBoxShown = false;
        return;
      }
    }
    return;
  }
  std::set<EngineString> seen;
  for (int i = 0; i < count; ++i) {
    EngineString name = GetProfileFileName(i);
    if (!seen.insert(name).second) {
      // Two players on one file would lose each other's progress, and deleting one would
      // delete the other.
      EngineLog::Writef("profiles: player %d shares the file \"%s\" with another player", i, name.c_str());
      userSettings->CloseDataMap();
      AddNotice("savelistrepair");
      corrupt = true;
      corruptBoxShown = false;
      return;
    }
    if (!IsValidPlayerFileName(name)) {
      EngineLog::Writef("profiles: player %d has the file name \"%s\", which is not a player file", i,
                        name.c_str());
      userSettings->CloseDataMap();
      AddNotice("savelistrepair");
      corrupt = true;
      corruptBoxShown = false;
      return;
    }
    OpenPlayer(i);
    vpCDataMap* map = userSettings->GetDataMap();
    if (map && map->WasRestored()) {
      AddNotice("saverestored", GetProfileName(i));
      m_restoredFiles.push_back(name);
    }
    if (!map || map->GetStatus() != vpCDataMap::kLoaded) {
      EngineLog::Writef("profiles: the file of player %d (%s.dat) is missing or damaged", i, name.c_str());
      if (map && map->GetStatus() == vpCDataMap::kChecksumMismatch)
        AddNotice("savelost", GetProfileName(i));
      else
        AddNotice("savelistrepair");
      // Until the repair no player is open, so nothing writes over the damaged file.
      userSettings->CloseDataMap();
      corrupt = true;
      corruptBoxShown = false;
      return;
    }
  }
  // An intact player file that the list does not name is somebody's progress: the repair
  // takes it into the list.
  for (int i = 0; i < kMaxPlayers; ++i) {
    const EngineString name = EngineString::Format("user%02x", i);
    if (seen.count(name) || !FileExists(name + ".dat", true)) continue;
    vpCDataMap probe(name);
    if (probe.GetStatus() != vpCDataMap::kLoaded) continue;
    EngineLog::Writef("profiles: %s is a player file that the player list does not name",
                      probe.GetFileName().c_str());
    userSettings->CloseDataMap();
    AddNotice("savelistrepair");
    corrupt = true;
    corruptBoxShown = false;
    return;
  }
}

void vpCProfileManager::SelectPlayer(int index, bool userChosen, bool remember) {
  if (userChosen) SaveAll(false);
  OpenPlayer(index);
  if (remember) SetLastProfile(index);
  if (userChosen) userSettings->ApplyVolumes();
}

void vpCProfileManager::SaveAll(bool askPlatform) {
  if (askPlatform && vpNGlobals::platform && !vpNGlobals::platform->IsStorageReady()) return;
  if (!IsAnythingDirty()) return;
  StartJobWithMessage(&vpCProfileManager::SaveJob);
}

bool vpCProfileManager::SaveJob(void* data) {
  auto* self = static_cast<vpCProfileManager*>(data);
  Notice(false);
  bool saved = self->SaveGlobalsAndPlayer();
  Notice(true);
  return saved;
}

bool vpCProfileManager::AddPlayer(const EngineString& name, bool casualMode, bool maleCharacter) {
  if (PlayerNameExists(name)) return false;
  if (GetProfileCount() >= kMaxPlayers) {
    EngineLog::Writef("profiles: no room for another player (%d at most)", kMaxPlayers);
    return false;
  }
  pendingName = name;
  pendingCasualMode = casualMode;
  pendingMaleCharacter = maleCharacter;
  StartJobWithMessage(&vpCProfileManager::NewPlayerJob);
  return true;
}

bool vpCProfileManager::NewPlayerJob(void* data) {
  auto* self = static_cast<vpCProfileManager*>(data);
  Notice(false);
  int n = self->GetProfileCount();
  vpCDataMap* globals = self->globalValues.get();
  globals->SetString(ProfileKey(n), self->pendingName);
  const EngineString file = self->FindFreeFileName();
  globals->SetString(ProfileFileKey(n), file);
  // A previous generation left under a free name is nobody's: it never stands in for the
  // new player's file.
  DeleteFile(file + ".dat.prev");
  bool saved = self->SaveCurrentPlayerData();
  self->OpenPlayer(n);
  vpCUserSettings* settings = self->userSettings.get();
  vpCDataMap* map = settings->GetDataMap();
  settings->pName = self->pendingName;
  settings->casualMode = self->pendingCasualMode;
  settings->maleCharacter = self->pendingMaleCharacter;
  if (map) {
    map->SetString("pName", self->pendingName);
    map->SetInt("casualMode", self->pendingCasualMode ? 1 : 0);
    map->SetInt("maleCharacter", self->pendingMaleCharacter ? 1 : 0);
  }
  self->SetLastProfile(n);
  settings->playerIdHash = static_cast<uint16_t>(Random16());
  if (map) map->SetInt("playerIdHash", settings->playerIdHash);
  saved = globals->Save() && saved;
  saved = (map ? map->Save() : true) && saved;
  // The platform's minimum saving-message time is 0 here and jobs run at once, so there is
  // nothing to wait for before the notice.
  Notice(true);
  return saved;
}

void vpCProfileManager::DeletePlayer() {
  int n = GetCurrentIndex();
  vpCDataMap* current = userSettings->GetDataMap();
  if (n < 0 || !current) return;
  fileToDelete = current->GetFileName();
  int count = GetProfileCount();
  for (int i = n; i <= count - 2; ++i) {
    globalValues->SetString(ProfileKey(i), GetProfileName(i + 1));
    globalValues->SetString(ProfileFileKey(i), GetProfileFileName(i + 1));
  }
  EraseKey(globalValues.get(), ProfileKey(count - 1));
  EraseKey(globalValues.get(), ProfileFileKey(count - 1));
  userSettings->CloseDataMap();
  userSettings->Open(EngineString());
  int left = count - 1;
  int selection = (n == count - 1) ? n - 1 : n;
  if (left <= 0) {
    SetLastProfile(-1);
  } else {
    OpenPlayer(selection);
    SetLastProfile(selection);
  }
  StartJobWithMessage(&vpCProfileManager::DeleteJob);
}

bool vpCProfileManager::DeleteJob(void* data) {
  auto* self = static_cast<vpCProfileManager*>(data);
  Notice(false);
  if (!self->fileToDelete.IsEmpty()) {
    DeleteFile(self->fileToDelete);
    DeleteFile(self->fileToDelete + ".prev");
  }
  bool saved = self->SaveGlobalsAndPlayer();
  Notice(true);
  return saved;
}

bool vpCProfileManager::HasGameInProgress() const { return !userSettings->GetCurrentLocation().IsEmpty(); }

bool vpCProfileManager::ShowCorruptSaveBox() {
  if (!corrupt && m_notices.empty()) return false;
  vpIScreens* screens = vpNGlobals::screens;
  if (!corruptBoxShown) {
    if (screens && screens->ShowInfoBox(EngineString(), NoticeText(), true)) {
      corruptBoxShown = true;
      return true;
    }
    // Without a box to show, the repair goes ahead at once.
    EngineLog::Write("profiles: the save was damaged; repairing without a message");
    m_notices.clear();
  } else if (screens && screens->IsInfoBoxOpen()) {
    return true;
  }
  corruptBoxShown = false;
  if (!m_notices.empty()) m_notices.erase(m_notices.begin());
  if (!m_repaired) {
    // The first box closed: the repair runs. Cleared first, so the repair's own save writes
    // the rebuilt list.
    m_repaired = true;
    m_rebuildList = corrupt;
    corrupt = false;
    StartJobWithMessage(&vpCProfileManager::RepairJob);
  }
  // The next damaged file's box.
  return !m_notices.empty() && ShowCorruptSaveBox();
}

bool vpCProfileManager::RepairJob(void* data) {
  auto* self = static_cast<vpCProfileManager*>(data);
  Notice(false);
  bool saved = !self->m_rebuildList || self->RebuildProfileList();
  self->m_rebuildList = false;
  saved = self->WriteRestoredFiles() && saved;
  saved = SaveJob(data) && saved;
  Notice(true);
  return saved;
}

bool vpCProfileManager::RebuildProfileList() {
  // Whatever is open came from the untrusted list; it is dropped unsaved.
  userSettings->CloseDataMap();
  const vpCDataMap::Status status = globalValues->GetStatus();
  if (status == vpCDataMap::kChecksumMismatch) {
    // The rebuilt list is saved over the damaged file: keep its bytes (the high scores) aside.
    EngineString file = globalValues->GetFileName();
    if (FileExists(file, true)) {
      const EngineString aside = MoveAside(file);
      if (!aside.IsEmpty())
        EngineLog::Writef("profiles: %s failed its checksum and was moved to %s", file.c_str(),
                          aside.c_str());
      else
        EngineLog::Writef(
            "profiles: %s failed its checksum and could not be moved aside; the rebuilt list "
            "will be saved over it",
            file.c_str());
    }
  }
  if (status == vpCDataMap::kUnreadable || status == vpCDataMap::kChecksumMismatch)
    SetLastProfile(-1);
  else
    globalValues->EraseKeysContaining("profile");
  int count = 0;
  for (int i = 0; i < kMaxPlayers; ++i) {
    EngineString name = EngineString::Format("user%02x", i);
    vpCDataMap probe(name);
    const vpCDataMap::Status probeStatus = probe.GetStatus();
    if (probeStatus == vpCDataMap::kLoaded) {
      // A file restored from its previous generation is written whole again now; a failed
      // write is logged, and the next start restores it the same way.
      if (probe.WasRestored()) static_cast<void>(probe.WriteRestored());
      globalValues->SetString(ProfileFileKey(count), name);
      globalValues->SetString(ProfileKey(count), probe.GetString("pName"));
      ++count;
    } else if (probeStatus == vpCDataMap::kChecksumMismatch) {
      // Kept aside rather than deleted, so a damaged player can still be recovered by hand.
      const EngineString file = probe.GetFileName();
      const EngineString aside = MoveAside(file);
      if (!aside.IsEmpty())
        EngineLog::Writef("profiles: %s failed its checksum and was moved to %s", file.c_str(),
                          aside.c_str());
      else
        EngineLog::Writef("profiles: %s failed its checksum and could not be moved aside", file.c_str());
    } else if (probeStatus == vpCDataMap::kUnreadable) {
      EngineLog::Writef("profiles: %s could not be opened and is left alone", probe.GetFileName().c_str());
    }
  }
  bool saved = true;
  if (count == 0) {
    SetLastProfile(-1);
    return saved;
  }
  SetLastProfile(0);
  if (IsAnythingDirty()) StartJobWithMessage(&vpCProfileManager::SaveJob);
  OpenPlayer(0);
  SetLastProfile(0);
  userSettings->ApplyVolumes();
  return saved;
}
