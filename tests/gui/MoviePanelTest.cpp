// The movie panel and the movie screen over the painted movies (the end of a movie closes
// the panel's own window, skipping silences the movie at once), and the animated panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vpDeleteAndClear.h"
#include "engine/EngineLog.h"
#include "engine/TSprite.h"
#include "engine/TWindowManager.h"
#include "gui/fncButtonAction.h"
#include "gui/vpCAnimatedPanel.h"
#include "gui/vpCMoviePanel.h"
#include "menus/vpNMenuRegistration.h"
#include "platform/vpCMovieList.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/RecordingAudio.h"

namespace {

const char* const kMovieScreen = "gui/layouts/misc/moviePanel.txt";
const char* const kTinyMovie = "tests/movies/tiny.ogv";  // six frames at 25 a second

class MoviePanelTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    RegisterHOGMenus();
    EngineLog::SetSink([](const std::string&) {});
    vpNGlobals::audioManager = &m_audio;
    CreateMovieList();
  }
  void TearDown() override {
    GuiTest::TearDown();  // the windows go first: their movies still reach the services
    DeleteAndClear(vpNGlobals::movieList);
    vpNGlobals::audioManager = nullptr;
    TWindowManager::Destroy();
    EngineLog::SetSink({});
  }

  // One game tick as a scene runs it: the movies advance, then the window pass.
  void Tick(int ms) {
    UpdateMovies(vpNGlobals::movieList, unsigned(ms));
    m_wm->Update(ms);
  }
  vpCWindow* OpenMovieScreen(const char* movie) {
    vpCWindow* screen = m_wm->LoadLayout(kMovieScreen, true, m_root);
    if (!screen) return nullptr;
    auto* panel = dynamic_cast<vpCMoviePanel*>(screen->FindChildByName("MoviePanelPanelBackground"));
    if (!panel) return nullptr;
    panel->PlayMovie(movie, true);
    return screen;
  }
  bool Exists(vpCWindow* window) {
    std::vector<vpCWindow*> open{m_root};
    while (!open.empty()) {
      vpCWindow* w = open.back();
      open.pop_back();
      if (w == window) return true;
      open.insert(open.end(), w->children.begin(), w->children.end());
    }
    return false;
  }

  RecordingAudio m_audio;
};

}  // namespace

TEST_F(MoviePanelTest, TheEndOfTheMovieClosesItsOwnScreenNotAnotherOfThatName) {
  // A window of the same name that opened earlier, so that it is found first by name.
  vpCWindow* namesake = Load("Panel { name=MoviePanel }", false);
  vpCWindow* screen = OpenMovieScreen(kTinyMovie);
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(namesake, screen);
  EXPECT_EQ(vpNGlobals::movieList->exclusiveMovie != nullptr, true);
  EXPECT_EQ(m_audio.plays.at(0).name, "tests/movies/tinyAudio.ogg");

  for (int frame = 0; frame < 6; ++frame) Tick(40);
  ASSERT_TRUE(Exists(screen)) << "six frames shown, the end not yet found";
  // The seventh tick finds the end; the screen is only marked during the window update
  // and goes in the manager's close pass that follows it.
  UpdateMovies(vpNGlobals::movieList, 40);
  ASSERT_TRUE(Exists(screen));
  m_wm->Update(40);
  EXPECT_FALSE(Exists(screen));
  EXPECT_TRUE(Exists(namesake));
  EXPECT_EQ(vpNGlobals::movieList->exclusiveMovie, nullptr);
  EXPECT_FALSE(m_audio.IsSoundPlaying("tests/movies/tinyAudio.ogg"));
}

TEST_F(MoviePanelTest, APanelInNoMovieScreenClosesItselfAndReadsNoPanelKeys) {
  vpCWindow* frame = Load(
      "Panel { name=Frame MoviePanel { name=Small movie=\"tests/movies/tiny.ogv\" "
      "image=\"demo/graphics/vase.png\" "
      "width=64 height=48 } }",
      false);
  auto* panel = dynamic_cast<vpCMoviePanel*>(frame->FindChildByName("Small"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->image, nullptr) << "the panel's own keys are not read";
  ASSERT_NE(panel->movieSprite, nullptr);
  EXPECT_EQ(panel->movieSprite->GetWidth(), 64u);
  EXPECT_TRUE(panel->exclusive);
  EXPECT_EQ(vpNGlobals::movieList->exclusiveMovie, panel->movie.get()) << "a layout's movie plays exclusive";
  EXPECT_EQ(panel->FindOwnWindow(), panel);
  for (int i = 0; i < 7; ++i) Tick(40);
  EXPECT_EQ(frame->FindChildByName("Small"), nullptr);
  EXPECT_TRUE(Exists(frame));
}

TEST_F(MoviePanelTest, SkippingClosesTheScreenAndSilencesTheMovieAtOnce) {
  vpCWindow* screen = OpenMovieScreen("movies/intro.ogv");
  ASSERT_NE(screen, nullptr);
  for (int i = 0; i < 10; ++i) Tick(40);
  ASSERT_TRUE(m_audio.IsSoundPlaying("movies/introAudio.ogg"));
  vpCWindow* skip = m_wm->FindWindowByName("MoviePanelSkipMovieButton");
  ASSERT_NE(skip, nullptr);
  ASSERT_NE(skip->action, nullptr);
  (*skip->action)();  // as a click on the button runs it
  EXPECT_FALSE(Exists(screen));
  EXPECT_FALSE(m_audio.IsSoundPlaying("movies/introAudio.ogg")) << "no soundtrack over the scene";
  EXPECT_EQ(m_audio.stops, (std::vector<std::string>{"movies/introAudio.ogg"}));
  EXPECT_EQ(vpNGlobals::movieList->exclusiveMovie, nullptr);
}

TEST_F(MoviePanelTest, AnAnimatedPanelHoldsOneSpriteAndANewScriptTakesTheOldOnesPlace) {
  auto* empty = dynamic_cast<vpCAnimatedPanel*>(Load("AnimatedPanel { }", false));
  ASSERT_NE(empty, nullptr);
  EXPECT_NE(empty->animatingSprite, nullptr) << "a sprite also without a script";

  auto* panel = dynamic_cast<vpCAnimatedPanel*>(
      Load("AnimatedPanel { script=\"demo/anim/lantern.xml\" stereoDepthPercent=50 }", false));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->topScreen);
  EXPECT_FLOAT_EQ(panel->stereoDepth, 0.5f);
  auto first = panel->animatingSprite;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetWidth(), 128u) << "the lantern's frames";
  first->SetPosition(vpPoint(30, 40));
  panel->SetScript("demo/anim/spinner.xml");
  auto second = panel->animatingSprite;
  EXPECT_NE(second, first);
  EXPECT_EQ(second->GetPosition(), vpPoint(30, 40));
  EXPECT_EQ(panel->GetSprite()->children.size(), 1u);
  EXPECT_EQ(first->GetEngineNode()->GetParent(), nullptr);
  EXPECT_EQ(second->GetEngineNode()->GetParent(), panel->GetSprite()->GetEngineNode().get());
  EXPECT_EQ(second->GetFrame(), 0);
}
