/*
 * Keeps a table of ten scores in memory, best first, and mirrors it to the profile manager's
 * global values. A submission first loads the table, then finds the player's own entry or takes
 * the last place, overwrites it if the score is good enough, lets it rise and saves. Entry i is
 * spread over three arrays, so a change of place has to touch all three together. Without stored
 * values the table starts from the application settings, with built-in scores and names behind
 * them.
 */
#include "menus/vpNHighScores.h"

#include <utility>

#include "core/vpNGlobals.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpSettings.h"

namespace vpNHighScores {
uint32_t highScoreValues[vpNConstants::highScoreCount] = {};
int32_t highScoreHashes[vpNConstants::highScoreCount] = {};
}  // namespace vpNHighScores

namespace {

using vpNConstants::highScoreCount;
using vpNConstants::highScoreNames;
using vpNHighScores::highScoreHashes;
using vpNHighScores::highScoreValues;

constexpr uint32_t kDefaultScores[highScoreCount] = {2500, 2000, 1750, 1500, 1250, 1000, 800, 600, 400, 350};
const char* const kDefaultNames[highScoreCount] = {"Ada",  "Bram", "Cleo", "Dov",  "Esme",
                                                   "Finn", "Gwen", "Hugo", "Iris", "Jago"};

vpCDataMap* GlobalValues() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetGlobalValues() : nullptr;
}

// The default name of default entry "index" (the application setting, else ours).
EngineString DefaultName(int index) {
  const vpCHOGCore* core = vpCHOGCore::GetInstance();
  const vpSettingsMap* app = core ? core->appSettings : nullptr;
  return GetSettingOr(app, HighScoreKey(vpNConstants::highNameKeyFormat, index), kDefaultNames[index]);
}

// A default entry keeps the id (1 to 10) and the name it was made with.
bool IsDefaultEntry(int i) {
  // The id tells which default the entry began as, wherever it stands now: id 6 is compared with
  // DefaultName(5), not with the name for place i. The name is tested too, because a player's id
  // hash may itself fall within 1 to 10.
  const int32_t id = highScoreHashes[i];
  return id >= 1 && id <= highScoreCount && highScoreNames[i] == DefaultName(id - 1);
}

void SwapEntries(int a, int b) {
  std::swap(highScoreValues[a], highScoreValues[b]);
  std::swap(highScoreNames[a], highScoreNames[b]);
  std::swap(highScoreHashes[a], highScoreHashes[b]);
}

}  // namespace

EngineString HighScoreKey(const EngineString& format, int index) {
  return EngineString::Format(format.c_str(), index);
}

void ResetHighScores() {
  const vpCHOGCore* core = vpCHOGCore::GetInstance();
  const vpSettingsMap* app = core ? core->appSettings : nullptr;
  for (int i = 0; i < highScoreCount; ++i) {
    highScoreValues[i] = static_cast<uint32_t>(GetSettingInt(
        app, HighScoreKey(vpNConstants::highScoreKeyFormat, i), static_cast<int>(kDefaultScores[i])));
    highScoreNames[i] = DefaultName(i);
    highScoreHashes[i] = i + 1;
  }
}

void LoadHighScores() {
  // A nonzero best score marks the table as loaded, so later calls return here.
  if (highScoreValues[0] != 0) return;
  const vpCDataMap* globals = GlobalValues();
  // The first score's key decides for the whole table: if it is there, all thirty keys are read.
  if (globals && !globals->GetString(HighScoreKey(vpNConstants::highScoreKeyFormat, 0)).IsEmpty()) {
    for (int i = 0; i < highScoreCount; ++i) {
      highScoreValues[i] = globals->GetString(HighScoreKey(vpNConstants::highScoreKeyFormat, i)).ToULong();
      highScoreNames[i] = globals->GetString(HighScoreKey(vpNConstants::highNameKeyFormat, i));
      highScoreHashes[i] = globals->GetString(HighScoreKey(vpNConstants::highHashKeyFormat, i)).ToInt();
    }
    return;
  }
  ResetHighScores();
  SaveHighScores();
}

void SaveHighScores() {
  vpCDataMap* globals = GlobalValues();
  if (!globals) return;
  for (int i = 0; i < highScoreCount; ++i) {
    globals->SetString(HighScoreKey(vpNConstants::highScoreKeyFormat, i),
                       EngineString::Format("%u", highScoreValues[i]));
    globals->SetString(HighScoreKey(vpNConstants::highNameKeyFormat, i), highScoreNames[i]);
    globals->SetString(HighScoreKey(vpNConstants::highHashKeyFormat, i),
                       EngineString::Format("%d", highScoreHashes[i]));
  }
}

bool SubmitHighScore() {
  LoadHighScores();
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  vpCUserSettings* player = profiles ? profiles->GetUserSettings() : nullptr;
  if (!player) return false;
  const uint32_t score = player->GetScore();
  const EngineString name = profiles->GetProfileName(profiles->GetGlobalValue("lastProfile").ToInt());
  const int32_t id = static_cast<int32_t>(player->playerIdHash);

  // An entry is the player's by id and name together (ids are 16-bit and may repeat), and
  // a default entry is nobody's.
  int entry = -1;
  for (int i = 0; i < highScoreCount && entry < 0; ++i) {
    if (highScoreHashes[i] == id && highScoreNames[i] == name && !IsDefaultEntry(i)) entry = i;
  }
  if (entry < 0) {
    // The last place holds the lowest score and has to be beaten, not matched: against 350, a
    // score of 350 is turned away and 351 takes the place.
    if (score <= highScoreValues[highScoreCount - 1]) return false;
    entry = highScoreCount - 1;
  }
  // A player's own better entry is never lowered.
  if (score >= highScoreValues[entry]) {
    highScoreHashes[entry] = id;
    highScoreNames[entry] = name;
    highScoreValues[entry] = score;
  }
  // One pass from the bottom: equal scores never swap, so an older entry stays above.
  for (int k = highScoreCount - 1; k >= 1; --k) {
    // With the built-in scores, 1100 replaces 350 at index 9, then passes 400, 600, 800 and 1000
    // and rests at index 5 below 1250. One pass is enough because just one entry changed, and its
    // score can only have risen.
    if (highScoreValues[k] > highScoreValues[k - 1]) SwapEntries(k, k - 1);
  }
  SaveHighScores();
  // Also reached when the player's better entry stayed as it was.
  return true;
}
