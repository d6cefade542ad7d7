// The things a player looks for or clicks in the demo's rooms, as the built tree paints
// them: hidden partly behind what stands in front is fine, hidden all but a few pixels is
// not, for the player cannot see it and its hit mask barely takes a click.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
