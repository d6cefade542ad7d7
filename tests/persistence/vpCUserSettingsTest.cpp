// Player settings: the defaults of a new player, reading back, the progress reset and the
// volume rule, over data files in a temporary user folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "game/CGameSpecificUserSettings.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpIAudioManager.h"
#include "tests/support/GrowthRatio.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServiceFixture.h"

namespace {

// Records the volumes it is given.
class RecordingAudio : public SilentAudio {
 public:
  // The pair is stored group first, the reverse of the parameter order, so the expectations below
  // read as (group, volume).
  void SetGroupVolume(float volume, int group) override { groups.emplace_back(group, volume); }
  void SetMasterVolume(float volume) override { master.push_back(volume); }
  std::vector<std::pair<int, float>> groups;
  std::vector<float> master;
};

}  // namespace

TEST(UserSettings, NewFirstPlayerGetsTheDefaults) {
  TempUserFolder folder("settings");
  vpNGlobals::randomState = 12345;
  vpCUserSettings settings(EngineString("user00"));
  vpCDataMap* map = settings.GetDataMap();
  ASSERT_NE(map, nullptr);
  // Status 1 is what a player without a file gets; one read from a saved file has status 0, as the
  // next test shows.
  EXPECT_EQ(map->GetStatus(), 1);
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {{"sfxVol", "750"},        {"musicVol", "750"},
               {"fullScr", "1"},         {"muteAll", "0"},
               {"customCursor", "0"},    {"casualMode", "1"},
               {"maleCharacter", "0"},   {"hintTime", "-1"},
               {"jrnEntries", "0,"},     {"firstInventorySlot", "0"},
               {"tutorialSkipped", "0"}, {"score", ""},
               {"currentLocation", ""},  {"map", ""}};
  // All values are compared as the text the map holds. Volumes are whole thousandths, so "750"
  // means 0.75, and the journal starts with entry 0 and its comma.
  for (const Case& c : cases) EXPECT_EQ(map->GetString(c.key).ToStd(), c.value) << c.key;
  int hash = map->GetInt("playerIdHash");
  EXPECT_GE(hash, 0);
  EXPECT_LT(hash, 65536);
  EXPECT_EQ(hash, settings.playerIdHash);
  EXPECT_TRUE(settings.casualMode);
  EXPECT_TRUE(map->IsDirty());
}

TEST(UserSettings, SavedPlayerReadsBackAndNewPlayerInheritsVolumes) {
  TempUserFolder folder("settings");
  {
    // The inner scope ends this object before the second one opens the same player, so the values
    // checked below have to come from the file.
    vpCUserSettings settings(EngineString("user03"));
    vpCDataMap* map = settings.GetDataMap();
    map->SetString("pName", "Ada");
    map->SetInt("sfxVol", 200);
    map->SetInt("musicVol", 300);
    map->SetInt("fullScr", 0);
    map->SetString("currentLocation", "scenes/garden");
    map->SetString("jrnEntries", "0,4,9,");
    map->SetString("jrnTasks", "key lamp ");
    map->SetInt("tutorialSkipped", 2);
    ASSERT_TRUE(map->Save());
  }
  vpCUserSettings settings(EngineString("user03"));
  EXPECT_EQ(settings.GetDataMap()->GetStatus(), 0);
  EXPECT_EQ(settings.pName, "Ada");
  EXPECT_EQ(settings.sfxVol, 200);
  EXPECT_EQ(settings.musicVol, 300);
  EXPECT_FALSE(settings.fullScr);
  EXPECT_FALSE(settings.tutorialSkipped);  // only the value 1 counts
  EXPECT_EQ(settings.GetCurrentLocation(), "scenes/garden");
  EXPECT_EQ(settings.previousLocation, "scenes/garden");
  EXPECT_EQ(settings.journalEntries, (std::vector<int32_t>{0, 4, 9}));
  EXPECT_TRUE(settings.HasJournalTask("lamp"));
  // Task names are compared whole: "lam" is only the start of "lamp" and does not match. Visited
  // scenes follow a looser rule.
  EXPECT_FALSE(settings.HasJournalTask("lam"));

  // Switching to a player without a file writes the old player's volumes as the defaults.
  settings.CloseDataMap();
  // The object's volume fields outlive the closed map, so the new player gets "200" where a fresh
  // object would write "750". The location is not carried over.
  settings.Open(EngineString("user04"));
  EXPECT_EQ(settings.GetDataMap()->GetString("sfxVol"), "200");
  EXPECT_EQ(settings.GetDataMap()->GetString("fullScr"), "0");
  EXPECT_EQ(settings.GetCurrentLocation(), "");
}

TEST(UserSettings, LongJournalListsOfASaveReadInOnePass) {
  // Each entry popped off the front used to copy the rest of the list: a player file like
  // this one took tens of seconds to open.
  TempUserFolder folder("settings");
  std::string entries, tasks;
  for (int i = 0; i < 200000; ++i) {
    // Both texts are built in the stored form, each item followed by its separator. The entries
    // come to 1,288,890 bytes: 10 items of 2 bytes, 90 of 3, and so on up to 100,000 of 7.
    entries += std::to_string(i) + ",";
    tasks += "task" + std::to_string(i) + " ";
  }
  {
    vpCUserSettings settings(EngineString("user05"));
    settings.GetDataMap()->SetString("jrnEntries", entries);
    settings.GetDataMap()->SetString("jrnTasks", tasks);
    ASSERT_TRUE(settings.GetDataMap()->Save());
  }
  vpCUserSettings settings(EngineString("user05"));
  ASSERT_EQ(settings.journalEntries.size(), 200000u);
  EXPECT_EQ(settings.journalEntries.back(), 199999);
  ASSERT_EQ(settings.journalTasks.size(), 200000u);
  EXPECT_EQ(settings.journalTasks[1234], "task1234");
  // -1 is not in the list yet, so it is appended as "-1,", the 3 extra bytes expected below.
  settings.AddJournalEntry(-1);
  EXPECT_EQ(settings.GetValue("jrnEntries").ByteLength(), entries.size() + 3);
}

TEST(UserSettings, JournalListsGrowInLinearTimeAndTheirTextsStayWhole) {
  TempUserFolder folder("settings");
  // Adding n tasks and n entries, each task also looked up once, in the thread's own
  // processor time, so that other programs on a busy machine do not count.
  std::unique_ptr<vpCUserSettings> grown;
  // The first lambda makes a fresh object and the second does n rounds of work on it. The pointer
  // lives outside both, so that the object of the last run can be examined afterwards.
  const double ratio =
      GrowthRatio([&](int) { grown = std::make_unique<vpCUserSettings>(EngineString("user06")); },
                  [&](int n) {
                    for (int i = 0; i < n; ++i) {
                      grown->AddJournalTask(EngineString("task" + std::to_string(i)));
                      grown->AddJournalEntry(i);
                      EXPECT_TRUE(grown->HasJournalTask(EngineString("task" + std::to_string(i / 2))));
                    }
                  });
  EXPECT_LT(ratio, kLinearGrowth);
  EXPECT_EQ(grown->journalTasks.size(), size_t(kGrowthLarge));
  // A new player's list already holds entry 0, so the first add is a duplicate and n adds leave n
  // entries, not n + 1.
  EXPECT_EQ(grown->journalEntries.size(), size_t(kGrowthLarge));

  // The stored texts follow every change, also of lists edited from outside.
  vpCUserSettings settings(EngineString("user07"));
  vpCDataMap* map = settings.GetDataMap();
  settings.AddJournalTask("key");
  settings.AddJournalTask("lamp");
  EXPECT_EQ(map->GetString("jrnTasks"), "key lamp ");
  // Only the list in memory is cleared; the stored text still reads "key lamp ". The lookup has to
  // go by the list, and the next add has to write the text anew from it, giving "door " and not
  // "key lamp door ".
  settings.journalTasks.clear();
  EXPECT_FALSE(settings.HasJournalTask("key"));
  settings.AddJournalTask("door");
  EXPECT_EQ(map->GetString("jrnTasks"), "door ");
  // The list also wins over a text changed behind its back: the next add writes the list, and
  // "changed " is gone.
  map->SetString("jrnTasks", "changed ");
  settings.AddJournalTask("rope");
  EXPECT_EQ(map->GetString("jrnTasks"), "door rope ");
  settings.journalEntries = {5, 6};
  settings.AddJournalEntry(6);
  settings.AddJournalEntry(7);
  EXPECT_EQ(map->GetString("jrnEntries"), "5,6,7,");
  // A save's text as the file had it is written out in the usual form at the next add.
  map->SetString("jrnEntries", "1,2,2");
  map->SetString("jrnTasks", "a b");
  // Reading accepts a last item without its separator and keeps duplicates, so the entries become
  // 1, 2, 2. Only adding refuses duplicates: 2 changes nothing, 3 is appended.
  settings.ReadAll();
  settings.AddJournalEntry(2);
  settings.AddJournalEntry(3);
  settings.AddJournalTask("b");
  settings.AddJournalTask("c");
  EXPECT_EQ(map->GetString("jrnEntries"), "1,2,2,3,");
  EXPECT_EQ(map->GetString("jrnTasks"), "a b c ");
  // A name the file cannot keep leaves the stored text as it was.
  CaptureLog();
  settings.AddJournalTask("tab\there");
  EXPECT_NE(TakeCapturedLog().find("\"jrnTasks\" holds a tab"), std::string::npos);
  EXPECT_EQ(map->GetString("jrnTasks"), "a b c ");
}

TEST(UserSettings, JournalAndVisitedScenes) {
  TempUserFolder folder("settings");
  vpCUserSettings settings(EngineString("user00"));
  settings.AddJournalEntry(3);
  settings.AddJournalEntry(3);
  EXPECT_EQ(settings.GetValue("jrnEntries"), "0,3,");
  settings.AddJournalTask("findKey");
  settings.AddJournalTask("findKey");
  settings.AddJournalTask("openDoor");
  EXPECT_EQ(settings.GetValue("jrnTasks"), "findKey openDoor ");

  settings.AddVisitedScene("gardenShed");
  EXPECT_TRUE(settings.IsSceneVisited("garden"));  // a substring test
  // Visited names are joined without a separator. The text "gardenShed" already contains "garden",
  // so this add changes nothing.
  settings.AddVisitedScene("garden");
  EXPECT_EQ(settings.GetValue("map"), "gardenShed");
  settings.SetCurrentLocation("hall");
  settings.SetCurrentLocation("attic");
  EXPECT_EQ(settings.previousLocation, "hall");
  EXPECT_EQ(settings.GetValue("currentLocation"), "attic");
}

TEST(UserSettings, ResetProgressClearsProgressAndKeepsPresentingInventories) {
  TempUserFolder folder("settings");
  CGameSpecificUserSettings settings(EngineString("user01"));
  vpCDataMap* map = settings.GetDataMap();
  map->SetString("pName", "Bo");
  map->SetInt("sfxVol", 100);
  map->SetString("scenes/hall/hall.txt", "state");
  map->SetString("scenes/cave/cave.lua", "state");
  map->SetString("invDatascenes/hall", "items");
  map->SetString("pendInvDatascenes/hall", "pending");
  // This key ends just like the pending one above, but the reset must tell the two apart: the
  // pending items go and these stay.
  map->SetString("presentingInvDatascenes/hall", "shown");
  map->SetString("score", "1250");
  map->SetString("mapNewLevel", "cave");
  map->SetString("map", "hallcave");
  settings.SetCurrentLocation("scenes/hall");
  settings.AddJournalEntry(7);
  settings.AddJournalTask("x");
  EXPECT_EQ(settings.GetScore(), 1250u);
  // One .txt key and one .lua key are set, yet together they count as one saved scene.
  EXPECT_EQ(settings.CountSavedScenes(), 1);

  settings.ResetProgress();

  EXPECT_EQ(map->CountKeysContaining(".txt"), 0);
  EXPECT_EQ(map->CountKeysContaining(".lua"), 0);
  EXPECT_EQ(map->GetString("invDatascenes/hall"), "");
  EXPECT_EQ(map->GetString("pendInvDatascenes/hall"), "");
  EXPECT_EQ(map->GetString("presentingInvDatascenes/hall"), "shown");
  EXPECT_EQ(map->GetString("pName"), "Bo");
  EXPECT_EQ(map->GetString("sfxVol"), "100");
  // The journal goes back to a new player's "0,", not to an empty text, and the list in memory has
  // to follow it.
  EXPECT_EQ(map->GetString("jrnEntries"), "0,");
  EXPECT_EQ(map->GetString("jrnTasks"), "");
  EXPECT_EQ(map->GetString("map"), "");
  EXPECT_EQ(map->GetString("mapNewLevel"), "");
  EXPECT_EQ(map->GetString("currentLocation"), "");
  EXPECT_EQ(map->GetString("hintTime"), "-1");
  EXPECT_EQ(settings.GetScore(), 0u);
  // The reset empties the current location, while the previous one names the place the player was
  // in.
  EXPECT_EQ(settings.previousLocation, "scenes/hall");
  EXPECT_EQ(settings.journalEntries, (std::vector<int32_t>{0}));
  EXPECT_EQ(settings.GetMapStar("anything"), "gold");
}

TEST(UserSettings, ApplyVolumesUsesThousandthsAndMute) {
  RecordingAudio audio;
  vpIAudioManager* saved = vpNGlobals::audioManager;
  vpNGlobals::audioManager = &audio;
  // Settings made without a player name have no data map, so ApplyVolumes has to work from the
  // fields alone.
  vpCUserSettings settings{EngineString()};
  EXPECT_EQ(settings.GetDataMap(), nullptr);
  settings.sfxVol = 250;
  settings.musicVol = 1000;
  settings.ApplyVolumes();
  settings.muteAll = true;
  settings.ApplyVolumes();
  // The global is put back before the first ASSERT, which leaves the test on failure and would
  // otherwise keep the global pointing to the destroyed local recorder.
  vpNGlobals::audioManager = saved;
  ASSERT_EQ(audio.groups.size(), 4u);
  EXPECT_EQ(audio.groups[0], std::make_pair(0, 0.25f));
  EXPECT_EQ(audio.groups[1], std::make_pair(1, 1.0f));
  EXPECT_EQ(audio.groups[2], std::make_pair(0, 0.0f));
  EXPECT_EQ(audio.groups[3], std::make_pair(1, 0.0f));
  // Muting sends 0 to both groups but leaves the field alone, so the chosen volume is not lost.
  EXPECT_EQ(settings.sfxVol, 250);
  EXPECT_TRUE(audio.master.empty());
}
