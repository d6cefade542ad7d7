// The settings reader: one table of texts and the entries they must give, then the
// typed getters, the file load and the core that holds the two program-wide maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpSettings.h"
#include "tests/support/ServiceFixture.h"

namespace {
using Entries = std::map<std::string, std::string>;

// Pins down the grammar of the settings files and the behaviour built on it. Text is parsed into a
// map of strings, the getters read that map with defaults, the file loader fills it from the asset
// tree, and the core keeps one map for each of its two files. This helper copies the result into
// standard strings, which makes the table rows easy to write and failures easy to read. Tests that
// load files must switch the asset root before the load or before making a core, and restore it
// afterwards.
Entries Parse(const std::string& text) {
  vpSettingsMap map;
  ParseSettingsText(&map, text.data(), text.size());
  Entries out;
  for (const auto& [k, v] : map) out[k.ToStd()] = v.ToStd();
  return out;
}

// A temporary asset tree for the file-reading cases.
class TempAssets : public TestFolder {
 public:
  // The base is constructed first, so path is ready when root binds to it, and the old asset root
  // is saved before the body replaces it.
  TempAssets() : TestFolder("settings-reader"), root(path), previous(TFile::GetAssetRoot()) {
    TFile::SetAssetRoot(root);
  }
  // Runs before the TestFolder base is destroyed, so TFile no longer points at the folder by then.
  ~TempAssets() { TFile::SetAssetRoot(previous); }
  void Write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((root / name).parent_path());
    // Binary mode keeps the "\r\n" in the test texts exactly as written.
    std::ofstream(root / name, std::ios::binary) << bytes;
  }
  const std::filesystem::path& root;
  std::filesystem::path previous;
};
}  // namespace

TEST(SettingsReader, TableOfTexts) {
  struct Case {
    const char* what;
    // A std::string rather than a C string, because the last row holds a zero byte and passes its
    // length of 9 explicitly.
    std::string text;
    Entries entries;
  };
  // The comma, not the line break, ends an entry, so "a = x" without one swallows the next line. A
  // quote ends a value only where the entry ends, which is why the quotes around "hi" survive. A
  // key may lose its blanks but may not cross a line break. At the end of the text the comma is
  // optional: "z =" gives an empty value, while a key with no "=" gives nothing.
  const Case cases[] = {
      {"quoted path and a number",
       "firstScene = \"scenes/a b/x.txt\",\ngameSceneNormW = 1024,\n",
       {{"firstScene", "scenes/a b/x.txt"}, {"gameSceneNormW", "1024"}}},
      {"trailing space before the comma is kept", "a = 5 ,\n", {{"a", "5 "}}},
      {"a plain value without its comma runs on", "a = x\nb = y,\n", {{"a", "x\nb = y"}}},
      {"comma inside quotes", "a = \"x, y\",\n", {{"a", "x, y"}}},
      {"quote inside a quoted value", "a = \"say \"hi\" now\",\n", {{"a", "say \"hi\" now"}}},
      {"the first of two equal keys wins", "a = 1,\na = 2,\n", {{"a", "1"}}},
      {"comment entry and comment line", "--a = 1,\n-- just a note\nb = 2,\n", {{"b", "2"}}},
      {"a comment line with = swallows to the next comma", "-- note = x\nb = 2,\nc = 3,\n", {{"c", "3"}}},
      {"spaces and tabs inside a key are dropped",
       "first Scene\t= v,\n\tk e y = w,\n",
       {{"firstScene", "v"}, {"key", "w"}}},
      {"a line break before = abandons the entry", "junk line\nk = v,\n", {{"k", "v"}}},
      {"a value may start on the next line", "a =\n   7,\n", {{"a", "7"}}},
      {"= inside a value", "a = b=c,\n", {{"a", "b=c"}}},
      {"CRLF line ends",
       "a = 1,\r\nb = \"q\",\r\n-- c = 3,\r\nd = x y,\r\n",
       {{"a", "1"}, {"b", "q"}, {"d", "x y"}}},
      {"final entry without a comma is kept", "a = 1,\nb = 2", {{"a", "1"}, {"b", "2"}}},
      {"final entry without a comma, line break dropped", "a = 1,\r\nb = 2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"final quoted entry without a comma", "a = \"x y\"\n", {{"a", "x y"}}},
      {"unterminated quote at the end", "a = \"x", {{"a", "x"}}},
      {"key and = at the very end", "k = v,\nz =", {{"k", "v"}, {"z", ""}}},
      {"a key with no = at the end", "k = v,\ntrailing", {{"k", "v"}}},
      {"empty text", "", {}},
      {"only line breaks", "\n\r\n\n", {}},
      {"zero bytes are plain characters", std::string("a = x\0y,\n", 9), {{"a", std::string("x\0y", 3)}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.entries) << c.what;
}

// Cutting the text at each length stops the parser in every state once: inside a key, after "=",
// inside quotes, between "\r" and "\n", and within the comment.
TEST(SettingsReader, NeverReadsPastTheEnd) {
  // Each prefix of a busy text parses; the sanitizer builds catch any overrun.
  const std::string text = "a = \"q\",\r\nb = 1 ,\n-- c = 2,\nd=\"x\"";
  for (size_t n = 0; n <= text.size(); ++n) {
    std::string exact(text.data(), n);  // its own buffer, exactly n bytes long
    vpSettingsMap map;
    ParseSettingsText(&map, exact.data(), exact.size());
    // The text has three live keys, a, b and d; the entry for c is commented out, so no prefix may
    // give more.
    EXPECT_LE(map.size(), 3u);
  }
}

TEST(SettingsGetters, DefaultsNumbersAndMerging) {
  // The map comes from the heap and belongs to the caller, hence the delete further down.
  vpSettingsMap* map = NewStringMap();
  const std::string text = "five = 5 ,\nword = abc,\nempty = ,\nneg = -12px,\n";
  ParseSettingsText(map, text.data(), text.size());
  EXPECT_EQ(GetSetting(map, "five"), EngineString("5 "));
  EXPECT_EQ(GetSettingInt(map, "five", 9), 5);
  // The default is for absent keys only: a value without digits reads as 0, not as 9.
  EXPECT_EQ(GetSettingInt(map, "word", 9), 0);
  // The number is read from the front and stops at the first other character, so "-12px" gives
  // -12; the trailing blank in "5 " is harmless for the same reason.
  EXPECT_EQ(GetSettingInt(map, "neg", 9), -12);
  EXPECT_EQ(GetSettingInt(map, "absent", 9), 9);
  EXPECT_EQ(GetSetting(map, "absent"), EngineString());
  EXPECT_EQ(GetSettingOr(map, "absent", "dflt"), EngineString("dflt"));
  EXPECT_EQ(GetSettingOr(map, "empty", "dflt"), EngineString());  // present but empty stays empty

  // Setting replaces an existing value, unlike parsing, where the first of two equal keys wins.
  SetSetting(map, "word", "replaced");
  EXPECT_EQ(GetSetting(map, "word"), EngineString("replaced"));
  vpSettingsMap source{{"five", "6"}, {"new", "n"}};
  // On a shared key the source wins, so five changes from "5 " to "6".
  MergeSettings(map, &source);
  EXPECT_EQ(GetSetting(map, "five"), EngineString("6"));
  EXPECT_EQ(GetSetting(map, "new"), EngineString("n"));
  // Four keys were parsed and the merge added only "new", since five was already there.
  EXPECT_EQ(map->size(), 5u);
  EXPECT_EQ(MissingText(), EngineString("#####"));
  delete map;

  EXPECT_EQ(GetSettingInt(nullptr, "x", 3), 3);  // a map that was never made reads as empty
}

// Loading adds to the map and does not clear it first, so the "keep" entry survives both a
// successful and a failed load. A failure gives no sign except that nothing changed.
TEST(SettingsFile, LoadsFromTheAssetTreeAndMissingFileChangesNothing) {
  TempAssets assets;
  assets.Write("scenes/s1.txt", "music = \"audio/music/a.ogg\",\r\nlinked = 1,\r\n");
  vpSettingsMap map{{"keep", "k"}};
  LoadSettingsFile(&map, "scenes/s1.txt");
  EXPECT_EQ(GetSetting(&map, "music"), EngineString("audio/music/a.ogg"));
  EXPECT_EQ(GetSettingInt(&map, "linked", 0), 1);
  EXPECT_EQ(GetSetting(&map, "keep"), EngineString("k"));

  vpSettingsMap untouched{{"keep", "k"}};
  LoadSettingsFile(&untouched, "scenes/none.txt");
  LoadSettingsFile(&untouched, "../outside.txt");  // refused by the file layer
  EXPECT_EQ(untouched, (vpSettingsMap{{"keep", "k"}}));
}

TEST(HOGCore, ReadsBothFilesAndHandsThePendingSceneOutOnce) {
  // Must be declared before the core, which reads both files in its constructor; being destroyed
  // after it, the folder also outlasts the core.
  TempAssets assets;
  assets.Write("appSettings.txt", "firstScene = \"scenes/one/one.txt\",\ninput = ,\n");
  assets.Write("debugSettings.txt", "autoTest = vpCTestLoadLevels,\n");
  vpCHOGCore core;
  EXPECT_EQ(GetSetting(core.appSettings, "firstScene"), EngineString("scenes/one/one.txt"));
  EXPECT_EQ(GetSetting(core.debugSettings, "autoTest"), EngineString("vpCTestLoadLevels"));
  EXPECT_FALSE(core.quit);
  EXPECT_FALSE(core.backToMenu);

  core.StartFirstScene();
  // Taking the scene empties it, so the same request cannot start a scene twice.
  EXPECT_EQ(core.TakePendingScene(), EngineString("scenes/one/one.txt"));
  EXPECT_EQ(core.TakePendingScene(), EngineString());
  core.GoToScene("a");
  core.GoToScene("b");  // a second request replaces the first
  EXPECT_EQ(core.TakePendingScene(), EngineString("b"));
}

TEST(HOGCore, MissingFilesLeaveTheMapsEmpty) {
  TempAssets assets;
  vpCHOGCore core;
  // Both maps are made even when there is no file to fill them, so code may use them without a
  // null test.
  ASSERT_NE(core.appSettings, nullptr);
  EXPECT_TRUE(core.appSettings->empty());
  EXPECT_TRUE(core.debugSettings->empty());
  core.StartFirstScene();
  // Without a firstScene key the request is simply empty.
  EXPECT_EQ(core.TakePendingScene(), EngineString());
}

TEST(HOGCore, SameMusicIsFalseUnlessTheSceneFileIsFoundAndMatches) {
  TempAssets assets;
  assets.Write("scenes/quiet.txt", "linked = 0,\n");
  assets.Write("scenes/tuned.txt", "music = \"audio/music/x.ogg\",\n");
  vpCHOGCore core;
  const char* scenes[] = {"scenes/missing.txt", "scenes/quiet.txt", "scenes/tuned.txt-ACT2", "", "map->x"};
  for (const char* scene : scenes) {
    core.sameMusic = true;  // left over from an earlier request
    // Sets the field directly and calls the check alone, so that GoToScene and its fade play no
    // part here.
    core.pendingScene = scene;
    core.CheckMusicChange();
    EXPECT_FALSE(core.sameMusic) << scene;  // no music is playing in these tests
  }
}

// Follows the core through its whole life: made on first use, shared through the global, then
// deleted. After the deletion GetInstance answers null until AllowNewInstance is called, so late
// callers during shut-down cannot bring the core back.
TEST(HOGCore, GetInstanceAfterShutDownMakesNoNewCore) {
  TempAssets assets;
  // The test needs a process without a core; one left by an earlier test would be returned instead
  // of a new one.
  ASSERT_EQ(vpNGlobals::core, nullptr);
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(vpCHOGCore::GetInstance(), core);
  EXPECT_EQ(vpNGlobals::core, core);
  delete vpNGlobals::core;  // as the game's shut-down does
  // Nothing here assigns the global, so the core's destructor is what clears it.
  EXPECT_EQ(vpNGlobals::core, nullptr);
  EXPECT_EQ(vpCHOGCore::GetInstance(), nullptr);
  EXPECT_EQ(vpNGlobals::core, nullptr);
  vpCHOGCore::AllowNewInstance();
  core = vpCHOGCore::GetInstance();
  EXPECT_NE(core, nullptr);
  delete core;
  // The delete above blocked new cores again; without this call later tests in the same process
  // would get null from GetInstance.
  vpCHOGCore::AllowNewInstance();
}

TEST(DemoAssets, SettingsFilesGiveTheirKeys) {
  const std::filesystem::path previous = TFile::GetAssetRoot();
  TFile::SetAssetRoot(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets");
  vpSettingsMap app, debug;
  LoadSettingsFile(&app, "appSettings.txt");
  LoadSettingsFile(&debug, "debugSettings.txt");
  // Both maps are filled, so the root is restored before the checks and a failing one cannot leave
  // it switched.
  TFile::SetAssetRoot(previous);
  EXPECT_EQ(GetSettingInt(&app, "gameSceneNormW", 0), 1024);
  EXPECT_EQ(GetSettingInt(&app, "gameSceneNormH", 0), 768);
  EXPECT_EQ(GetSettingInt(&app, "gameSceneWideW", 0), 1366);
  EXPECT_EQ(GetSettingInt(&app, "gameSceneWideH", 0), 768);
  for (const char* key : {"firstScene", "nextSceneAfterGameComplete", "input"}) {
    // Tests presence rather than value, because "input" is present but empty and GetSetting gives
    // an empty text for an absent key too.
    EXPECT_EQ(app.count(key), 1u) << key;
  }
  EXPECT_EQ(GetSetting(&app, "input"), EngineString());
  EXPECT_EQ(GetSettingInt(&app, "highScore0", 0), 2500);
  EXPECT_EQ(GetSetting(&app, "highName9"), EngineString("Juno"));
  for (const auto& [key, value] : app) {
    EXPECT_EQ(key.ToStd().find_first_of(" \t\r\n-"), std::string::npos) << "stray key " << key.ToStd();
    // A line break inside a value means that its line lacks the closing comma and the value ran on
    // into the next entry.
    EXPECT_EQ(value.ToStd().find_first_of("\r\n"), std::string::npos) << key.ToStd();
  }
  // An exact count, so a key added to debugSettings.txt needs a change here as well.
  EXPECT_EQ(debug.size(), 2u);
  EXPECT_EQ(GetSetting(&debug, "autoTest"), EngineString());
  EXPECT_EQ(GetSetting(&debug, "logDetails"), EngineString("0"));
}
