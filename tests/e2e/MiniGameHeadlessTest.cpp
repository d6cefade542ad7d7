// Every mini-game scene of the demo, solved by the real program headless through scripted
// input, the way a player reaches it: from the main menu to the puzzle, its level and
// difficulty. A first run enters the scene and leaves it, which saves the fresh puzzle;
// from that text the test works out the clicks and drags that solve it. The second run
// enters again (the scene is restored, not reshuffled, or the solution would miss), plays
// them and waits for the level-complete sequence to lead back to the choice of puzzles:
// the level is saved as completed and the score holds its bonus, and the puzzle it leaves
// for a replay starts afresh and, where it shuffles, differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntityRecord.h"
#include "entity/vpCFlipsawComponent.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntityFactory.h"
#include "entity/vpCJigsawComponent.h"
#include "entity/vpCJoinTheDotsComponent.h"
#include "entity/vpCPairsComponent.h"
#include "entity/vpCRotateComponent.h"
#include "entity/vpCSpotTheDiffComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "persistence/vpCDataMap.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/support/ServiceFixture.h"

namespace {

enum class Kind { Jigsaw, Rotate, Pairs, Flipsaw, Dots, Diff };

struct SceneCase {
  const char* scene;
  Kind kind;
  int difficulty;  // 0 easy to 3 extreme; -1 for the other puzzles
  int level;       // the button on the level menu, from 0
  int bonus;
};

// One saved piece, as the game's own reader takes it back.
struct SavedPiece {
  std::string name;
  vpPoint at;
  vpPoint home;
  int rotation = 0, rotationStep = 0;
  uint32_t step = 0;
  bool joined = false, faceUp = false, found = false;
};

// The pieces of a saved scene text, in list order.
std::vector<SavedPiece> ReadPieces(const std::string& saved) {
  std::vector<SavedPiece> pieces;
  const size_t records = saved.find("nextLevEnd\n");
  if (records == std::string::npos) return pieces;
  vpNGlobals::componentFactory = new vpCHOGComponentFactory();
  vpNGlobals::componentFactory->RegisterComponents();
  vpNGlobals::entityFactory = new vpCHOGEntityFactory();
  EngineString text(saved.substr(records + 11));
  while (!text.IsEmpty()) {
    std::unique_ptr<vpIEntity> entity(vpNGlobals::entityFactory->CreateEmptyEntity());
    LoadEntityComponents(text, entity.get());
    SavedPiece piece;
    piece.name = GetEntityName(entity.get()).ToStd();
    vpCSpriteComponent* sprite = nullptr;
    if (GetComponent(entity.get(), sprite) && sprite) piece.at = sprite->GetLoadedPosition();
    vpCJigsawComponent* jigsaw = nullptr;
    vpCRotateComponent* rotate = nullptr;
    vpCPairsComponent* card = nullptr;
    vpCFlipsawComponent* tile = nullptr;
    vpCJoinTheDotsComponent* dot = nullptr;
    vpCSpotTheDiffComponent* side = nullptr;
    if (GetComponent(entity.get(), jigsaw) && jigsaw) {
      piece.home = jigsaw->home;
      piece.rotation = jigsaw->rotation;
      piece.rotationStep = jigsaw->rotationStep;
    } else if (GetComponent(entity.get(), rotate) && rotate) {
      piece.step = rotate->step;
    } else if (GetComponent(entity.get(), card) && card) {
      piece.faceUp = card->faceUp;
    } else if (GetComponent(entity.get(), tile) && tile) {
      piece.home = tile->home;
    } else if (GetComponent(entity.get(), dot) && dot) {
      piece.joined = dot->connected;
    } else if (GetComponent(entity.get(), side) && side) {
      piece.found = side->found;
    } else {
      continue;
    }
    pieces.push_back(piece);
  }
  delete vpNGlobals::entityFactory;
  delete vpNGlobals::componentFactory;
  vpNGlobals::entityFactory = nullptr;
  vpNGlobals::componentFactory = nullptr;
  return pieces;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The runs advance the game 32 ms a frame, so the sequence's pauses pass in fewer frames.
const std::vector<std::string> kStep = {"--step", "32"};

class MiniGameHeadless : public ::testing::TestWithParam<SceneCase> {
 protected:
  void SetUp() override {
    SeedPlayer(m_game.UserDir(), "Tester");
    const GameRun first = m_game.Play("", 2);
    ASSERT_GT(first.screenWidth, 0) << first.output;
    m_width = first.screenWidth;
    m_height = first.screenHeight;
  }

  std::string Click(int frame, vpPoint at) const { return m_game.Click(frame, at.x, at.y); }
  // The screen pixel " x y\n" of a scene position (origin at the centre, 768 units high).
  std::string Pixel(vpPoint at) const {
    const double scale = m_height / 768.0;
    return " " + std::to_string(m_width / 2 + static_cast<int>(at.x * scale)) + " " +
           std::to_string(m_height / 2 + static_cast<int>(at.y * scale)) + "\n";
  }
  // A press, a move in four steps and the release at the end.
  std::string Drag(int frame, vpPoint from, vpPoint to) const {
    std::string events =
        std::to_string(frame) + " move" + Pixel(from) + std::to_string(frame + 1) + " down" + Pixel(from);
    for (int i = 1; i <= 4; ++i)
      events += std::to_string(frame + 1 + i) + " move" +
                Pixel(vpPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4));
    return events + std::to_string(frame + 7) + " up" + Pixel(to);
  }

  // From the splash to the level: New Game, the welcome's button, the puzzle, its
  // difficulty and the level; a level played before opens its information first.
  std::string ToTheLevel(bool playedBefore) const {
    const SceneCase& c = GetParam();
    static const vpPoint kinds[] = {{-300, -40}, {0, -40}, {300, -40}};
    static const int difficulties[] = {-150, -72, 6, 84};
    static const char* const menus[] = {"jigsaw", "rotate"};
    static const char* const difficultyNames[] = {"easy", "medium", "hard", "extreme"};
    const int kind = c.kind == Kind::Jigsaw ? 0 : c.kind == Kind::Rotate ? 1 : 2;
    std::string events = Click(25, {0, 0}) + Click(35, {0, 0}) + Click(45, {0, 0}) + Click(80, {0, -62}) +
                         Click(125, {0, 228}) + Click(140, kinds[kind]);
    if (c.difficulty >= 0) events += Click(155, {0, difficulties[c.difficulty]});
    const auto [levelX, levelY] = m_game.LevelButtonPlace(
        c.difficulty >= 0 ? std::string(menus[kind]) + "/" + difficultyNames[c.difficulty] : "others",
        c.level);
    events += Click(170, {levelX, levelY});
    if (playedBefore) events += Click(185, {-240, 200});
    return events;
  }

  std::string SavedScene() const {
    return Saved(std::string("scenes/") + GetParam().scene + "/" + GetParam().scene + ".txt");
  }
  std::string Saved(const std::string& key) const {
    TFile::SetUserRoot(m_game.UserDir());
    vpCDataMap player("user00");
    TFile::SetUserRoot({});
    return player.GetString(key.c_str()).ToStd();
  }

  // The clicks and drags that solve the saved puzzle, from the frame on; the frame after
  // them comes back in frame.
  std::string Solution(const std::vector<SavedPiece>& pieces, int& frame) const;

  HeadlessGame m_game{"minigame"};
  int m_width = 0;
  int m_height = 0;
};

std::string MiniGameHeadless::Solution(const std::vector<SavedPiece>& pieces, int& frame) const {
  std::string events;
  const auto click = [&](vpPoint at, int gap) {
    events += Click(frame, at);
    frame += gap;
  };
  switch (GetParam().kind) {
    case Kind::Jigsaw:
      // The top piece first: nothing lies over its middle, and a placed piece goes under
      // the loose ones.
      for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (piece->name.find("-start") != std::string::npos) continue;
        for (int turn = piece->rotation; turn != 0 && piece->rotationStep > 0;
             turn = (turn + piece->rotationStep) % 360)
          click(piece->at, 4);
        events += Drag(frame, piece->at, piece->home);
        frame += 10;
      }
      break;
    case Kind::Rotate: {
      // Each piece upright in list order; in a linked ring every turn turns the next piece
      // back, and the last one comes right with the others.
      std::vector<uint32_t> steps;
      for (const SavedPiece& piece : pieces) steps.push_back(piece.step);
      const bool linked = std::string(GetParam().scene).find("_X") != std::string::npos;
      for (size_t i = 0; i < pieces.size(); ++i) {
        const uint32_t turns = (4 - steps[i] % 4) % 4;
        for (uint32_t k = 0; k < turns; ++k) click(pieces[i].at, 4);
        if (linked) steps[(i + 1) % steps.size()] = (steps[(i + 1) % steps.size()] + 4 * 64 - turns) % 4;
      }
      break;
    }
    case Kind::Pairs: {
      std::map<std::string, std::vector<vpPoint>> pairs;
      for (const SavedPiece& piece : pieces)
        pairs[piece.name.substr(0, piece.name.size() - 1)].push_back(piece.at);
      for (const auto& [stem, cards] : pairs)
        for (const vpPoint& card : cards) click(card, 8);
      break;
    }
    case Kind::Flipsaw: {
      // Each tile in its turn to its home, changing places with the tile that lies there.
      std::vector<SavedPiece> tiles = pieces;
      for (size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].at == tiles[i].home) continue;
        auto there = std::find_if(tiles.begin(), tiles.end(),
                                  [&](const SavedPiece& t) { return t.at == tiles[i].home; });
        if (there == tiles.end()) continue;
        click(tiles[i].at, 8);
        click(there->at, 8);
        std::swap(there->at, tiles[i].at);
      }
      break;
    }
    case Kind::Dots:
      for (auto dot = pieces.rbegin(); dot != pieces.rend(); ++dot) {
        if (dot->name.find('X') != std::string::npos) continue;
        // A dot with a click animation beside the scene (its name less "JTD-") plays it at
        // the first click, which the scene waits out; the second click joins it.
        const std::filesystem::path animation = m_game.Assets() / "scenes" / GetParam().scene /
                                                (dot->name.substr(dot->name.find('-') + 1) + ".xml");
        if (std::filesystem::exists(animation)) click(dot->at, 40);
        click(dot->at, 4);
      }
      break;
    case Kind::Diff:
      for (const SavedPiece& side : pieces)
        if (side.name.back() == 'a') click(side.at, 8);
      break;
  }
  return events;
}

TEST_P(MiniGameHeadless, IsSolvedByItsClicksEndsInTheSequenceAndIsLeftShuffledAfresh) {
  const SceneCase& c = GetParam();
  // Entered and left: the fresh puzzle is saved.
  const GameRun enter = m_game.Play(ToTheLevel(false), 250, kStep);
  ASSERT_EQ(enter.exitCode, 0) << enter.output;
  const std::string fresh = SavedScene();
  ASSERT_TRUE(StartsWith(fresh, "0,0,0,0,")) << fresh.substr(0, 80);
  const std::vector<SavedPiece> start = ReadPieces(fresh);
  ASSERT_FALSE(start.empty()) << fresh.substr(0, 400);

  // Entered again and solved: the sequence plays to its end (sparkles, the pause, the
  // well-done screen) and leads back to the choice of puzzles.
  int frame = 260;
  const std::string solution = Solution(start, frame);
  const GameRun solve = m_game.Play(ToTheLevel(true) + solution, frame + 600, kStep);
  ASSERT_EQ(solve.exitCode, 0) << solve.output;
  EXPECT_TRUE(solve.Lists("GameTypeWindow")) << solve.out;
  EXPECT_FALSE(solve.Lists("vpCHOGGameLevel")) << solve.out;
  EXPECT_EQ(Saved("score"), std::to_string(c.bonus));
  for (const char* trouble : {"cannot", "no \"", "missing", "not defined"})
    EXPECT_EQ(solve.output.find(trouble), std::string::npos) << trouble << "\n" << solve.output;

  // Left completed: saved as completed and complete, and as a fresh puzzle for the replay,
  // drawn anew where it shuffles.
  const std::string left = SavedScene();
  EXPECT_TRUE(StartsWith(left, "1,1,0,0,")) << left.substr(0, 80);
  const std::vector<SavedPiece> replay = ReadPieces(left);
  ASSERT_EQ(replay.size(), start.size());
  bool different = false;
  for (size_t i = 0; i < start.size(); ++i) {
    different = different || !(start[i].at == replay[i].at) || start[i].step != replay[i].step ||
                start[i].rotation != replay[i].rotation;
    EXPECT_FALSE(replay[i].joined || replay[i].faceUp || replay[i].found) << replay[i].name;
  }
  if (c.kind == Kind::Jigsaw || c.kind == Kind::Rotate || c.kind == Kind::Flipsaw) {
    EXPECT_TRUE(different);
  }
}

const SceneCase kScenes[] = {
    {"jig_flowers_E0001", Kind::Jigsaw, 0, 0, 100},
    {"jig_flowers_M0001", Kind::Jigsaw, 1, 0, 250},
    {"jig_flowers_H0001", Kind::Jigsaw, 2, 0, 500},
    {"jig_flowers_X0001", Kind::Jigsaw, 3, 0, 1000},
    {"jig_fruit_E0002", Kind::Jigsaw, 0, 1, 100},
    {"jig_fruit_M0002", Kind::Jigsaw, 1, 1, 250},
    {"jig_fruit_H0002", Kind::Jigsaw, 2, 1, 500},
    {"jig_fruit_X0002", Kind::Jigsaw, 3, 1, 1000},
    {"rot_lake_E0001", Kind::Rotate, 0, 0, 100},
    {"rot_lake_M0001", Kind::Rotate, 1, 0, 250},
    {"rot_lake_H0001", Kind::Rotate, 2, 0, 500},
    {"rot_lake_X0001", Kind::Rotate, 3, 0, 1000},
    {"rot_coast_E0002", Kind::Rotate, 0, 1, 100},
    {"rot_coast_M0002", Kind::Rotate, 1, 1, 250},
    {"rot_coast_H0002", Kind::Rotate, 2, 1, 500},
    {"rot_coast_X0002", Kind::Rotate, 3, 1, 1000},
    {"pairs", Kind::Pairs, -1, 1, 250},
    {"flipsaw", Kind::Flipsaw, -1, 2, 250},
    {"jointhedots", Kind::Dots, -1, 3, 250},
    {"spotdiff", Kind::Diff, -1, 4, 250},
};

INSTANTIATE_TEST_SUITE_P(DemoScenes, MiniGameHeadless, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& scene) {
                           return std::string(scene.param.scene);
                         });

}  // namespace
