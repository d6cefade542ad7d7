// The things a player looks for or clicks in the demo's rooms, as the built tree paints
// them: hidden partly behind what stands in front is fine, hidden all but a few pixels is
// not, for the player cannot see it and its hit mask barely takes a click.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/SplitPictures.h"

namespace {

namespace fs = std::filesystem;

// About a 12 x 12 patch: the smallest thing a player is asked to find and click.
constexpr int kLeastShowing = 150;

bool IsThingToClick(const std::string& entityName) {
  for (const char* kind : {"PCK-", "HDN-", "INV-", "INS-", "PRE-", "BNS-"})
    if (entityName.rfind(kind, 0) == 0) return true;
  return false;
}

TEST(SceneThings, EveryThingToFindOrUseShowsEnoughOfItselfToBeClicked) {
  const fs::path assets = PELMORA_ASSET_DIR;
  int checked = 0;
  for (const fs::directory_entry& folder : fs::directory_iterator(assets / "scenes")) {
    if (!fs::exists(folder.path() / "split/coords.txt")) continue;
    const std::string scene = folder.path().filename().string();
    const SplitPictures pictures(assets, scene);
    for (const std::string& record : pictures.RecordNames()) {
      if (!IsThingToClick(SplitPictures::EntityName(record))) continue;
      SCOPED_TRACE(scene + "/" + record);
      ++checked;
      EXPECT_GE(pictures.ShowingPixels(record), kLeastShowing) << "hardly shows";
      pictures.PointOn(record);  // fails when no part of it is solid enough to click
    }
  }
  // The study, the kitchen and the greenhouse hold some forty such things.
  EXPECT_GT(checked, 30);
}

// A thing the player carries away (an inventory thing or a tool) reveals, wherever the player
// is, every object whose name holds "-<its name>-", and revealing flips whether the object
// shows. Out of its own room it may only open locks: anything else so named in another room
// would change when the player comes in carrying it.
TEST(SceneThings, AThingCarriedOutOfItsRoomRevealsNothingButLocksElsewhere) {
  const fs::path assets = PELMORA_ASSET_DIR;
  std::map<std::string, std::vector<std::string>> records;
  for (const fs::directory_entry& folder : fs::directory_iterator(assets / "scenes")) {
    if (!fs::exists(folder.path() / "split/coords.txt")) continue;
    const std::string scene = folder.path().filename().string();
    for (const std::string& record : SplitPictures(assets, scene).RecordNames())
      records[scene].push_back(SplitPictures::EntityName(record));
  }
  int carried = 0;
  for (const auto& [scene, names] : records) {
    for (const std::string& name : names) {
      if (name.rfind("INV-", 0) != 0 && name.rfind("INS-", 0) != 0 && name.rfind("TLZ-", 0) != 0) continue;
      ++carried;
      const std::string marker = "-" + name.substr(name.find('-') + 1) + "-";
      for (const auto& [other, otherNames] : records) {
        if (other == scene) continue;
        for (const std::string& otherName : otherNames)
          EXPECT_TRUE(otherName.find(marker) == std::string::npos || otherName.rfind("PRE-", 0) == 0)
              << scene << "'s " << name << " would reveal " << other << "'s " << otherName;
      }
    }
  }
  // The study's key, the greenhouse's candle, lantern, ring, gem and hammer.
  EXPECT_GE(carried, 5);
}

}  // namespace
