/*
 * Holds one player's settings and progress twice: as plain fields for quick reading, and as text
 * keys in a vpCDataMap that it owns. Opening a player either fills the fields from a loaded map or
 * writes new-player defaults into the map. Later changes go into the map's keys, and into the
 * matching field where there is one; the profile manager then fetches the map and saves it. The
 * journal lists also have lookup sets and counters, which tell whether set and stored text still
 * match the list.
 */
#include "persistence/vpCUserSettings.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "core/vpStringHelpers.h"
#include "persistence/vpCDataMap.h"
#include "platform/vpIAudioManager.h"

vpCUserSettings::vpCUserSettings(const EngineString& name) { Open(name); }

vpCUserSettings::~vpCUserSettings() { CloseDataMap(); }

// Does not call Save, so a caller that wants pending changes kept must save first. The fields keep
// their values, and with the pointer null the setters below leave storage alone.
void vpCUserSettings::CloseDataMap() {
  delete dataMap;
  dataMap = nullptr;
}

// An empty name opens nothing and leaves the current state as it is. Otherwise call CloseDataMap
// first, as the profile manager does, because the pointer is replaced without deleting the old
// map. Any status but kLoaded, so a damaged file as well as a missing one, gets the defaults.
void vpCUserSettings::Open(const EngineString& name) {
  if (name.IsEmpty()) return;
  dataMap = new vpCDataMap(name);
  if (dataMap->GetStatus() == vpCDataMap::kLoaded)
    ReadAll();
  else
    WriteNewPlayerDefaults();
}

EngineString vpCUserSettings::GetValue(const EngineString& key) const {
  return dataMap ? dataMap->GetString(key) : EngineString();
}

void vpCUserSettings::SetKey(const char* key, const EngineString& value) {
  if (dataMap) dataMap->SetString(EngineString(key), value);
}

void vpCUserSettings::SetKeyInt(const char* key, int value) {
  if (dataMap) dataMap->SetInt(EngineString(key), value);
}

uint32_t vpCUserSettings::GetScore() { return GetValue("score").ToULong(); }

EngineString vpCUserSettings::GetMapStar(const EngineString&) { return EngineString("gold"); }

void vpCUserSettings::ReadAll() {
  if (!dataMap) return;
  pName = dataMap->GetString("pName");
  // Only the low 16 bits are kept, so a stored 65537 reads as 1.
  playerIdHash = static_cast<uint16_t>(dataMap->GetInt("playerIdHash") & 0xffff);
  sfxVol = dataMap->GetInt("sfxVol");
  musicVol = dataMap->GetInt("musicVol");
  fullScr = dataMap->GetInt("fullScr") != 0;
  muteAll = dataMap->GetInt("muteAll") != 0;
  customCursor = dataMap->GetInt("customCursor") != 0;
  casualMode = dataMap->GetInt("casualMode") != 0;
  maleCharacter = dataMap->GetInt("maleCharacter") != 0;
  currentLocation = dataMap->GetString("currentLocation");
  previousLocation = currentLocation;
  tutorialsSeen = dataMap->GetString("tutorialsSeen");
  tutorialSkipped = dataMap->GetInt("tutorialSkipped") == 1;
  jrnCurrPg = dataMap->GetInt("jrnCurrPg");
  lastGui = dataMap->GetString("lastGui");
  ReadJournalLists();
}

void vpCUserSettings::ReadJournalLists() {
  journalEntries.clear();
  for (const EngineString& token : StrSplitTokens(GetValue("jrnEntries"), ","))
    journalEntries.push_back(token.ToInt());
  journalTasks = StrSplitTokens(GetValue("jrnTasks"), " ");
  // The stored texts are as the file had them: the next add writes them out whole.
  m_journalEntriesWritten = m_journalTasksWritten = SIZE_MAX;
  // No list has this length, so the next lookup rebuilds the sets even if the new list is as long
  // as the old one.
  m_journalEntrySetSize = m_journalTaskSetSize = SIZE_MAX;
}

void vpCUserSettings::WriteJournalEntries() {
  EngineString text;
  for (int32_t entry : journalEntries) text += EngineString::Format("%d,", entry);
  SetKey("jrnEntries", text);
  m_journalEntriesWritten = journalEntries.size();
  m_journalEntriesBytes = text.ByteLength();
}

void vpCUserSettings::WriteJournalTasks() {
  EngineString text;
  // The space is the separator ReadJournalLists splits on, so a task name must not contain one.
  for (const EngineString& task : journalTasks) {
    text += task;
    text += " ";
  }
  SetKey("jrnTasks", text);
  m_journalTasksWritten = journalTasks.size();
  m_journalTasksBytes = text.ByteLength();
}

void vpCUserSettings::IndexJournalEntries() {
  // Length is the only sign of a changed list: code that swaps items but keeps the count must also
  // reset this counter. It holds the list's length, not the set's, which is smaller when the
  // stored list has duplicates.
  if (m_journalEntrySetSize == journalEntries.size()) return;
  m_journalEntrySet.clear();
  m_journalEntrySet.insert(journalEntries.begin(), journalEntries.end());
  m_journalEntrySetSize = journalEntries.size();
}

void vpCUserSettings::IndexJournalTasks() const {
  if (m_journalTaskSetSize == journalTasks.size()) return;
  m_journalTaskSet.clear();
  for (const EngineString& task : journalTasks) m_journalTaskSet.insert(task.ToStd());
  m_journalTaskSetSize = journalTasks.size();
}

// Adds one item to the stored text without building it all again. With entries 0 and 12 the text
// is "0,12,", count 2 and 5 bytes; adding 7 appends "7," and leaves count 3 and 7 bytes. False
// means nothing was counted, and the caller writes the whole list.
bool vpCUserSettings::AppendJournalItem(const char* key, const EngineString& item, size_t countBefore,
                                        size_t& written, size_t& writtenBytes) {
  if (!dataMap || written != countBefore) return false;
  const EngineString* stored = dataMap->FindString(key);
  // A different length means the key was changed by some other route, so appending would build on
  // text that does not match the list.
  if ((stored ? stored->ByteLength() : 0) != writtenBytes) return false;
  if (!dataMap->AppendString(EngineString(key), item)) return false;
  written = countBefore + 1;
  writtenBytes += item.ByteLength();
  return true;
}

void vpCUserSettings::AddJournalEntry(int number) {
  IndexJournalEntries();
  // A number already in the journal ends here, leaving list and stored text untouched.
  if (!m_journalEntrySet.insert(number).second) return;
  journalEntries.push_back(number);
  // Keeps the counter level with the list just extended; otherwise each add would rebuild the set.
  ++m_journalEntrySetSize;
  // The item is already in the list, so the count before it is the size less one.
  if (!AppendJournalItem("jrnEntries", EngineString::Format("%d,", number), journalEntries.size() - 1,
                         m_journalEntriesWritten, m_journalEntriesBytes))
    WriteJournalEntries();
}

void vpCUserSettings::AddJournalTask(const EngineString& name) {
  IndexJournalTasks();
  if (!m_journalTaskSet.insert(name.ToStd()).second) return;
  journalTasks.push_back(name);
  ++m_journalTaskSetSize;
  if (!AppendJournalItem("jrnTasks", name + " ", journalTasks.size() - 1, m_journalTasksWritten,
                         m_journalTasksBytes))
    WriteJournalTasks();
}

bool vpCUserSettings::HasJournalTask(const EngineString& name) const {
  IndexJournalTasks();
  return m_journalTaskSet.count(name.ToStd()) != 0;
}

// Volumes, screen mode, mute and cursor are written from the fields as they stand, so a new player
// takes over those of the player read before. The remaining settings get fixed values, and
// ResetProgress then starts the game state afresh.
void vpCUserSettings::WriteNewPlayerDefaults() {
  playerIdHash = 0;
  SetKeyInt("playerIdHash", 0);
  SetKeyInt("musicVol", musicVol);
  SetKeyInt("sfxVol", sfxVol);
  SetKeyInt("fullScr", fullScr ? 1 : 0);
  SetKeyInt("muteAll", muteAll ? 1 : 0);
  SetKeyInt("customCursor", customCursor ? 1 : 0);
  casualMode = true;
  SetKeyInt("casualMode", 1);
  maleCharacter = false;
  SetKeyInt("maleCharacter", 0);
  tutorialSkipped = false;
  SetKeyInt("tutorialSkipped", 0);
  SetKeyInt("hintTime", -1);
  SetKeyInt("firstInventorySlot", 0);
  ResetProgress();
}

// Starts the game over for the same player: volumes, name and mode stay. Scene keys are erased,
// which brings CountSavedScenes to 0, while the invData and pendInvData keys remain with empty
// values.
void vpCUserSettings::ResetProgress() {
  SetKey("map", EngineString());
  if (dataMap) {
    dataMap->EraseKeysContaining(".lua");
    dataMap->EraseKeysContaining(".txt");
    dataMap->SetKeysContaining("invData", EngineString());
    dataMap->SetKeysContaining("pendInvData", EngineString());
  }
  tutorialsSeen = EngineString();
  SetKey("tutorialsSeen", EngineString());
  tutorialSkipped = false;
  SetKeyInt("tutorialSkipped", 0);
  jrnCurrPg = 0;
  SetKeyInt("jrnCurrPg", 0);
  journalEntries.clear();
  // The counters still describe the old list, so after earlier entries this add rebuilds the set
  // and writes "0," over the old text.
  AddJournalEntry(0);
  journalTasks.clear();
  SetKey("jrnTasks", EngineString());
  SetKey("score", EngineString());
  lastGui = EngineString();
  SetKey("lastGui", EngineString());
  // Must come before the next line clears currentLocation, or the place the player left would be
  // lost.
  previousLocation = currentLocation;
  currentLocation = EngineString();
  SetKey("currentLocation", EngineString());
  SetKey("mapNewLevel", EngineString());
  playerIdHash = static_cast<uint16_t>(Random16());
  SetKeyInt("playerIdHash", playerIdHash);
  SetKeyInt("hintTime", -1);
  SetKeyInt("firstInventorySlot", 0);
  OnProgressReset();
}

// Levels are stored in thousandths, so 750 becomes 0.75. Muting sends 0 but leaves the stored
// levels alone, so they return when it is switched off. Group 0 is effects, group 1 music.
void vpCUserSettings::ApplyVolumes() {
  if (!vpNGlobals::audioManager) return;
  float effects = muteAll ? 0.0f : static_cast<float>(sfxVol) / 1000.0f;
  float music = muteAll ? 0.0f : static_cast<float>(musicVol) / 1000.0f;
  vpNGlobals::audioManager->SetGroupVolume(effects, 0);
  vpNGlobals::audioManager->SetGroupVolume(music, 1);
}

// The profile manager falls back on previousLocation when it saves while the current location is
// "map". Only one step back is remembered.
void vpCUserSettings::SetCurrentLocation(const EngineString& name) {
  previousLocation = currentLocation;
  currentLocation = name;
  SetKey("currentLocation", name);
}

bool vpCUserSettings::IsSceneVisited(const EngineString& scene) const {
  return GetValue("map").Find(scene) >= 0;
}

void vpCUserSettings::AddVisitedScene(const EngineString& scene) {
  if (IsSceneVisited(scene)) return;
  SetKey("map", GetValue("map") + scene);
}

EngineString vpCUserSettings::GetMapNewLevel() const { return GetValue("mapNewLevel"); }

void vpCUserSettings::SetMapNewLevel(const EngineString& text) { SetKey("mapNewLevel", text); }

EngineString vpCUserSettings::GetInvData(const EngineString& scene) const {
  return GetValue(EngineString("invData") + scene);
}

// Each scene has its own key, the prefix followed by the scene name. ResetProgress finds these
// keys by that prefix, so the two must change together.
void vpCUserSettings::SetInvData(const EngineString& value, const EngineString& scene) {
  if (dataMap) dataMap->SetString(EngineString("invData") + scene, value);
}

EngineString vpCUserSettings::GetPendInvData(const EngineString& scene) const {
  return GetValue(EngineString("pendInvData") + scene);
}

void vpCUserSettings::SetPendInvData(const EngineString& value, const EngineString& scene) {
  if (dataMap) dataMap->SetString(EngineString("pendInvData") + scene, value);
}

EngineString vpCUserSettings::GetPresentingInvData(const EngineString& scene) const {
  return GetValue(EngineString("presentingInvData") + scene);
}

void vpCUserSettings::SetPresentingInvData(const EngineString& value, const EngineString& scene) {
  if (dataMap) dataMap->SetString(EngineString("presentingInvData") + scene, value);
}

int vpCUserSettings::CountSavedScenes() const {
  if (!dataMap) return 0;
  // The larger count is taken rather than the sum, so a scene with both kinds of key is not
  // counted twice: 3 ".lua" and 2 ".txt" keys give 3.
  return std::max(dataMap->CountKeysContaining(".lua"), dataMap->CountKeysContaining(".txt"));
}
