// The saved text of every mini-game piece and of the level-complete sequence: what each
// reads from a text (the odd readers included), that it takes exactly its own lines, and
// what it writes back.
#include <gtest/gtest.h>

#include <functional>

#include "MiniGameTestSupport.h"
#include "entity/vpCFlipsawComponent.h"
#include "entity/vpCJigsawComponent.h"
#include "entity/vpCJoinTheDotsComponent.h"
#include "entity/vpCPairsComponent.h"
#include "entity/vpCRotateComponent.h"
#include "entity/vpCSpotTheDiffComponent.h"
#include "minigames/vpCLevelCompleteSequence.h"

namespace {

struct Row {
  const char* entityName;
  const char* text;                                 // read, followed by the rest of the scene's text
  std::function<std::string(vpIComponent*)> state;  // what was read, as a check text
  const char* expectedState;
  const char* written;  // what the component writes back
};

std::string Jigsaw(vpIComponent* c) {
  auto* p = static_cast<vpCJigsawComponent*>(c);
  return std::to_string(p->startPosition.x) + "," + std::to_string(p->startPosition.y) + " step " +
         std::to_string(p->rotationStep) + " rot " + std::to_string(p->rotation) +
         (p->placed ? " placed" : " loose") + " home " + std::to_string(p->home.x) + "," +
         std::to_string(p->home.y) + " opt " + std::to_string(p->options);
}
std::string Rotate(vpIComponent* c) { return std::to_string(static_cast<vpCRotateComponent*>(c)->step); }
std::string Pairs(vpIComponent* c) {
  auto* p = static_cast<vpCPairsComponent*>(c);
  return std::string(p->faceUp ? "up" : "down") + (p->matched ? " matched" : "");
}
std::string Flipsaw(vpIComponent* c) {
  auto* p = static_cast<vpCFlipsawComponent*>(c);
  return std::string(p->hideWhenHome ? "hide " : "") + (p->adjacentFlip ? "adjacent " : "") +
         p->wrongColTint.ToStd() + " home " + std::to_string(p->home.x) + "," + std::to_string(p->home.y) +
         " opt " + std::to_string(p->options);
}
std::string Dots(vpIComponent* c) {
  auto* p = static_cast<vpCJoinTheDotsComponent*>(c);
  return std::string(p->connected ? "joined" : "open") + (p->noSFX ? " silent" : "") + " home " +
         std::to_string(p->home.x) + "," + std::to_string(p->home.y) + " opt " + std::to_string(p->options);
}
std::string Diff(vpIComponent* c) {
  return static_cast<vpCSpotTheDiffComponent*>(c)->found ? "found" : "open";
}

template <class T>
vpIComponent* ComponentOf(vpIEntity* entity) {
  T* component = nullptr;
  GetComponent(entity, component);
  return component;
}

TEST_F(PieceTest, EveryPieceReadsItsOwnLinesAndWritesThemBackAsItsFormatSays) {
  const Row rows[] = {
      {"JIG-1", "212,340,90,180,0\n400,96\n5\n", Jigsaw, "212,340 step 90 rot 180 loose home 400,96 opt 5",
       "212,340,90,180,0\n400,96\n5\n"},
      {"JIG-1", "-7,8,90,270,1\n-3,4\n1\n", Jigsaw, "-7,8 step 90 rot 270 placed home -3,4 opt 1",
       "-7,8,90,270,1\n-3,4\n1\n"},
      // Placed only for exactly "1"; a turn out of range is brought into 0..359.
      {"JIG-1", "1,2,90,450,10\n3,4\n0\n", Jigsaw, "1,2 step 90 rot 90 loose home 3,4 opt 0",
       "1,2,90,90,0\n3,4\n0\n"},
      // What is not a number reads as 0.
      {"JIG-1", "a,b,c,d,e\n,\n\n", Jigsaw, "0,0 step 0 rot 0 loose home 0,0 opt 0", "0,0,0,0,0\n0,0\n0\n"},
      {"ROT-1", "3\n", Rotate, "3", "3\n"},
      {"ROT-1", "x\n", Rotate, "0", "0\n"},
      {"PRS-owl1", "1,1\n", Pairs, "up matched", "1,1\n"},
      // A card face up and not matched is saved face down; only 1 is true.
      {"PRS-owl1", "1,0\n", Pairs, "up", "0,0\n"},
      {"PRS-owl1", "2,1\n", Pairs, "down matched", "0,1\n"},
      {"FLP-1", "true,false,ffffffff,120,-35\n0\n", Flipsaw, "hide ffffffff home 120,-35 opt 0",
       "true,false,ffffffff,120,-35\n0\n"},
      {"FLP-1", "TRUE,true,d9c5a5ff,1,2\n3\n", Flipsaw, "adjacent d9c5a5ff home 1,2 opt 3",
       "false,true,d9c5a5ff,1,2\n3\n"},
      {"JTD-01", "5,6\n1\n1\n0\n", Dots, "joined home 5,6 opt 1", "5,6\n1\n1\n0\n"},
      {"JTD-01", "5,6\n3\n11\n1\n", Dots, "open silent home 5,6 opt 3", "5,6\n3\n0\n1\n"},
      // Any number but 0 is found.
      {"DIF-lamp1a", "2\n", Diff, "found", "1\n"},
      {"DIF-lamp1a", "0\n", Diff, "open", "0\n"},
  };
  for (const Row& row : rows) {
    vpIEntity* entity = Piece(row.entityName);
    vpIComponent* component = nullptr;
    const std::string name = row.entityName;
    if (name.rfind("JIG-", 0) == 0) component = ComponentOf<vpCJigsawComponent>(entity);
    if (name.rfind("ROT-", 0) == 0) component = ComponentOf<vpCRotateComponent>(entity);
    if (name.rfind("PRS-", 0) == 0) component = ComponentOf<vpCPairsComponent>(entity);
    if (name.rfind("FLP-", 0) == 0) component = ComponentOf<vpCFlipsawComponent>(entity);
    if (name.rfind("JTD-", 0) == 0) component = ComponentOf<vpCJoinTheDotsComponent>(entity);
    if (name.rfind("DIF-", 0) == 0) component = ComponentOf<vpCSpotTheDiffComponent>(entity);
    ASSERT_NE(component, nullptr) << name;
    EngineString text = EngineString(row.text) + "741013346\n";
    component->Load(text);
    EXPECT_EQ(text, "741013346\n") << row.text;
    EXPECT_EQ(row.state(component), row.expectedState) << row.text;
    EngineString written = "before\n";
    component->Save(written);
    EXPECT_EQ(written, EngineString("before\n") + row.written) << row.text;
  }

  // The sequence writes the state to resume in: a waiting state as the one that opens what
  // it waits for (a reward's wait as the reward's opening when no reward window is there).
  const struct {
    uint32_t state;
    bool skipped;
    const char* written;
  } saved[] = {{0, false, "0,0,"},  {3, false, "3,0,"},   {4, false, "3,0,"},
               {6, true, "6,1,"},   {8, false, "7,0,"},   {10, false, "9,0,"},
               {12, true, "11,1,"}, {14, false, "13,0,"}, {15, false, "15,0,"}};
  vpCLevelCompleteSequence sequence(nullptr);
  for (const auto& row : saved) {
    sequence.state = static_cast<vpCLevelCompleteSequence::State>(row.state);
    sequence.skipped = row.skipped;
    EngineString written = "before,";
    sequence.Save(written);
    EXPECT_EQ(written, EngineString("before,") + row.written) << row.state;
  }
  // It reads the state back and waits 1500 ms; the skip only for exactly 1, no state past
  // the last, and a reward state without a reward layout goes on to the conversation.
  const struct {
    const char* text;
    uint32_t state;
    bool skipped;
  } read[] = {
      {"6,1,", 6, true}, {"3,2,", 3, false}, {"16,1,", 0, true}, {",,", 0, false}, {"10,0,\n", 11, false}};
  for (const auto& row : read) {
    EngineString text = EngineString(row.text) + "741013346\n";
    sequence.Load(text);
    EXPECT_EQ(text, "741013346\n") << row.text;
    EXPECT_EQ(sequence.state, row.state) << row.text;
    EXPECT_EQ(sequence.skipped, row.skipped) << row.text;
    EXPECT_EQ(sequence.wait, vpCLevelCompleteSequence::kSkipWaitMs) << row.text;
  }
}

}  // namespace
