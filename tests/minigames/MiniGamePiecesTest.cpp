// The six mini-game pieces on their own, with groups made by hand: the jigsaw's snap, order
// and full reset, the rotating pieces' ring, the pairs' sounds and blink, the flipsaw's
// neighbours and colours, the dots' order and blink, and the twins of spot the difference.
#include <gtest/gtest.h>

#include <numeric>

#include "MiniGameTestSupport.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCFlipsawComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCJigsawComponent.h"
#include "entity/vpCJoinTheDotsComponent.h"
#include "entity/vpCPairsComponent.h"
#include "entity/vpCRotateComponent.h"
#include "entity/vpCSpotTheDiffComponent.h"
#include "gui/vpCTextBox.h"
#include "platform/vpIColour.h"
#include "play/EntityClicks.h"

namespace {

using Sounds = std::vector<std::string>;

// ---- Jigsaw ----

class JigsawTest : public PieceTest {
 protected:
  // A piece whose home is (100, 100), lying at the offset from it.
  vpIEntity* LoosePiece(const std::string& name, vpPoint offset, int32_t rotation = 0) {
    vpIEntity* entity = Piece(name, vpPoint(100, 100));
    vpCJigsawComponent* piece = Of<vpCJigsawComponent>(entity);
    piece->InitLua({});
    Place(entity, vpPoint(100 + offset.x, 100 + offset.y));
    piece->rotation = rotation;
    return entity;
  }
};

TEST_F(JigsawTest, APieceSnapsWithinFortyEitherWayUnturnedAndNotAtFortyOne) {
  struct Row {
    vpPoint offset;
    int32_t rotation;
    bool snaps;
  };
  const Row rows[] = {
      {{40, -40}, 0, true}, {{-40, 40}, 0, true},  {{0, 0}, 0, true},   {{41, 0}, 0, false},
      {{0, -41}, 0, false}, {{-41, 41}, 0, false}, {{0, 0}, 90, false}, {{40, 40}, 1, false},
  };
  for (const Row& row : rows) {
    vpIEntity* entity = LoosePiece("JIG-1", row.offset, row.rotation);
    vpCJigsawComponent* piece = Of<vpCJigsawComponent>(entity);
    const vpPieceGroups groups{{entity}};
    EXPECT_EQ(piece->Drop(groups, 40, 40, false), row.snaps) << row.offset.x << "," << row.offset.y;
    EXPECT_EQ(piece->placed, row.snaps);
    if (row.snaps) {
      EXPECT_EQ(At(entity), vpPoint(100, 100));
      EXPECT_EQ(SparkleState(entity), vpCMinigameSparkleComponent::kSparkling);
      EXPECT_EQ(Played(), Sounds{"sfxJigsawDropInPlace"});
    } else {
      // A missed piece without a marker stays where it was dropped.
      EXPECT_EQ(At(entity), vpPoint(100 + row.offset.x, 100 + row.offset.y));
      EXPECT_EQ(Played(), Sounds{"sfxJigsawDropMiss"});
    }
  }
}

TEST_F(JigsawTest, ATurnThatBringsThePieceUprightNearHomeSnapsIt) {
  vpIEntity* entity = LoosePiece("JIG-1", vpPoint(30, 0), 270);
  vpCJigsawComponent* piece = Of<vpCJigsawComponent>(entity);
  piece->rotationStep = 90;
  const vpPieceGroups groups{{entity}};
  // A piece lying turned near home takes clicks, and one that snapped does not.
  EXPECT_TRUE(piece->CanBeHit(vpPoint()));
  EXPECT_TRUE(piece->RotateByStep(groups, 40, 40));
  EXPECT_EQ(piece->rotation, 0);
  EXPECT_TRUE(piece->placed);
  EXPECT_TRUE(piece->IsSolved());
  EXPECT_EQ(Played(), Sounds{"sfxJigsawDropInPlace"});
  EXPECT_FALSE(piece->CanBeHit(vpPoint()));
  // Three more clicks from 0 go 90, 180, 270; a piece without a step takes no click.
  piece->placed = false;
  for (int32_t expected : {90, 180, 270}) {
    piece->RotateByStep(groups, 40, 40);
    EXPECT_EQ(piece->rotation, expected);
  }
  piece->rotationStep = 0;
  EXPECT_FALSE(piece->RotateByStep(groups, 40, 40));
}

TEST_F(JigsawTest, WithOrderedPlacementALaterPieceWaitsForTheEarlierOnes) {
  vpIEntity* first = LoosePiece("JIG-1", vpPoint(0, 0));
  vpIEntity* second = LoosePiece("JIG-2", vpPoint(200, 0));
  vpIEntity* third = LoosePiece("JIG-3", vpPoint(0, 0));
  const vpPieceGroups groups{{first, second, third}};
  const uint8_t ordered[4] = {1, 0, 0, 0};
  for (vpIEntity* entity : groups.front()) Of<vpCJigsawComponent>(entity)->SetOptions(ordered);
  Of<vpCJigsawComponent>(first)->placed = true;
  // Dropped exactly home, but the second piece is still loose.
  EXPECT_FALSE(Of<vpCJigsawComponent>(third)->Drop(groups, 40, 40, false));
  Place(second, vpPoint(110, 90));
  EXPECT_TRUE(Of<vpCJigsawComponent>(second)->Drop(groups, 40, 40, false));
  Place(third, vpPoint(100, 100));
  EXPECT_TRUE(Of<vpCJigsawComponent>(third)->Drop(groups, 40, 40, false));
  // A piece found in no group is never next.
  EXPECT_FALSE(Of<vpCJigsawComponent>(third)->IsNextInOrder(vpPieceGroups{{first}}));
}

TEST_F(JigsawTest, AMissWithFullResetSendsEveryPlacedPieceBackToItsMarker) {
  vpIEntity* first = LoosePiece("JIG-1", vpPoint(0, 0));
  vpIEntity* second = LoosePiece("JIG-2", vpPoint(0, 0));
  vpIEntity* firstMarker = Piece("JIG-1-start", vpPoint(400, 10));
  vpIEntity* secondMarker = Piece("JIG-2-start", vpPoint(400, 200));
  const vpPieceGroups groups{{first, second, firstMarker, secondMarker}};
  for (vpIEntity* marker : {firstMarker, secondMarker})
    for (vpIEntity* entity : groups.front()) vpCJigsawComponent::PairMarkerWithGroup(marker, {entity});
  ASSERT_EQ(Of<vpCJigsawComponent>(first)->startMarker, firstMarker);
  ASSERT_EQ(Of<vpCJigsawComponent>(second)->startMarker, secondMarker);
  const uint8_t fullReset[4] = {0, 0, 1, 0};
  for (vpIEntity* entity : groups.front()) Of<vpCJigsawComponent>(entity)->SetOptions(fullReset);
  Of<vpCJigsawComponent>(first)->placed = true;
  // The second piece, dropped far from home, misses; with it the first goes back as well.
  Place(second, vpPoint(700, 700));
  EXPECT_FALSE(Of<vpCJigsawComponent>(second)->Drop(groups, 40, 40, false));
  EXPECT_FALSE(Of<vpCJigsawComponent>(first)->placed);
  EXPECT_EQ(At(first), vpPoint(400, 10));
  EXPECT_EQ(At(second), vpPoint(400, 200));
  // The markers are no pieces: they neither scatter nor move.
  EXPECT_EQ(At(firstMarker), vpPoint(400, 10));
}

TEST_F(JigsawTest, AMissedPieceWithoutMarkerGoesToItsStartOnlyWhenAsked) {
  vpIEntity* entity = LoosePiece("JIG-1", vpPoint(300, 0));
  vpCJigsawComponent* piece = Of<vpCJigsawComponent>(entity);
  piece->startPosition = vpPoint(-50, -60);
  const vpPieceGroups groups{{entity}};
  EXPECT_FALSE(piece->Drop(groups, 40, 40, false));
  EXPECT_EQ(At(entity), vpPoint(400, 100));
  EXPECT_FALSE(piece->Drop(groups, 40, 40, true));
  EXPECT_EQ(At(entity), vpPoint(-50, -60));
}

TEST_F(JigsawTest, TheScatterAndTheRandomTurnStayInTheirRanges) {
  const vpSettingsMap settings{
      {"stackOriginX", "300"}, {"stackOriginY", "-20"}, {"xRange", "70"}, {"yRange", "200"}};
  for (int32_t step : {90, 180, 45, 400, -90}) {
    vpIEntity* entity = LoosePiece("JIG-1", vpPoint(0, 0));
    vpCJigsawComponent* piece = Of<vpCJigsawComponent>(entity);
    piece->rotationStep = step;
    for (uint32_t seed = 1; seed < 200; ++seed) {
      vpNGlobals::randomState = seed;
      piece->rotation = 0;
      piece->StartPlacement(settings);
      EXPECT_GE(At(entity).x, 230);
      EXPECT_LT(At(entity).x, 370);
      EXPECT_GE(At(entity).y, -220);
      EXPECT_LT(At(entity).y, 180);
      EXPECT_EQ(At(entity), piece->startPosition);
      // A step outside 1 to 360 leaves the piece unturned.
      if (step < 1 || step > 360)
        EXPECT_EQ(piece->rotation, 0);
      else
        EXPECT_EQ(piece->rotation % step, 0);
      EXPECT_LT(piece->rotation, 360);
    }
  }
  // Without both ranges nothing moves and nothing is drawn.
  vpIEntity* entity = LoosePiece("JIG-1", vpPoint(0, 0));
  vpNGlobals::randomState = 7;
  Of<vpCJigsawComponent>(entity)->StartPlacement({{"xRange", "70"}});
  EXPECT_EQ(At(entity), vpPoint(100, 100));
  EXPECT_EQ(vpNGlobals::randomState, 7u);
}

// ---- Rotating pieces ----

class RotateTest : public PieceTest {
 protected:
  std::vector<vpCRotateComponent*> Ring(int count, int steps, bool linked) {
    std::vector<vpCRotateComponent*> ring;
    for (int i = 0; i < count; ++i) {
      vpCRotateComponent* piece = Of<vpCRotateComponent>(Piece("ROT-" + std::to_string(i)));
      piece->InitLua({{"steps", std::to_string(steps)}});
      ring.push_back(piece);
    }
    if (linked)
      for (size_t i = 0; i < ring.size(); ++i) ring[i]->linkedPiece = ring[(i + 1) % ring.size()];
    return ring;
  }
};

TEST_F(RotateTest, TheShuffledRingAlwaysAddsUpToUprightAndNoPieceEndsItsShuffleUpright) {
  for (int steps : {2, 4, 6}) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      std::vector<vpCRotateComponent*> ring = Ring(5, steps, true);
      vpNGlobals::randomState = seed * 2654435761u;
      for (vpCRotateComponent* piece : ring) {
        piece->Shuffle();
        // With two positions an odd ring cannot have every piece turned (the sum would be
        // odd): there the shuffle gives up after its rounds, still solvable.
        if (steps == 2) continue;
        EXPECT_NE(piece->step, 0u) << "steps " << steps << " seed " << seed;
        EXPECT_NE(piece->linkedPiece->step, 0u) << "seed " << seed;
      }
      const uint32_t sum =
          std::accumulate(ring.begin(), ring.end(), 0u,
                          [](uint32_t total, vpCRotateComponent* p) { return total + p->step; });
      EXPECT_EQ(sum % uint32_t(steps), 0u) << "seed " << seed;
    }
  }
}

TEST_F(RotateTest, AShuffleEndsWhereTurningOneStepAtATimeEndsAndShowsEachPieceThere) {
  // The rounds turned step by step, as a player would see them, over the same draws.
  struct Model {
    uint32_t steps, self, linked;
  };
  auto turnByTurn = [](Model m, bool linked) {
    for (int round = 0; round < 256; ++round) {
      const uint32_t turns = RandomNumber(64);
      for (uint32_t i = 0; i < turns; ++i) {
        m.self = (m.self + 1) % m.steps;
        if (linked) m.linked = m.linked == 0 ? m.steps - 1 : m.linked - 1;
      }
      if (m.self != 0 && !(linked && m.linked == 0)) break;
    }
    return m;
  };
  for (int steps : {2, 3, 4, 6}) {
    for (bool linked : {false, true}) {
      for (uint32_t seed = 1; seed <= 200; ++seed) {
        std::vector<vpCRotateComponent*> ring = Ring(2, steps, linked);
        ring[0]->step = seed % uint32_t(steps);
        ring[1]->step = (seed / 3) % uint32_t(steps);
        for (vpCRotateComponent* piece : ring) piece->ApplyAngle(true);
        vpNGlobals::randomState = seed * 2654435761u;
        const Model expected = turnByTurn({uint32_t(steps), ring[0]->step, ring[1]->step}, linked);
        const uint32_t stateAfter = vpNGlobals::randomState;
        vpNGlobals::randomState = seed * 2654435761u;
        ring[0]->Shuffle();
        EXPECT_EQ(vpNGlobals::randomState, stateAfter) << "steps " << steps << " seed " << seed;
        EXPECT_EQ(ring[0]->step, expected.self) << "steps " << steps << " seed " << seed;
        EXPECT_EQ(ring[1]->step, linked ? expected.linked : (seed / 3) % uint32_t(steps));
        // Each piece shows its position at once, without a turn still to run.
        for (vpCRotateComponent* piece : ring) {
          if (!linked && piece == ring[1]) continue;
          vpCSpriteComponent* sprite = Of<vpCSpriteComponent>(piece->GetOwner());
          const float angle = float(piece->step * (6.2831854820251465 / steps));
          EXPECT_FLOAT_EQ(sprite->GetTargetAngle(), angle) << "steps " << steps << " seed " << seed;
          EXPECT_FLOAT_EQ(sprite->GetAngle(), angle);
        }
      }
    }
  }
}

TEST_F(RotateTest, AShuffleEndsForEveryCountOfPositionsAndForAPieceLinkedToItself) {
  // "steps" 1 gives two positions, 0 or less four.
  for (const auto& [value, steps] : {std::pair{"1", 2u}, {"0", 4u}, {"-3", 4u}, {"8", 8u}}) {
    vpCRotateComponent* piece = Of<vpCRotateComponent>(Piece("ROT-a"));
    piece->InitLua({{"steps", value}});
    EXPECT_EQ(piece->steps, steps) << value;
    piece->Shuffle();
    EXPECT_NE(piece->step, 0u);
    EXPECT_LT(piece->step, steps);
  }
  // A single linked piece cancels its own turns: it is left alone.
  std::vector<vpCRotateComponent*> alone = Ring(1, 4, true);
  alone[0]->Shuffle();
  EXPECT_EQ(alone[0]->step, 0u);
}

TEST_F(RotateTest, AClickTurnsTheShortWayAndTheLinkedPieceBackAndALockedPieceIsSilent) {
  std::vector<vpCRotateComponent*> ring = Ring(2, 4, true);
  ring[0]->step = 3;
  ring[0]->ApplyAngle(true);
  EXPECT_FALSE(ring[0]->OnClick());  // never stays selected
  EXPECT_EQ(ring[0]->step, 0u);
  EXPECT_EQ(ring[1]->step, 3u);
  EXPECT_EQ(Played(), Sounds{"sfxRotateTurnPiece"});
  // The piece that came upright glints; the one turned away does not.
  EXPECT_EQ(SparkleState(ring[0]->GetOwner()), vpCMinigameSparkleComponent::kSparkling);
  EXPECT_EQ(SparkleState(ring[1]->GetOwner()), vpCMinigameSparkleComponent::kIdle);
  // From three quarters to upright is a quarter turn forward, not three back.
  vpCSpriteComponent* sprite = Of<vpCSpriteComponent>(ring[0]->GetOwner());
  EXPECT_FLOAT_EQ(sprite->GetTargetAngle(), 0.0f);
  EXPECT_EQ(sprite->GetTurnDirection(), 1.0f);
  ring[0]->locked = true;
  EXPECT_FALSE(ring[0]->OnClick());
  EXPECT_EQ(ring[0]->step, 0u);
  EXPECT_TRUE(Played().empty());
}

TEST_F(RotateTest, APieceGlintsWhenAClickBringsItOrItsLinkUpright) {
  struct Row {
    uint32_t self, linked;  // steps before the click on the first piece
    bool selfGlints, linkGlints;
  };
  const Row rows[] = {{3, 2, true, false}, {1, 1, false, true}, {0, 2, false, false}, {3, 1, true, true}};
  for (const Row& row : rows) {
    std::vector<vpCRotateComponent*> ring = Ring(2, 4, true);
    ring[0]->step = row.self;
    ring[1]->step = row.linked;
    ring[0]->OnClick();
    auto glints = [&](vpCRotateComponent* piece) {
      return SparkleState(piece->GetOwner()) == vpCMinigameSparkleComponent::kSparkling;
    };
    EXPECT_EQ(glints(ring[0]), row.selfGlints) << row.self << "," << row.linked;
    EXPECT_EQ(glints(ring[1]), row.linkGlints) << row.self << "," << row.linked;
  }
}

// Counts the highlights it is given.
class HighlightedRotate : public vpCRotateComponent {
 public:
  using vpCRotateComponent::vpCRotateComponent;
  void ApplyHighlight() override { ++highlights; }
  int highlights = 0;
};

TEST_F(RotateTest, TheCollectStepGivesAPieceItsHighlightAndNoTurn) {
  // The step that collects an entity once its animation has played reaches a piece too.
  vpIEntity* entity = Piece("ROT-a");
  entity->RemoveComponent(vpCRotateComponent::StaticTypeID());
  auto* piece = new HighlightedRotate(entity);
  entity->InsertComponent(vpCRotateComponent::StaticTypeID(), piece);
  piece->InitLua({{"steps", "4"}});
  piece->step = 3;
  piece->ApplyAngle(true);
  TryCollectEntity(static_cast<vpCHOGEntity*>(entity), nullptr);
  EXPECT_EQ(piece->highlights, 1);
  EXPECT_EQ(piece->step, 3u) << "not turned";
  EXPECT_TRUE(Played().empty());
}

// ---- Pairs ----

class PairsTest : public PieceTest {
 protected:
  void SetUp() override {
    PieceTest::SetUp();
    for (const char* name : {"PRS-owl1", "PRS-fox1", "PRS-owl2", "PRS-fox2"}) m_cards.push_back(Piece(name));
    m_groups = {m_cards};
  }
  vpCPairsComponent* Card(size_t i) { return Of<vpCPairsComponent>(m_cards[i]); }
  bool Click(size_t i) { return Card(i)->Select(m_groups, nullptr, 40, 40); }

  std::vector<vpIEntity*> m_cards;
  vpPieceGroups m_groups;
};

TEST_F(PairsTest, TheSecondCardPlaysTheTurnAndThenTheMatchAndMatchedCardsStayUp) {
  EXPECT_TRUE(Click(0));
  EXPECT_EQ(Played(), Sounds{"sfxPairsTurnCard"});
  EXPECT_FALSE(Shown(m_cards[0]));
  EXPECT_TRUE(Click(2));
  EXPECT_EQ(Played(), (Sounds{"sfxPairsTurnCard", "sfxPairsMatchCards"}));
  EXPECT_TRUE(Card(0)->matched && Card(2)->matched);
  EXPECT_EQ(SparkleState(m_cards[0]), vpCMinigameSparkleComponent::kSparkling);
  for (int i = 0; i < 200; ++i) Card(0)->Update(16);
  EXPECT_TRUE(Card(0)->faceUp);
  EXPECT_FALSE(Shown(m_cards[0]));
  // A face-up card takes no click.
  EXPECT_FALSE(Card(0)->CanSelect());
}

TEST_F(PairsTest, AWrongPairBlinksForTwoSecondsRefusesAThirdCardAndTurnsBack) {
  Click(0);
  Click(1);
  EXPECT_EQ(Played(), (Sounds{"sfxPairsTurnCard", "sfxPairsTurnCard", "sfxPairsNoMatch"}));
  EXPECT_FALSE(Click(2));
  EXPECT_FALSE(Card(2)->faceUp);
  // 2000 has bit 256 set: hidden; at 1791 it is clear: shown.
  Card(0)->Update(208);
  EXPECT_EQ(Card(0)->timer, 1792);
  EXPECT_FALSE(Shown(m_cards[0]));
  Card(0)->Update(1);
  EXPECT_EQ(Card(0)->timer, 1791);
  EXPECT_TRUE(Shown(m_cards[0]));
  for (int i = 0; i < 130 && Card(0)->faceUp; ++i) Card(0)->Update(16);
  EXPECT_FALSE(Card(0)->faceUp);
  EXPECT_FALSE(Card(1)->faceUp);
  EXPECT_TRUE(Shown(m_cards[0]));
  EXPECT_TRUE(Card(2)->CanSelect());
  // Another wrong pair, saved while it shows: both cards are stored face down.
  EXPECT_TRUE(Click(2));
  EXPECT_TRUE(Click(1));
  for (size_t card : {1u, 2u}) {
    EngineString saved;
    Card(card)->Save(saved);
    EXPECT_EQ(saved, "0,0\n");
  }
}

// ---- Flipsaw ----

class FlipsawTest : public PieceTest {
 protected:
  vpIEntity* Tile(const std::string& name, vpPoint home, vpPoint at, bool adjacent = true) {
    vpIEntity* entity = Piece(name, at, 100, 100);
    vpCFlipsawComponent* tile = Of<vpCFlipsawComponent>(entity);
    tile->InitLua({{"adjacentFlip", adjacent ? "1" : "0"}, {"wrongColTint", "808080ff"}});
    tile->home = home;
    return entity;
  }
  static const TColor& Tint(vpIEntity* entity) {
    auto* sprite = static_cast<vpCSpritePF*>(Of<vpCSpriteComponent>(entity)->GetSprite().get());
    return sprite->GetEngineNode()->GetTint();
  }
  static float Red(vpIEntity* entity) { return Tint(entity).r; }
};

TEST_F(FlipsawTest, NeighboursLieWithinHalfTheirSizesAndTwoDiagonalsIncluded) {
  struct Row {
    vpPoint other;
    bool adjacentOnly, neighbours;
  };
  const Row rows[] = {
      {{102, 0}, true, true},   {{103, 0}, true, false},   {{0, -102}, true, true},
      {{102, 102}, true, true}, {{-103, 50}, true, false}, {{500, 500}, false, true},
  };
  for (const Row& row : rows) {
    vpIEntity* a = Tile("FLP-a", vpPoint(0, 0), vpPoint(0, 0), row.adjacentOnly);
    vpIEntity* b = Tile("FLP-b", vpPoint(0, 0), row.other, row.adjacentOnly);
    EXPECT_EQ(Of<vpCFlipsawComponent>(a)->IsNeighbour(b), row.neighbours)
        << row.other.x << "," << row.other.y;
  }
}

TEST_F(FlipsawTest, AnExchangeThatBringsATileHomeLightsItAndPlaysForItAlone) {
  // a belongs where b lies; b belongs elsewhere.
  vpIEntity* a = Tile("FLP-a", vpPoint(100, 0), vpPoint(0, 0));
  vpIEntity* b = Tile("FLP-b", vpPoint(500, 500), vpPoint(100, 0));
  Of<vpCFlipsawComponent>(a)->Activate();
  Of<vpCFlipsawComponent>(b)->Activate();
  EXPECT_NEAR(Red(a), 128 / 255.0, 0.01);
  // Selected: the menus' gold; clicked again: its away colour, and nothing selected.
  EXPECT_TRUE(Of<vpCFlipsawComponent>(a)->Select({}, nullptr, 40, 40));
  EXPECT_FLOAT_EQ(Tint(a).r, vpCFlipsawComponent::kChosenRed);
  EXPECT_FLOAT_EQ(Tint(a).g, vpCFlipsawComponent::kChosenGreen);
  EXPECT_FLOAT_EQ(Tint(a).b, vpCFlipsawComponent::kChosenBlue);
  EXPECT_GT(Tint(a).r - Tint(a).b, 0.5f);  // warm, not a grey
  EXPECT_FALSE(Of<vpCFlipsawComponent>(a)->Select({}, a, 40, 40));
  EXPECT_NEAR(Red(a), 128 / 255.0, 0.01);
  // Selected, then b clicked: they change places; a is home, lit, with sound and sparkle.
  Of<vpCFlipsawComponent>(a)->Select({}, nullptr, 40, 40);
  EXPECT_FALSE(Of<vpCFlipsawComponent>(b)->Select({}, a, 40, 40));
  EXPECT_EQ(At(a), vpPoint(100, 0));
  EXPECT_EQ(At(b), vpPoint(0, 0));
  EXPECT_TRUE(Of<vpCFlipsawComponent>(a)->IsSolved());
  EXPECT_FLOAT_EQ(Red(a), 1.0f);
  EXPECT_NEAR(Red(b), 128 / 255.0, 0.01);
  EXPECT_EQ(Played(), Sounds{"sfxFlipsawPlacePiece"});
  EXPECT_EQ(SparkleState(a), vpCMinigameSparkleComponent::kSparkling);
  EXPECT_EQ(SparkleState(b), vpCMinigameSparkleComponent::kIdle);
  // A tile at home refuses the click; the selected tile loses its highlight.
  Of<vpCFlipsawComponent>(b)->Select({}, nullptr, 40, 40);
  EXPECT_FALSE(Of<vpCFlipsawComponent>(a)->CanSelect());
  Of<vpCFlipsawComponent>(a)->OnSelectRefused({}, b, 40, 40);
  EXPECT_NEAR(Red(b), 128 / 255.0, 0.01);
}

TEST_F(FlipsawTest, AShufflePassNeverLeavesASwappedTileAtHome) {
  for (uint32_t seed = 1; seed < 100; ++seed) {
    std::vector<vpIEntity*> tiles;
    for (int i = 0; i < 9; ++i) {
      const vpPoint home((i % 3) * 100, (i / 3) * 100);
      tiles.push_back(Tile("FLP-" + std::to_string(i), home, home, false));
    }
    vpNGlobals::randomState = seed;
    vpCFlipsawComponent::ShuffleState state;
    state.free = tiles;
    for (vpIEntity* tile : tiles) vpCFlipsawComponent::ShuffleTile(state, tile);
    // Nine tiles: four pairs change places, one stays at home.
    int home = 0;
    for (vpIEntity* tile : tiles) home += Of<vpCFlipsawComponent>(tile)->IsSolved() ? 1 : 0;
    EXPECT_EQ(home, 1) << "seed " << seed;
  }
}

// ---- Join the dots ----

class DotsTest : public PieceTest {
 protected:
  void SetUp() override {
    PieceTest::SetUp();
    // The closing dot first; the first dot to click is the last of the list.
    for (const char* name : {"JTD-X1", "JTD-03", "JTD-02", "JTD-01"}) m_dots.push_back(Piece(name));
    for (const char* name : {"MASK 03", "MASK 02"}) m_masks.push_back(Piece(name));
    m_groups = {m_dots};
    for (vpIEntity* entity : m_dots) {
      vpCJoinTheDotsComponent::FncPairWithMask pair(Dot(entity));
      for (vpIEntity* mask : m_masks) pair(mask);
    }
  }
  static vpCJoinTheDotsComponent* Dot(vpIEntity* entity) { return Of<vpCJoinTheDotsComponent>(entity); }

  std::vector<vpIEntity*> m_dots;
  std::vector<vpIEntity*> m_masks;
  vpPieceGroups m_groups;
};

TEST_F(DotsTest, DotsJoinFromTheLastOfTheListAndTheClosingDotsFollowSilently) {
  EXPECT_EQ(Dot(m_dots[2])->mask, m_masks[1]);
  EXPECT_EQ(Dot(m_dots[3])->mask, nullptr);
  EXPECT_TRUE(Dot(m_dots[3])->IsNextDot(m_groups));
  EXPECT_FALSE(Dot(m_dots[1])->IsNextDot(m_groups));
  EXPECT_FALSE(Dot(m_dots[0])->IsNextDot(m_groups));  // a closing dot is never next
  EXPECT_TRUE(Dot(m_dots[3])->Select(m_groups, nullptr, 40, 40));
  EXPECT_TRUE(Dot(m_dots[2])->Select(m_groups, nullptr, 40, 40));
  EXPECT_FALSE(Shown(m_dots[2]));
  EXPECT_FALSE(Shown(m_masks[1]));
  EXPECT_EQ(Played(), (Sounds{"sfxJtdFindNextDot", "sfxJtdFindNextDot"}));
  // The last ordinary dot brings the closing dot with it, without a sound of its own.
  EXPECT_TRUE(Dot(m_dots[1])->Select(m_groups, nullptr, 40, 40));
  EXPECT_TRUE(Dot(m_dots[0])->connected);
  EXPECT_EQ(Played(), Sounds{"sfxJtdFindNextDot"});
}

TEST_F(DotsTest, AWrongDotBlinksForASecondWhileEveryDotWaitsAndIsSavedUnjoined) {
  Dot(m_dots[3])->Select(m_groups, nullptr, 40, 40);
  Played();
  EXPECT_FALSE(Dot(m_dots[1])->Select(m_groups, nullptr, 40, 40));
  EXPECT_EQ(Played(), Sounds{"sfxJtdIncorrectDot"});
  // Every dot refuses, also one never clicked before.
  EXPECT_FALSE(Dot(m_dots[2])->Select(m_groups, nullptr, 40, 40));
  EXPECT_FALSE(Dot(m_dots[2])->connected);
  EngineString saved;
  Dot(m_dots[1])->Save(saved);
  EXPECT_EQ(saved, "0,0\n0\n0\n0\n");
  // Shown 1000 to 768, hidden 767 to 512, shown 511 to 256, then back for good.
  const std::pair<int, bool> steps[] = {{232, true}, {1, false},  {255, false},
                                        {1, true},   {255, true}, {1, false}};
  for (const auto& [ms, shown] : steps) {
    Dot(m_dots[1])->Update(ms);
    EXPECT_EQ(Shown(m_dots[1]), shown) << Dot(m_dots[1])->waitTimer;
    EXPECT_EQ(Shown(m_masks[0]), shown);
  }
  Dot(m_dots[1])->Update(255);
  EXPECT_FALSE(Dot(m_dots[1])->connected);
  EXPECT_TRUE(Shown(m_dots[1]));
  // Without a full reset the joined dot stays joined.
  EXPECT_TRUE(Dot(m_dots[3])->connected);
  EXPECT_TRUE(Dot(m_dots[2])->CanSelect());
}

TEST_F(DotsTest, WithFullResetAWrongDotBringsBackEveryDotAndSilentDotsPlayNothing) {
  const uint8_t fullReset[4] = {0, 0, 1, 0};
  for (vpIEntity* entity : m_dots) {
    Dot(entity)->SetOptions(fullReset);
    Dot(entity)->InitLua({{"noSFX", "1"}});
  }
  Dot(m_dots[3])->Select(m_groups, nullptr, 40, 40);
  Dot(m_dots[1])->Select(m_groups, nullptr, 40, 40);
  EXPECT_TRUE(Played().empty());
  Dot(m_dots[1])->Update(1000);
  for (vpIEntity* entity : m_dots) {
    EXPECT_FALSE(Dot(entity)->connected);
    EXPECT_TRUE(Shown(entity));
  }
}

// ---- Spot the difference ----

TEST_F(PieceTest, TheTwinOfASideIsItsNameWithTheOtherLastLetter) {
  const std::pair<const char*, const char*> rows[] = {
      {"DIF-lamp1a", "DIF-lamp1b"},
      {"DIF-lamp1b", "DIF-lamp1a"},
      {"DIF-lampc", "DIF-lampa"},
      {"DIF-lampA", "DIF-lampa"},
      {"", "a"},
  };
  for (const auto& [name, twin] : rows) EXPECT_EQ(vpCSpotTheDiffComponent::TwinName(name), twin) << name;
}

TEST_F(PieceTest, FindingASideFindsItsTwinAndTheCounterSaysHowMany) {
  m_strings.texts = {{"differences", "Differences"}, {"of", "of"}};
  std::vector<vpIEntity*> sides;
  for (int i = 1; i <= 5; ++i)
    for (const char* side : {"a", "b"}) sides.push_back(Piece("DIF-lamp" + std::to_string(i) + side));
  const vpPieceGroups groups{{}, {}, sides};
  EXPECT_EQ(vpCSpotTheDiffComponent::DifferenceCounterText(groups), "Differences 0 of 5");
  auto* first = Of<vpCSpotTheDiffComponent>(sides[0]);
  EXPECT_TRUE(first->Select(groups, nullptr, 40, 40));
  EXPECT_TRUE(Of<vpCSpotTheDiffComponent>(sides[1])->found);
  EXPECT_NE(first->hitMarker, nullptr);
  EXPECT_NE(Of<vpCSpotTheDiffComponent>(sides[1])->hitMarker, nullptr);
  EXPECT_EQ(Played(), Sounds{"sfxDiffFindDiff"});
  EXPECT_EQ(vpCSpotTheDiffComponent::DifferenceCounterText(groups), "Differences 1 of 5");
  // Again: nothing more happens.
  EXPECT_TRUE(Of<vpCSpotTheDiffComponent>(sides[1])->Select(groups, nullptr, 40, 40));
  EXPECT_TRUE(Played().empty());
  // Solve leaves the twin alone; a side without its twin is never found by a click.
  Of<vpCSpotTheDiffComponent>(sides[2])->Solve();
  EXPECT_FALSE(Of<vpCSpotTheDiffComponent>(sides[3])->found);
  EXPECT_EQ(vpCSpotTheDiffComponent::DifferenceCounterText(groups), "Differences 1 of 5");
  const vpPieceGroups alone{{}, {}, {sides[4]}};
  Of<vpCSpotTheDiffComponent>(sides[4])->Select(alone, nullptr, 40, 40);
  EXPECT_FALSE(Of<vpCSpotTheDiffComponent>(sides[4])->found);
  // A missing label reads as the table's marker.
  m_strings.texts.clear();
  EXPECT_EQ(vpCSpotTheDiffComponent::DifferenceCounterText(groups), "##### 1 ##### 5");
}

TEST_F(PieceTest, ARestoredSideKeepsItsStateThroughTheInitAfterTheLoad) {
  auto* side = Of<vpCSpotTheDiffComponent>(Piece("DIF-lamp1a"));
  EngineString text = "2\n";
  side->Load(text);
  side->Init();
  EXPECT_TRUE(side->found);
  // A fresh Init clears it; Reset too, leaving a shown marker.
  side->ShowHitMarker();
  side->Init();
  EXPECT_FALSE(side->found);
  side->found = true;
  side->Reset();
  EXPECT_FALSE(side->found);
  EXPECT_NE(side->hitMarker, nullptr);
}

}  // namespace
