// The list entries' transitions over time: the colour-up of a silhouette and the fall-away
// of any other entry, with the shared random generator seeded.
#include <gtest/gtest.h>

#include <vector>

#include "core/vpNGlobals.h"
#include "engine/TSprite.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpIColour.h"
#include "play/vpCColourUpTransition.h"
#include "play/vpCFallAwayTransition.h"
#include "play/vpCSilhouetteShoppingListEntry.h"

namespace {

// What the transitions did to an entry.
struct EntryLog {
  std::vector<vpPoint> positions;
  std::vector<int> layers;
  float rotation = 0.0f;
  bool hidden = false;
  vpIShoppingListEntry* copiedFrom = nullptr;
};

// Wraps a real entry base and records what a transition does to it. The base is a parameter
// because the transitions treat the two kinds differently: a colour-up progresses on a silhouette
// entry but never finishes on a plain one.
template <typename Base>
class LoggingEntry : public Base {
 public:
  // The log belongs to the test rather than the entry, so it can still be read after a transition
  // has deleted the entry.
  LoggingEntry(EntryLog* log_, vpPoint at, bool* deleted_ = nullptr)
      : log(log_), position(at), deleted(deleted_) {}
  ~LoggingEntry() override {
    if (deleted) *deleted = true;
  }
  void Hide() override { log->hidden = true; }
  // Stores the point as well as logging it, so a transition that reads the position back gets what
  // it last wrote.
  void SetPosition(const vpPoint& p) override {
    position = p;
    log->positions.push_back(p);
  }
  vpPoint GetPosition() override { return position; }
  void SetRotation(float radians) override { log->rotation = radians; }
  void CopyFrom(vpIShoppingListEntry* other) override { log->copiedFrom = other; }
  void SetLayer(int layer) override { log->layers.push_back(layer); }

  EntryLog* log;
  vpPoint position;
  bool* deleted;
};

using Entry = LoggingEntry<vpIShoppingListEntry>;
using Silhouette = LoggingEntry<vpCSilhouetteShoppingListEntry>;

// Repeats the shared generator's step on a local state, so a test can predict each draw. The
// multiplication wraps at 32 bits; the result mixes the upper half into the lower, while the state
// itself stays unmixed.
uint32_t Step(uint32_t& state) {
  state = state * 214013u + 2531011u;
  return state ^ (state >> 16);
}

}  // namespace

TEST(TransitionTest, ASilhouetteColoursUpHoldsASecondAndHandsItsSlotToTheReplacement) {
  EntryLog log, spareLog;
  Silhouette entry(&log, vpPoint());
  entry.sprite = MakeSprite();
  entry.sprite->CreateBlank(2, 2, 0);
  bool spareDeleted = false;
  // Allocated with new because the transition deletes its replacement once it is copied; the entry
  // being replaced stays on the stack and must outlive the transition.
  auto* spare = new Entry(&spareLog, vpPoint(), &spareDeleted);
  vpCColourUpTransition transition(&entry, spare);
  const TSprite& node = *entry.sprite->GetEngineNode();

  // 20 ms is 1.2 frames: 0.024 a step, full colour at the 42nd step, whose 20 ms start the
  // hold; the hold reaches 1000 ms at the 91st.
  struct Row {
    int step;
    float red;
    bool finished;
  };
  // Step 41 gives 41 x 0.024 = 0.984; step 42 would give 1.008 and is capped at 1. Steps 42 to 91
  // are 50 steps of 20 ms, the full 1000 ms hold.
  const Row rows[] = {{1, 0.024f, false}, {10, 0.24f, false}, {41, 0.984f, false},
                      {42, 1.0f, false},  {90, 1.0f, false},  {91, 1.0f, true}};
  int step = 0;
  for (const Row& row : rows) {
    bool finished = false;
    // The step count carries over from row to row, so the rows must be in ascending order; only
    // the last update's result is compared.
    while (step < row.step) {
      finished = transition.Update(20);
      ++step;
    }
    EXPECT_NEAR(transition.colour->GetRed(), row.red, 1e-4f) << "step " << row.step;
    EXPECT_FLOAT_EQ(transition.colour->GetGreen(), transition.colour->GetRed());
    EXPECT_FLOAT_EQ(transition.colour->GetAlpha(), 1.0f);
    EXPECT_NEAR(node.GetTint().r, row.red, 1e-4f) << "the silhouette's picture takes the colour";
    EXPECT_EQ(finished, row.finished) << "step " << row.step;
  }
  EXPECT_EQ(log.copiedFrom, spare);
  EXPECT_TRUE(spareDeleted);
  EXPECT_FALSE(log.hidden);
}

TEST(TransitionTest, ColourUpEdgesAZeroStepAOneSecondStepAndAnEntryThatIsNoSilhouette) {
  EntryLog log;
  Silhouette entry(&log, vpPoint());
  entry.sprite = MakeSprite();
  entry.sprite->CreateBlank(2, 2, 0);
  vpCColourUpTransition zero(&entry, nullptr);
  EXPECT_FALSE(zero.Update(0));
  EXPECT_EQ(zero.colour->GetRed(), 0.0f);
  EXPECT_EQ(entry.sprite->GetEngineNode()->GetTint().r, 0.0f) << "handed to the entry all the same";

  vpCColourUpTransition atOnce(&entry, nullptr);
  // 1000 ms is about 60 frames, or 1.2 of colour capped at 1, and the same 1000 ms also fills the
  // hold.
  EXPECT_TRUE(atOnce.Update(1000)) << "full colour and the whole hold in one step";
  EXPECT_TRUE(log.hidden) << "no replacement: the entry is hidden";

  EntryLog textLog;
  Entry text(&textLog, vpPoint());
  vpCColourUpTransition never(&text, nullptr);
  // 200 steps are well past the 91 that a silhouette needs.
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(never.Update(20));
  EXPECT_FALSE(textLog.hidden);
}

TEST(TransitionTest, FallAwayDrawsItsDriftAndSpinFromTheSharedGeneratorOneDrawMoreAtXZero) {
  for (int x : {10, -10, 0}) {
    const uint32_t seed = 12345;
    vpNGlobals::randomState = seed;
    EntryLog log;
    Entry entry(&log, vpPoint(x, 50));
    vpCFallAwayTransition fall(&entry, nullptr);
    uint32_t state = seed;
    bool towardsSmallerX = x > 0;
    // The draws must come in the transition's order: the side (only at x zero), then the
    // magnitude, then the spin.
    if (x == 0) towardsSmallerX = (Step(state) & 1u) != 0;
    // The remainder 0 to 19 plus 10, divided by 10, gives a drift of 1.0 to 2.9.
    const float magnitude = float(Step(state) % 20u + 10u) / 10.0f;
    const float spin = (Step(state) & 1u) ? -0.02f : 0.02f;
    // Equal states show that the transition made exactly as many draws as were repeated here.
    EXPECT_EQ(vpNGlobals::randomState, state) << "x " << x;
    EXPECT_FLOAT_EQ(fall.vx, towardsSmallerX ? -magnitude : magnitude) << "x " << x;
    EXPECT_FLOAT_EQ(fall.spin, spin) << "x " << x;
    EXPECT_EQ(log.layers, std::vector<int>{1}) << "lifted over its neighbours";
  }
}

TEST(TransitionTest, FallAwayRisesFirstFallsToItsEndAndGoesHomeUnturned) {
  vpNGlobals::randomState = 7;
  EntryLog log;
  Entry entry(&log, vpPoint(100, 200));
  vpCFallAwayTransition longStep(&entry, nullptr);
  EXPECT_FALSE(longStep.Update(500)) << "however long the step";
  ASSERT_EQ(log.positions.size(), 1u);
  EXPECT_LT(log.positions[0].y, 200) << "the first step moves up: gravity comes after the move";
  // 500 ms is 30 frames: 4 a frame up, the drift sideways.
  EXPECT_EQ(log.positions[0].y, int(200.0f - 4.0f * float(500.0 / double(16.6666f))));

  EntryLog fallLog, spareLog;
  Entry falling(&fallLog, vpPoint(100, 200));
  bool spareDeleted = false;
  vpCFallAwayTransition fall(&falling, new Entry(&spareLog, vpPoint(), &spareDeleted));
  int steps = 0;
  while (!fall.Update(16) && steps < 1000) ++steps;
  ASSERT_LT(steps, 1000);
  int lowest = 0, highest = 1000;
  // The last logged position is the return home, so it is left out. Since y grows downwards, the
  // lowest point is the largest y.
  for (size_t i = 0; i + 1 < fallLog.positions.size(); ++i) {
    lowest = std::max(lowest, fallLog.positions[i].y);
    highest = std::min(highest, fallLog.positions[i].y);
    EXPECT_LT(fallLog.positions[i].x, 100) << "an entry right of the centre drifts left";
  }
  EXPECT_LT(highest, 200);
  // The limit is 200 + 120 = 320; the step that reaches it logs the home position instead.
  EXPECT_LT(lowest, 320) << "the fall ends once 120 below its start";
  EXPECT_GT(lowest, 300);
  EXPECT_EQ(fallLog.positions.back(), vpPoint(100, 200)) << "back in its place";
  EXPECT_EQ(fallLog.rotation, 0.0f);
  EXPECT_EQ(fallLog.layers.back(), 0);
  EXPECT_TRUE(spareDeleted);
  EXPECT_NE(fallLog.copiedFrom, nullptr);
}
