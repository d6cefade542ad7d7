// The plain rules of scene loading: scene names and acts, the act movie, the random tune,
// the split records and their names, the definition-file candidates, and the camera with
// zoom and pan forced on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "entity/DefinitionFiles.h"
#include "platform/vpSettings.h"
#include "play/SplitImages.h"
#include "play/vpCHOGGameLevel.h"
#include "play/vpCSceneCamera.h"

namespace {

// The name is cut at its first "-ACT", and the digits right after it are the act: "a-ACT2-ACT5"
// gives "a" and 2. A marker with no digit next to it, as in "-ACTx" or "-ACT-2", gives act 0,
// while a name without a marker stays whole, path and extension included, and counts as act 1.
TEST(SceneNameTest, SceneAndActFromTheRequestedName) {
  struct Row {
    const char* requested;
    const char* scene;
    int act;
  } rows[] = {
      {"forest-ACT3", "forest", 3},
      {"forest", "forest", 1},
      {"forest-ACTx", "forest", 0},
      {"forest-ACT12", "forest", 12},
      {"forest-ACT-2", "forest", 0},
      {"a-ACT2-ACT5", "a", 2},
      {"scenes/x/x.txt", "scenes/x/x.txt", 1},
  };
  for (const Row& row : rows) {
    EngineString scene;
    // No row expects -7, so a call that leaves the act unwritten fails instead of passing on a
    // leftover value.
    int32_t act = -7;
    vpCHOGGameLevel::SplitSceneName(row.requested, scene, act);
    EXPECT_EQ(scene, row.scene) << row.requested;
    EXPECT_EQ(act, row.act) << row.requested;
  }
}

// Settings are searched from "movie" on to "movie2", and a missing "movie" ends the search before
// "movie2" is looked at. A value without a marker belongs to act 1. A value may carry several
// markers: "tale-ACT1-ACT3" also serves act 3, and the name returned stops before the first
// marker.
TEST(SceneNameTest, TheActMovieBelongsToItsAct) {
  struct Row {
    std::vector<std::pair<const char*, const char*>> settings;
    int act;
    const char* movie;
  } rows[] = {
      {{{"movie", "intro"}, {"movie2", "outro-ACT2"}}, 1, "intro"},
      {{{"movie", "intro"}, {"movie2", "outro-ACT2"}}, 2, "outro"},
      {{{"movie", "intro"}, {"movie2", "outro-ACT2"}}, 3, ""},
      // The appended "-" keeps act 1 from matching "-ACT12".
      {{{"movie", "intro-ACT12"}}, 1, ""},
      {{{"movie", "intro-ACT12"}}, 12, "intro"},
      {{{"movie", "tale-ACT1-ACT3"}}, 3, "tale"},
      // A ".swf" or an empty value ends the search, even with a later movie for the act.
      {{{"movie", "intro.swf"}, {"movie2", "outro-ACT2"}}, 2, ""},
      {{{"movie2", "outro-ACT2"}}, 2, ""},
      {{}, 1, ""},
  };
  for (const Row& row : rows) {
    vpSettingsMap settings;
    for (const auto& [key, value] : row.settings) SetSetting(&settings, key, value);
    // The last row has no settings, so the failure message must test for that before it calls
    // front().
    EXPECT_EQ(vpCHOGGameLevel::ChooseActMovie(&settings, row.act), row.movie)
        << (row.settings.empty() ? "" : row.settings.front().second) << " act " << row.act;
  }
}

// Tunes are numbered from 1, and 0 stands for none, both as the last tune and as the result when
// there are no tunes. With 3 tunes and last 2 the choice is 1 or 3; a last number above the count
// excludes nothing. A single tune has to repeat, since there is no other.
TEST(SceneNameTest, RandomTunesNeverRepeatAndAStaleNumberCountsAsNone) {
  struct Row {
    uint32_t count, last;
    std::set<uint32_t> allowed;
  } rows[] = {
      {0, 0, {0}},
      {0, 3, {0}},
      {1, 0, {1}},
      {1, 1, {1}},
      {3, 2, {1, 3}},
      {3, 0, {1, 2, 3}},
      {2, 1, {2}},
      {2, 2, {1}},
      {3, 7, {1, 2, 3}},  // tunes removed since the number was
                          // stored
      {1, 5, {1}},
  };
  for (const Row& row : rows) {
    for (uint32_t seed = 1; seed < 40; ++seed) {
      // Setting the state before each call makes every choice reproducible, so a failing seed
      // fails again on the next run.
      vpNGlobals::randomState = seed;
      const uint32_t chosen = vpCHOGGameLevel::ChooseRandomTune(row.count, row.last);
      EXPECT_TRUE(row.allowed.count(chosen)) << row.count << " tunes, last " << row.last << ": " << chosen;
    }
  }
  // With one tune and a number stored, nothing is drawn.
  vpNGlobals::randomState = 99;
  // The result is dropped because the row {1, 1} above already checks it; here only the untouched
  // random state counts.
  vpCHOGGameLevel::ChooseRandomTune(1, 1);
  EXPECT_EQ(vpNGlobals::randomState, 99u);
}

TEST(SplitRecordTest, CoordsLinesAndNames) {
  std::vector<std::string> messages;
  EngineLog::SetSink([&](const std::string& m) { messages.push_back(m); });
  const auto records = ReadSplitCoords(
      "Background.png,0,0\n"
      "old lamp.png,12,-30\r\n"
      "\n"
      "not a record\n"
      "door&open.png,5,6\r\n"
      "last.png,7,8",
      "scenes/a/split/coords.txt");
  // The sink refers to the local vector of messages, so it has to go before the first ASSERT,
  // which can leave the function early and end that vector's life.
  EngineLog::SetSink(nullptr);
  // A fatal check, because the lines below index up to records[3].
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].name, "Background.png");
  EXPECT_EQ(records[1].name, "old lamp.png");
  EXPECT_EQ(records[1].x, 12);
  EXPECT_EQ(records[1].y, -30);
  EXPECT_EQ(records[2].name, "door&open.png");
  EXPECT_EQ(records[2].y, 6);
  EXPECT_EQ(records[3].name, "last.png");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("scenes/a/split/coords.txt: line 4"), std::string::npos) << messages[0];

  // The entity name loses the extension and a "-m" copy suffix with a digit, and its "&" becomes
  // "/"; "-map" stays because no digit follows "-m". The image path keeps the record's file name,
  // except that "CMN-" moves it to "common/" and drops the copy suffix: "CMN-a.b-m2.png" becomes
  // "common/a.b.png". Backgrounds and the ANM-, PAR- and MASK- records take no hit mask.
  struct Row {
    const char* record;
    const char* entity;
    const char* image;
    bool hitMask;
  } rows[] = {
      {"Background.png", "Background", "f/split/Background.png", false},
      {"lamp-m1.png", "lamp", "f/split/lamp-m1.png", true},
      {"lamp-m2.png", "lamp", "f/split/lamp-m2.png", true},
      {"CMN-lamp-m2.png", "CMN-lamp", "common/lamp.png", true},
      {"CMN-a.b-m2.png", "CMN-a.b", "common/a.b.png", true},
      {"door&open.png", "door/open", "f/split/door&open.png", true},
      {"lamp-map.png", "lamp-map", "f/split/lamp-map.png", true},
      {"SUB1Background.png", "SUB1Background", "f/split/SUB1Background.png", false},
      {"ANM-clock.png", "ANM-clock", "f/split/ANM-clock.png", false},
      {"PAR-smoke.png", "PAR-smoke", "f/split/PAR-smoke.png", false},
      {"MASK-shelf.png", "MASK-shelf", "f/split/MASK-shelf.png", false},
      {"old lamp.png", "old lamp", "f/split/old lamp.png", true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SplitEntityName(row.record), row.entity) << row.record;
    EXPECT_EQ(SplitImagePath(row.record, "f/split/"), row.image) << row.record;
    EXPECT_EQ(SplitRecordTakesHitMask(row.record), row.hitMask) << row.record;
  }
}

// The full name is tried first, then a short one made of what follows the last "-" or "+". "ANM-"
// and "PAR-" are dropped beforehand, but "TUT-" stays in both forms, so "TUT-step-a-b" shortens to
// "TUT-b". Entities end with the "Const" file, particles with the same two names under
// "particles/". Spaces become underscores in the full and "Const" names but not in the short one.
TEST(DefinitionFileTest, CandidatesInOrderAndTheFirstThatExistsWins) {
  struct Row {
    const char* name;
    vpDefinitionKind kind;
    std::vector<std::string> candidates;  // in the order they must be tried
  } rows[] = {
      {"ANM-big-lamp", vpDefinitionKind::kEntity, {"s/big-lamp.xml", "s/lamp.xml", "s/big-lampConst.xml"}},
      {"PAR-smoke+2",
       vpDefinitionKind::kParticle,
       {"s/smoke+2.lua", "s/2.lua", "particles/smoke+2.lua", "particles/2.lua"}},
      {"TUT-step-a-b",
       vpDefinitionKind::kEntity,
       {"s/TUT-step-a-b.xml", "s/TUT-b.xml", "s/TUT-step-a-bConst.xml"}},
      {"lamp", vpDefinitionKind::kEntity, {"s/lamp.xml", "s/lamp.xml", "s/lampConst.xml"}},
      {"ANM-old lamp",
       vpDefinitionKind::kEntity,
       {"s/old_lamp.xml", "s/old lamp.xml", "s/old_lampConst.xml"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> tried;
    // Refusing every path drives the resolver through its whole list, so the recorded order can be
    // compared with the row.
    auto none = [&](const EngineString& path) {
      tried.push_back(path.ToStd());
      return false;
    };
    const vpDefinitionResult missing = row.kind == vpDefinitionKind::kEntity
                                           ? ResolveEntityDefinitionFile("s/", row.name, none)
                                           : ResolveParticleDefinitionFile("s/", row.name, none);
    EXPECT_FALSE(missing.found) << row.name;
    EXPECT_EQ(tried, row.candidates) << row.name;
    // Each candidate, when it alone exists, is the one found; later ones are not tried.
    for (size_t i = 0; i < row.candidates.size(); ++i) {
      // "lamp" has no separator, so its short name equals the full one. The second entry could
      // never be the one found: the first call already matches, and the count would be 1 instead
      // of 2.
      if (i > 0 && row.candidates[i] == row.candidates[i - 1]) continue;
      size_t calls = 0;
      auto only = [&](const EngineString& path) {
        ++calls;
        return path.ToStd() == row.candidates[i];
      };
      const vpDefinitionResult found = row.kind == vpDefinitionKind::kEntity
                                           ? ResolveEntityDefinitionFile("s/", row.name, only)
                                           : ResolveParticleDefinitionFile("s/", row.name, only);
      EXPECT_TRUE(found.found) << row.name << " " << row.candidates[i];
      EXPECT_EQ(found.path, row.candidates[i].c_str());
      EXPECT_EQ(calls, i + 1) << row.name << " " << row.candidates[i];
      // The two flags are opposites: a "Const" file is a shared definition, any other candidate an
      // instance one.
      const bool shared = row.candidates[i].find("Const") != std::string::npos;
      EXPECT_EQ(found.sharedDefinition, shared) << row.candidates[i];
      EXPECT_EQ(found.instanceDefinition, !shared) << row.candidates[i];
    }
  }
}

// A camera of a 2048 x 1536 scene on the 1024 x 768 screen, with zoom and pan forced on.
class SceneCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vpNGlobals::displayController = &m_display;
    // The camera was built with the fixture, before this runs, and took the platform's answer, so
    // both permissions are overridden here.
    m_camera.zoomAllowed = m_camera.panAllowed = true;
    m_camera.sceneWidth = 2048;
    m_camera.sceneHeight = 1536;
    m_camera.minZoom = 1.0f;
    m_camera.maxZoom = 2.0f;
  }
  // The display is a member of the fixture and dies with it, so the global pointer must not
  // outlive the test.
  void TearDown() override { vpNGlobals::displayController = nullptr; }
  FixedDisplay m_display;
  vpCSceneCamera m_camera;
};

// Speed is in zoom units per second and negative zooms in: -1 for 500 ms takes 1.0 to 1.5, and 800
// ms more would reach 2.3 but stops at 2.0. UpdateZoom returns whether the zoom changed.
TEST_F(SceneCameraTest, KeysZoomWithinTheLimits) {
  m_camera.zoomSpeed = -1.0f;  // H
  EXPECT_TRUE(m_camera.UpdateZoom(500));
  EXPECT_FLOAT_EQ(m_camera.zoom, 1.5f);
  m_camera.zoomSpeed = -1.0f;
  EXPECT_TRUE(m_camera.UpdateZoom(800));
  EXPECT_FLOAT_EQ(m_camera.zoom, 2.0f);
  m_camera.zoomSpeed = -1.0f;
  EXPECT_FALSE(m_camera.UpdateZoom(100));  // clamped at the maximum: no change
  EXPECT_FALSE(m_camera.UpdateZoom(100));  // no speed, no delta: nothing happens
  m_camera.zoomSpeed = 1.0f;               // Y
  m_camera.zoomDelta = -0.25f;             // a pinch adds to it
  // The speed takes off 0.25 and the pinch another 0.25, so 2.0 becomes 1.5.
  EXPECT_TRUE(m_camera.UpdateZoom(250));
  EXPECT_FLOAT_EQ(m_camera.zoom, 1.5f);
  // Each update uses up both inputs, which is why every step above sets the speed again.
  EXPECT_EQ(m_camera.zoomSpeed, 0.0f);
  EXPECT_EQ(m_camera.zoomDelta, 0.0f);
}

TEST_F(SceneCameraTest, PanBoundsKeysDragsAndTheSpringBack) {
  // The bound is half of what the zoomed scene exceeds the screen by: (2048 - 1024) / 2 = 512 and
  // (1536 - 768) / 2 = 384.
  EXPECT_EQ(m_camera.GetPanBounds(), vpPoint(512, 384));
  m_camera.zoom = 0.25f;
  EXPECT_EQ(m_camera.GetPanBounds(), vpPoint(0, 0));  // never negative
  m_camera.zoom = 1.0f;

  m_camera.panSpeedX = 1.0f;  // L for 250 ms: 384 units
  EXPECT_TRUE(m_camera.ClampPan(250));
  EXPECT_EQ(m_camera.offset, vpPoint(-384, 0));
  m_camera.panSpeedX = 1.0f;
  m_camera.ClampPan(250);
  EXPECT_EQ(m_camera.offset, vpPoint(-512, 0));  // clamped to the bound
  EXPECT_EQ(m_camera.panSpeedX, 0.0f);

  // A drag past the right edge is damped, then springs back once the gesture ends.
  m_camera.offset = vpPoint(512, 0);
  // While the gesture is active the spring does not pull, so the offset may stay past the bound.
  m_camera.gestureActive = true;
  m_camera.dragLast = vpPoint(0, 0);
  m_camera.Drag(vpPoint(10, 0));
  m_camera.ClampPan(16);
  EXPECT_EQ(m_camera.offset.x, 522);  // no overshoot yet when the drag was gathered
  m_camera.Drag(vpPoint(30, 0));      // 20 more against an overshoot of 10: 20 / 6 = 3
  m_camera.ClampPan(16);
  EXPECT_EQ(m_camera.offset.x, 525);
  m_camera.DragEnd(vpPoint(30, 0));
  EXPECT_FALSE(m_camera.gestureActive);
  // Each later update takes off half the overshoot, rounded down but at least 1, so 5 goes to 3
  // and the final 1 still reaches 0.
  m_camera.offset = vpPoint(522, 0);
  std::vector<int> overshoots;
  for (int i = 0; i < 6; ++i) {
    overshoots.push_back(m_camera.offset.x - 512);
    m_camera.ClampPan(16);
  }
  EXPECT_EQ(overshoots, (std::vector<int>{10, 5, 3, 2, 1, 0}));
  EXPECT_FALSE(m_camera.ClampPan(16));

  // Damping truncates toward zero for pulls the other way too.
  m_camera.dragDelta = vpPoint(-7, 0);
  // Both divisions are on integers: -3 / 2 is -1, which makes the divisor 2, and -7 / 2 is -3,
  // where rounding down would give -4.
  m_camera.DampDragDelta(-3, 0);  // -7 / (1 - (-3 / 2)) = -7 / 2
  EXPECT_EQ(m_camera.dragDelta.x, -3);

  // The offset is still 512 after the spring back, so 100 - 512 = -412.
  EXPECT_EQ(m_camera.ScreenToScene(vpPoint(100, 50)), vpPoint(-412, 50));
  m_camera.zoom = 2.0f;
  m_camera.offset = vpPoint(0, 0);
  EXPECT_EQ(m_camera.ScreenToScene(vpPoint(-7, 9)), vpPoint(-3, 4));
}

TEST_F(SceneCameraTest, WithoutThePlatformsLeaveNothingMoves) {
  m_camera.zoomAllowed = m_camera.panAllowed = false;
  m_camera.dragLast = vpPoint(0, 0);
  m_camera.Drag(vpPoint(50, 50));
  m_camera.DragEnd(vpPoint(80, 80));
  // With both permissions off, drags gather nothing that a later ClampPan could apply.
  EXPECT_EQ(m_camera.dragDelta, vpPoint(0, 0));
  // The default camera asks the platform, and starts at zoom 1 so nothing divides by 0.
  vpCSceneCamera fresh;
  EXPECT_FALSE(fresh.zoomAllowed);
  EXPECT_FALSE(fresh.panAllowed);
  // Getting the same point back needs both zoom 1 and a zero offset.
  EXPECT_EQ(fresh.ScreenToScene(vpPoint(40, -40)), vpPoint(40, -40));
}

}  // namespace
