// The fuzz targets' seed corpora as scripts/test fills them (scripts/fuzz-corpus): every
// seed file and every asset-tree file a target names lands in its corpus under a name of its
// own, and the readers that must show a quadratic cost run on inputs up to 256 KB with a
// ten-second limit per input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

std::set<std::string> Corpus(const std::string& target) {
  const fs::path folder =
      fs::temp_directory_path() / ("pelmora-corpus-" + std::to_string(getpid()) + "-" + target);
  fs::remove_all(folder);
  const std::string command = std::string("\"") + PELMORA_SOURCE_DIR + "/scripts/fuzz-corpus\" " + target +
                              " \"" + folder.string() + "\" \"" + PELMORA_ASSET_DIR + "\"";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::set<std::string> names;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  fs::remove_all(folder);
  return names;
}

TEST(FuzzCorpus, SeedsOfOneNameInDifferentFoldersAllLandInTheCorpus) {
  // The level menus' three "layout.txt" files and the seed of the target's own folder.
  EXPECT_EQ(Corpus("fuzz_level_menu"),
            (std::set<std::string>{"gap.txt", "asset_gui_gameLevelMenu_jigsaw_easy_layout.txt",
                                   "asset_gui_gameLevelMenu_rotate_hard_layout.txt",
                                   "asset_gui_gameLevelMenu_others_layout.txt"}));
  EXPECT_EQ(Corpus("fuzz_minigame_state"), (std::set<std::string>{"asset_tests_seeds_minigame-pieces.txt"}));
}

TEST(FuzzCorpus, TheSavedStateTargetsTakeLargeInputsAndAShortLimitPerInput) {
  for (const char* target : {"fuzz_scene_state", "fuzz_minigame_state"}) {
    std::ifstream flags(std::string(PELMORA_SOURCE_DIR) + "/tests/fuzz/seeds/" + target + "/flags.txt");
    std::set<std::string> words;
    for (std::string word; flags >> word;) words.insert(word);
    EXPECT_EQ(words, (std::set<std::string>{"-max_len=262144", "-timeout=10"})) << target;
  }
}

}  // namespace
