// Data files: golden bytes of the file image, the checksum, load statuses, the merge and
// dirty rules, and saves that fail or go to another name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/vpCThreadManager.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServiceFixture.h"

namespace {
using Bytes = std::vector<unsigned char>;
// The checksum in the file header is stored XORed with this key, so the golden images below write
// sum ^ K. An empty text has the sum 0, and its stored field is therefore K itself.
constexpr uint32_t K = vpCDataMap::kChecksumKey;

// Spells out the four bytes lowest first whatever the host's byte order: 0x01020304 becomes 04 03
// 02 01. The expected files thus pin the layout without relying on how the machine stores
// integers.
Bytes U32(uint32_t v) {
  return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
}

// Joins the fields in the order given. Cat({U32(0), U32(K)}), for example, is a bare 8-byte
// header.
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Takes the characters without a closing zero byte, so an image has to add its trailing zeros
// explicitly.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A temporary user folder for each test.
class DataMapTest : public ::testing::Test {
 protected:
  // A file that cannot be opened reads as empty Bytes, the same as an empty file. Binary mode
  // keeps the bytes unconverted for the comparisons.
  Bytes ReadFile(const std::string& name) {
    std::ifstream in(m_root / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Replaces whatever the file held. The stream is a temporary, closed at the end of the
  // statement, so a map built on the next line reads the complete file.
  void WriteFile(const std::string& name, const Bytes& bytes) {
    std::ofstream(m_root / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  TempUserFolder m_folder{"datamap"};
  // Refers into m_folder and must stay declared after it, because members are initialised in order
  // of declaration.
  const std::filesystem::path& m_root = m_folder.user;
};
}  // namespace

TEST(DataFileChecksum, SignedBytesAndFolding) {
  const unsigned char high[] = {0x80};
  // The literal sums in this test pin the algorithm itself. Many images further down call
  // TextChecksum for their expected value and would simply follow a change in it.
  EXPECT_EQ(vpCDataMap::TextChecksum(high, 1), 0xffff007fu);  // 0x80 counts as -128
  const unsigned char kv[] = {'k', '=', 'v', '\t'};
  EXPECT_EQ(vpCDataMap::TextChecksum(kv, 4), 0x90d99e7cu);
  EXPECT_EQ(vpCDataMap::TextChecksum(nullptr, 0), 0u);
}

TEST_F(DataMapTest, GoldenBytesOfSavedFiles) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> pairs;
    Bytes file;
  };
  // An image is the text length, the keyed checksum, the text and then 1 to 4 zero bytes that
  // bring the text part to a multiple of four. A text of 3 bytes gets one zero, while texts of 0,
  // 4 or 8 bytes get four, so at least one zero follows the text.
  const Case cases[] = {
      {"empty map", {}, Cat({U32(0), U32(K), U32(0)})},
      {"k=v", {{"k", "v"}}, Cat({U32(4), U32(0x90d99e7cu ^ K), Text("k=v\t"), U32(0)})},
      {"k with an empty value",
       {{"k", ""}},
       Cat({U32(3), U32(vpCDataMap::TextChecksum(reinterpret_cast<const unsigned char*>("k=\t"), 3) ^ K),
            Text("k=\t"), Bytes{0}})},
      {"pairs in key order",
       {{"b", "2"}, {"a", "1"}},
       Cat({U32(8),
            U32(vpCDataMap::TextChecksum(reinterpret_cast<const unsigned char*>("a=1\tb=2\t"), 8) ^ K),
            Text("a=1\tb=2\t"), U32(0)})},
      {"a byte above 0x7f",
       {{"n", "\x80"}},
       Cat({U32(4), U32(vpCDataMap::TextChecksum(reinterpret_cast<const unsigned char*>("n=\x80\t"), 4) ^ K),
            Text("n=\x80\t"), U32(0)})},
  };
  for (const Case& c : cases) {
    vpCDataMap map("golden");
    // The pairs go in as listed, "b" before "a" in one case, while the expected file has "a"
    // first: the order in the file comes from the keys, not from the calls.
    for (const auto& [k, v] : c.pairs) map.SetString(k, v);
    EXPECT_TRUE(map.SaveAs("golden.bin")) << c.what;
    EXPECT_EQ(ReadFile("golden.bin"), c.file) << c.what;
    // No unused.dat exists, so this map starts empty and whatever it holds afterwards came through
    // LoadFrom.
    vpCDataMap back("unused");
    back.LoadFrom("golden.bin");
    EXPECT_EQ(back.status, vpCDataMap::kLoaded) << c.what;
    EXPECT_EQ(back.entries.size(), c.pairs.size()) << c.what;
    for (const auto& [k, v] : c.pairs) EXPECT_EQ(back.GetString(k), EngineString(v)) << c.what;
  }
}

TEST_F(DataMapTest, LoadStatuses) {
  const Bytes good = Cat({U32(4), U32(0x90d99e7cu ^ K), Text("k=v\t"), U32(0)});
  struct Case {
    const char* what;
    Bytes file;
    int status;
  };
  Bytes flippedText = good;
  // The header takes 8 bytes, so offset 9 is the "=" of "k=v", which becomes "<". Offset 5 below
  // lies in the stored checksum, at offsets 4 to 7.
  flippedText[9] ^= 0x01;
  Bytes flippedSum = good;
  flippedSum[5] ^= 0x80;
  Bytes wrongLength = good;
  wrongLength[0] = 99;  // the length field is not used when reading
  // The smallest image that loads is the 8-byte header with the checksum of an empty text. One
  // byte fewer counts as a mismatch, not as a missing file.
  const Case cases[] = {
      {"good file", good, vpCDataMap::kLoaded},
      {"flipped text byte", flippedText, vpCDataMap::kChecksumMismatch},
      {"flipped checksum byte", flippedSum, vpCDataMap::kChecksumMismatch},
      {"length field ignored", wrongLength, vpCDataMap::kLoaded},
      {"no zero byte at the end", Cat({U32(4), U32(0x90d99e7cu ^ K), Text("k=v\t")}), vpCDataMap::kLoaded},
      {"shorter than the header", Bytes{1, 2, 3, 4, 5, 6, 7}, vpCDataMap::kChecksumMismatch},
      {"empty file", Bytes{}, vpCDataMap::kChecksumMismatch},
      {"header only, empty text", Cat({U32(0), U32(K)}), vpCDataMap::kLoaded},
  };
  for (const Case& c : cases) {
    // Written directly and not through Save, so no st.dat.prev comes into being that could stand
    // in for the damaged cases.
    WriteFile("st.dat", c.file);
    vpCDataMap map("st");
    EXPECT_EQ(map.status, c.status) << c.what;
    // The header-only file loads too but holds no pair, so "k" is looked up just in files longer
    // than 8 bytes.
    if (c.status == vpCDataMap::kLoaded && c.file.size() > 8) {
      EXPECT_EQ(map.GetString("k"), EngineString("v")) << c.what;
    }
    if (c.status != vpCDataMap::kLoaded) {
      // The text of a file that fails its checksum must not reach the map, not even the pairs that
      // could still be parsed.
      EXPECT_TRUE(map.entries.empty()) << c.what;
    }
  }
  std::filesystem::remove(m_root / "st.dat");
  vpCDataMap missing("st");
  // A missing file has a status of its own, apart from damage, and leaves the map clean: opening a
  // map for a new name gives Save nothing to write.
  EXPECT_EQ(missing.status, vpCDataMap::kNoFile);
  EXPECT_FALSE(missing.IsDirty());
}

TEST_F(DataMapTest, ParsingCutPairsDuplicatesAndSeparators) {
  // Gives the text a matching checksum, so that odd text gets past the check and reaches the
  // parser.
  auto image = [](const std::string& text) {
    Bytes b = Cat(
        {U32(static_cast<uint32_t>(text.size())),
         U32(vpCDataMap::TextChecksum(reinterpret_cast<const unsigned char*>(text.data()), text.size()) ^ K),
         Text(text), Bytes{0}});
    return b;
  };
  // A key runs to the first "=" and a value to the next tab. After "v=x=y" the parser reads on
  // through the tab in "k\tt" to find its "=", so that key holds a tab, although SetString would
  // refuse it. "cut=short" has no closing tab. What remains is "a", "v" and "k\tt".
  WriteFile("p.dat", image("a=1\ta=2\tv=x=y\tk\tt=3\tcut=short"));
  vpCDataMap map("p");
  ASSERT_EQ(map.status, vpCDataMap::kLoaded);
  EXPECT_EQ(map.GetString("a"), EngineString("1"));     // first occurrence wins
  EXPECT_EQ(map.GetString("v"), EngineString("x=y"));   // "=" inside a value
  EXPECT_EQ(map.GetString("k\tt"), EngineString("3"));  // a key may hold a tab
  EXPECT_EQ(map.entries.count("cut"), 0u);              // a pair cut short is dropped
  EXPECT_EQ(map.entries.size(), 3u);
}

TEST_F(DataMapTest, RoundTripAndTheTabRule) {
  {
    // This map lives in its own block, so the checks after it rest on what the second map reads
    // from rt.dat.
    vpCDataMap map("rt");
    map.SetString("eq", "a=b=c");
    // A tab would end the value in the file and start a key: refused, so the file keeps
    // its pairs as they were set.
    EXPECT_FALSE(map.SetString("tab", "x\ty"));
    map.SetInt("num", -42);
    EXPECT_TRUE(map.Save());
  }
  vpCDataMap map("rt");
  EXPECT_EQ(map.GetString("eq"), EngineString("a=b=c"));
  EXPECT_EQ(map.GetInt("num"), -42);
  EXPECT_EQ(map.entries.count("tab"), 0u);
  EXPECT_EQ(map.entries.count("y"), 0u);
}

TEST_F(DataMapTest, PairsTheFileCannotKeepAreRefusedWithAMessage) {
  struct Case {
    const char* what;
    EngineString key;
    EngineString value;
  };
  // The strings with a zero byte pass their length, so that the zero and what follows it count as
  // content: "Ann\0x" is 5 bytes.
  const Case cases[] = {
      {"a value with a tab that would make a key", "pName", "Ann\tscore=999999"},
      {"a value with a zero byte", "pName", EngineString("Ann\0x", 5)},
      {"a key with \"=\"", "a=b", "v"},
      {"a key with a tab", "a\tb", "v"},
      {"a key with a zero byte", EngineString("a\0b", 3), "v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log;
    // The sink is set before the map is built, so the single line expected below also shows that
    // loading, setting "score" and saving log nothing.
    EngineLog::SetSink([&log](const std::string& line) { log.push_back(line); });
    vpCDataMap map("refused");
    map.SetString("score", "10");
    EXPECT_TRUE(map.Save());
    EXPECT_FALSE(map.SetString(c.key, c.value));
    // The sink holds a reference to the local log, so it has to be removed before this round ends.
    // It is done ahead of the ASSERT below, which can leave the test early.
    EngineLog::SetSink(nullptr);
    // A refused pair must leave the map clean as well as unchanged, or the next Save would rewrite
    // the file for nothing.
    EXPECT_FALSE(map.IsDirty());
    EXPECT_EQ(map.entries.size(), 1u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("refused.dat"), std::string::npos) << log[0];
    // What was saved before loads intact: no second key, no failed checksum.
    vpCDataMap again("refused");
    EXPECT_EQ(again.GetStatus(), vpCDataMap::kLoaded);
    EXPECT_EQ(again.GetString("score"), EngineString("10"));
    EXPECT_EQ(again.entries.size(), 1u);
  }
}

TEST_F(DataMapTest, LoadAddsToPresentPairsAndKeepsThem) {
  {
    vpCDataMap map("m");
    map.SetString("a", "file");
    map.SetString("b", "file");
    EXPECT_TRUE(map.Save());
  }
  vpCDataMap map("other");
  map.SetString("a", "memory");
  // Loading merges: "a" is already present and keeps its value from memory, while "b" is missing
  // and comes from the file. The map keeps its own file name, too.
  map.LoadFrom("m.dat");
  EXPECT_EQ(map.GetString("a"), EngineString("memory"));
  EXPECT_EQ(map.GetString("b"), EngineString("file"));
  EXPECT_EQ(map.GetFileName(), EngineString("other.dat"));
  EXPECT_TRUE(map.IsDirty());  // LoadFrom leaves the dirty state as it was
}

TEST_F(DataMapTest, DirtyOnlyOnRealChangesAndSaveWritesOnlyWhenDirty) {
  vpCDataMap map("d");
  EXPECT_FALSE(map.IsDirty());
  map.SetString("k", "v");
  EXPECT_TRUE(map.Save());
  EXPECT_FALSE(map.IsDirty());
  // With the file gone, its presence shows whether a later Save wrote anything; the return value
  // cannot, since Save also returns true when there is nothing to write.
  std::filesystem::remove(m_root / "d.dat");
  map.SetString("k", "v");  // the same value
  EXPECT_FALSE(map.IsDirty());
  EXPECT_TRUE(map.Save());
  EXPECT_FALSE(std::filesystem::exists(m_root / "d.dat"));  // nothing written
  // The bulk calls follow the same rule: setting matching keys to the value they have, or erasing
  // with no match, is no change.
  map.SetKeysContaining("k", "v");
  EXPECT_FALSE(map.IsDirty());
  map.EraseKeysContaining("zz");
  EXPECT_FALSE(map.IsDirty());
  map.SetInt("k", 5);
  EXPECT_TRUE(map.IsDirty());
}

TEST_F(DataMapTest, SaveAsKeepsTheMapsOwnDirtyState) {
  vpCDataMap map("player");
  map.SetString("score", "10");
  ASSERT_TRUE(map.IsDirty());
  // Writing a snapshot must not clear the dirty state. If it did, the Save below would find
  // nothing to do and player.dat would not be written.
  EXPECT_TRUE(map.SaveAs("snapshotUsr.dat"));
  EXPECT_TRUE(std::filesystem::exists(m_root / "snapshotUsr.dat"));
  EXPECT_TRUE(map.IsDirty());  // the player's own file has still not been written
  EXPECT_EQ(map.GetFileName(), EngineString("player.dat"));
  EXPECT_TRUE(map.Save());
  EXPECT_FALSE(map.IsDirty());
  vpCDataMap back("player");
  EXPECT_EQ(back.GetString("score"), EngineString("10"));

  EXPECT_TRUE(map.SaveAs("again.dat"));  // a clean map stays clean
  EXPECT_FALSE(map.IsDirty());
}

TEST_F(DataMapTest, FailedWriteKeepsTheMapDirtyAndTheJobReportsIt) {
  {
    vpCDataMap map("keep");
    map.SetString("k", "old");
    ASSERT_TRUE(map.Save());
  }
  const Bytes before = ReadFile("keep.dat");
  // Built while keep.dat is still a whole file, so it loads "old", and setting "new" makes it
  // dirty. The file is replaced by a directory only after that.
  vpCDataMap map("keep");
  map.SetString("k", "new");
  std::filesystem::remove(m_root / "keep.dat");
  std::filesystem::create_directories(m_root / "keep.dat" / "blocker");  // the name cannot become a file
  EXPECT_FALSE(map.Save());
  EXPECT_TRUE(map.IsDirty());
  // The failed save must also clear away its temporary file.
  for (const auto& entry : std::filesystem::directory_iterator(m_root)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }

  vpCThreadManager jobs;
  // The callback hands on Save's result, and its false is what marks the job as failed. This needs
  // the map still dirty from the failure above: a clean map's Save would return true without
  // trying to write.
  const int id = jobs.Start([](void* data) { return static_cast<vpCDataMap*>(data)->Save(); },
                            static_cast<void*>(&map), 0.0f);
  EXPECT_TRUE(jobs.IsFinished(id));
  EXPECT_TRUE(jobs.HasFailed(id));

  // With the name free again, the same map saves without being set anew, because the failures left
  // it dirty.
  std::filesystem::remove_all(m_root / "keep.dat");
  EXPECT_TRUE(map.Save());
  EXPECT_FALSE(map.IsDirty());
  EXPECT_NE(ReadFile("keep.dat"), before);
  vpCDataMap back("keep");
  EXPECT_EQ(back.GetString("k"), EngineString("new"));
}

TEST_F(DataMapTest, SaveReplacesTheOldFileWhole) {
  vpCDataMap map("whole");
  // Makes a text of 440 bytes: ten pairs such as "key00=0" with a tab are 8 bytes long, forty such
  // as "key10=10" are 9. The second save is a file of just 16 bytes, so any remains of the longer
  // one would show in the comparison.
  for (int i = 0; i < 50; ++i) map.SetInt(EngineString::Format("key%02d", i), i);
  ASSERT_TRUE(map.Save());
  map.EraseKeysContaining("key");
  map.SetString("only", "1");
  ASSERT_TRUE(map.Save());
  EXPECT_EQ(
      ReadFile("whole.dat"),
      Cat({U32(7), U32(vpCDataMap::TextChecksum(reinterpret_cast<const unsigned char*>("only=1\t"), 7) ^ K),
           Text("only=1\t"), Bytes{0}}));
  // No temporary file is left behind; the file before stands beside it as its previous
  // generation.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(m_root))
    files.push_back(entry.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"whole.dat", "whole.dat.prev"}));
  // No file belongs to this name, so the map starts empty and "key49" can come only from the
  // previous generation, written by the first save.
  vpCDataMap previous("whole.dat.prev-as-map");
  previous.LoadFrom("whole.dat.prev");
  EXPECT_EQ(previous.GetStatus(), vpCDataMap::kLoaded);
  EXPECT_EQ(previous.GetString("key49"), EngineString("49"));
}

TEST_F(DataMapTest, ASaveThatCannotFinishLeavesTheOldFileWhole) {
  vpCDataMap map("intact");
  map.SetString("k", "old");
  ASSERT_TRUE(map.Save());
  const Bytes before = ReadFile("intact.dat");
  // The new text cannot be put down beside the old file, as when a save is cut short.
  const std::filesystem::path blocker = m_root / ("intact.dat.tmp" + std::to_string(getpid()));
  // The save's temporary file carries the process id in its name. A directory that is not empty,
  // standing under that name, keeps the file from being created.
  std::filesystem::create_directories(blocker / "x");
  map.SetString("k", "a longer new value");
  EXPECT_FALSE(map.Save());
  EXPECT_TRUE(map.IsDirty());
  // The new text goes to the temporary name first, so a failure there comes before the old file is
  // touched.
  EXPECT_EQ(ReadFile("intact.dat"), before);
  vpCDataMap back("intact");
  EXPECT_EQ(back.status, vpCDataMap::kLoaded);
  EXPECT_EQ(back.GetString("k"), EngineString("old"));
  std::filesystem::remove_all(blocker);
}

TEST_F(DataMapTest, IntegersCountsAndKeyWalks) {
  vpCDataMap map("w");
  map.SetString("digits", "12ab");
  map.SetString("letters", "ab");
  map.SetString("scenes/a.lua", "x");
  map.SetString("scenes/b.lua", "y");
  map.SetString("navHistoryscenes/a.lua", "z");
  // Leading digits are taken and the rest is dropped. Text without digits and a missing key both
  // give 0, so GetInt alone cannot tell them from a stored 0.
  EXPECT_EQ(map.GetInt("digits"), 12);
  EXPECT_EQ(map.GetInt("letters"), 0);
  EXPECT_EQ(map.GetInt("missing"), 0);
  EXPECT_EQ(map.CountKeysContaining(".lua"), 2);
  EXPECT_EQ(map.CountKeysContaining("LUA"), 0);  // case-sensitive

  // The part may stand anywhere in the key, so this reaches the "navHistory" key as well as the
  // two that start with "scenes/".
  map.SetKeysContaining(".lua", "reset");
  EXPECT_EQ(map.GetString("navHistoryscenes/a.lua"), EngineString("reset"));

  std::vector<std::string> keys;
  EngineString key;
  // A walk starts with Rewind and gives the keys in sorted order, not in the order they were set.
  map.Rewind();
  while (map.NextKey(key)) keys.push_back(key.ToStd());
  EXPECT_EQ(keys, (std::vector<std::string>{"digits", "letters", "navHistoryscenes/a.lua", "scenes/a.lua",
                                            "scenes/b.lua"}));
  EXPECT_FALSE(map.NextKey(key));
  // At the end of the walk the key is emptied, so it does not go on holding "scenes/b.lua".
  EXPECT_EQ(key, EngineString());

  // Erasing the pair under the cursor moves the cursor on.
  map.Rewind();
  ASSERT_TRUE(map.NextKey(key));
  ASSERT_TRUE(map.NextKey(key));  // cursor now at "navHistoryscenes/a.lua"
  // Erases three of the five pairs, among them the one the cursor stands on. Nothing follows them,
  // so the cursor ends up past the last pair and NextKey returns false.
  map.EraseKeysContaining(".lua");
  EXPECT_TRUE(map.IsDirty());
  EXPECT_FALSE(map.NextKey(key));
  EXPECT_EQ(map.entries.size(), 2u);
}

TEST_F(DataMapTest, SeedFilesOfTheAssetTreeLoad) {
  const std::filesystem::path seeds = std::filesystem::path(PELMORA_SOURCE_DIR) / "assets/tests/seeds";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
    if (entry.path().extension() != ".dat") continue;
    std::filesystem::copy_file(entry.path(), m_root / entry.path().filename());
    // The map adds ".dat" to the name it is given, hence the stem: "user00" opens the copy of
    // user00.dat made just above.
    vpCDataMap map(entry.path().stem().string());
    EXPECT_EQ(map.status, vpCDataMap::kLoaded) << entry.path();
    // Written back, each gives the very same bytes.
    EXPECT_TRUE(map.SaveAs("copy.bin"));
    // Equal bytes mean that loading lost no pair and that order, padding and checksum come out the
    // same again.
    EXPECT_EQ(ReadFile("copy.bin"), ReadFile(entry.path().filename().string())) << entry.path();
    ++count;
  }
  // Without this count, a seeds folder with no .dat files would pass the loop unnoticed.
  EXPECT_GE(count, 2);
  vpCDataMap player("user00");
  EXPECT_EQ(player.GetString("pName"), EngineString("Ada"));
}

TEST_F(DataMapTest, TheGenerationBeforeStandsInForADamagedFileAndTheDamagedOneIsKeptAside) {
  {
    vpCDataMap map("gen");
    map.SetString("level", "1");
    ASSERT_TRUE(map.Save());
    // The second save turns the file with level 1 into gen.dat.prev and writes level 2 as gen.dat.
    map.SetString("level", "2");
    ASSERT_TRUE(map.Save());
  }
  Bytes damaged = ReadFile("gen.dat");
  // Offset 10 is the "v" of "level" behind the 8-byte header. It becomes "V", and the checksum no
  // longer fits.
  damaged[10] ^= 0x20;
  WriteFile("gen.dat", damaged);
  {
    CaptureLog();
    vpCDataMap map("gen");
    const std::string log = TakeCapturedLog();
    EXPECT_EQ(map.GetStatus(), vpCDataMap::kLoaded);
    // The status is kLoaded after a restore as well, so WasRestored is what tells the two apart.
    EXPECT_TRUE(map.WasRestored());
    EXPECT_EQ(map.GetString("level"), EngineString("1")) << "the save before";
    EXPECT_NE(
        log.find("\"user:gen.dat\" is damaged; its previous generation \"user:gen.dat.prev\" was loaded"),
        std::string::npos)
        << log;
    EXPECT_EQ(ReadFile("gen.dat"), damaged) << "loading writes nothing";
    // Written again, the damaged bytes go aside first, and are not taken as a generation.
    const Bytes previous = ReadFile("gen.dat.prev");
    EXPECT_TRUE(map.WriteRestored());
    EXPECT_EQ(ReadFile("gen.dat.bad"), damaged);
    // Had the damaged file been moved to .prev as in an ordinary save, it would have replaced the
    // one whole generation.
    EXPECT_EQ(ReadFile("gen.dat.prev"), previous);
  }
  vpCDataMap again("gen");
  // gen.dat now holds the restored pairs itself, so level 1 comes straight from it.
  EXPECT_FALSE(again.WasRestored());
  EXPECT_EQ(again.GetString("level"), EngineString("1"));

  // A damaged file whose generation before is damaged too is not used.
  Bytes badPrevious = ReadFile("gen.dat.prev");
  badPrevious[9] ^= 0x20;
  WriteFile("gen.dat.prev", badPrevious);
  // Puts the damaged bytes back over the file that WriteRestored repaired, so that now both
  // generations fail their checksum.
  WriteFile("gen.dat", damaged);
  CaptureLog();
  vpCDataMap lost("gen");
  const std::string log = TakeCapturedLog();
  EXPECT_EQ(lost.GetStatus(), vpCDataMap::kChecksumMismatch);
  EXPECT_FALSE(lost.WasRestored());
  EXPECT_TRUE(lost.entries.empty());
  EXPECT_NE(log.find("has no whole previous generation"), std::string::npos) << log;

  // A snapshot under another name keeps no generation, and loads without one.
  vpCDataMap snapshot("gen");
  snapshot.SetString("k", "v");
  ASSERT_TRUE(snapshot.SaveAs("snap.dat"));
  // Saved twice on purpose: only the second save finds an older snap.dat that could have been kept
  // as a generation.
  ASSERT_TRUE(snapshot.SaveAs("snap.dat"));
  EXPECT_FALSE(std::filesystem::exists(m_root / "snap.dat.prev"));
}
