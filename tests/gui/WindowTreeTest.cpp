// The window tree: dispatch order and blocking, windows closed by handlers during a
// dispatch, and the deferred closes and attaches of the per-tick window pass.
#include <functional>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "gui/vpCWindowAnimation.h"
#include "platform/vpIEmptySprite.h"

namespace {

// Order of events in a test: probes add their name when tapped, and one test logs destructors. It
// is global, so SetUp clears it for each test.
std::vector<std::string> g_log;

// A window that logs each tap reaching it. It attaches itself to its parent in the constructor,
// which is why the tests can create one with a bare new and leave its deletion to the tree.
class Probe : public vpCWindow {
 public:
  Probe(const char* probeName, vpCWindow* parentWindow, bool consume = false, bool blocks = false)
      : vpCWindow(blocks), m_consume(consume) {
    SetName(probeName);
    SetParent(this, parentWindow);
  }
  bool OnTap(const vpPoint&, int, int) override {
    // Logged before the handler runs, since the name may be gone with the window afterwards.
    g_log.push_back(name.ToStd());
    if (onTap) {
      // Running the member itself would destroy the function object in mid-call if the handler
      // deleted this window; after the call no member is touched either.
      auto run = onTap;  // the handler may delete this window
      return run();
    }
    // True ends the dispatch. A blocking probe swallows the tap even when it was not asked to
    // consume it.
    return m_consume || blocksInput;
  }
  std::function<bool()> onTap;

 private:
  bool m_consume;
};

// Runs something once at its next update, before its children update (opening a
// window during the busy pass, say).
struct Opening : vpCWindow {
  std::function<void()> run;
  Opening() : vpCWindow(false) {}
  void Update(int ms) override {
    if (run) run();
    // Cleared so that later ticks do not repeat it; the tests' lambdas capture locals by
    // reference.
    run = nullptr;
    vpCWindow::Update(ms);
  }
};

class WindowTreeTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    g_log.clear();
    // With a blocking root, a tap that nobody took would still be reported as handled.
    m_root->blocksInput = false;  // let taps fall through to the end in these tests
  }
  void Tap() { m_root->DispatchTap(vpPoint(0, 0), 1, 1); }
};

TEST_F(WindowTreeTest, LaterSiblingsOfOneLayerComeFirstAndLayersReorder) {
  auto* a = new Probe("a", m_root);
  auto* b = new Probe("b", m_root);
  auto* c = new Probe("c", m_root);
  Tap();
  EXPECT_EQ(g_log, (std::vector<std::string>{"c", "b", "a"}));
  g_log.clear();
  // The children become b, c, a. Taps walk from the back of that list, so a now comes first.
  a->SetLayer(1);  // re-sorts the parent at once
  EXPECT_EQ(m_root->children.front(), b);
  Tap();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a", "c", "b"}));
  (void)c;
}

TEST_F(WindowTreeTest, HiddenSubtreesAreSkippedAndBlockingWindowsSwallow) {
  new Probe("older", m_root);
  auto* hidden = new Probe("hidden", m_root);
  // This one consumes taps, so if the hidden subtree were walked, the dispatch would return true
  // and "older" would never be logged.
  auto* inner = new Probe("inner", hidden, true);
  hidden->GetSprite()->SetVisible(false);
  EXPECT_FALSE(m_root->DispatchTap(vpPoint(0, 0), 1, 1));
  EXPECT_EQ(g_log, (std::vector<std::string>{"older"}));
  (void)inner;

  g_log.clear();
  hidden->GetSprite()->SetVisible(true);
  // The tap goes to the child first, which lets it pass, then to the modal window, which swallows
  // it. The older siblings, now visible again, are not reached.
  auto* modal = new Probe("modal", m_root, false, true);
  new Probe("onModal", modal);
  EXPECT_TRUE(m_root->DispatchTap(vpPoint(0, 0), 1, 1));
  EXPECT_EQ(g_log, (std::vector<std::string>{"onModal", "modal"}));
}

TEST_F(WindowTreeTest, AHandlerThatClosesItsMenuEndsTheWalkSafely) {
  auto* below = new Probe("below", m_root);
  auto* menu = new Probe("menu", m_root);
  new Probe("first", menu);
  auto* closer = new Probe("closer", menu);
  // The handler returns false, yet the dispatch must report the tap as handled: the menu it was
  // walking is gone, and neither the menu nor "below" may get the tap.
  closer->onTap = [this, menu] {
    m_wm->CloseWindow(menu, false);  // deletes the closer too
    return false;
  };
  EXPECT_TRUE(m_root->DispatchTap(vpPoint(0, 0), 1, 1));
  EXPECT_EQ(g_log, (std::vector<std::string>{"closer"}));
  EXPECT_EQ(m_root->children, (std::vector<vpCWindow*>{below}));
}

TEST_F(WindowTreeTest, AHandlerThatDeletesAnOlderSiblingIsWalkedPast) {
  auto* menu = new Probe("menu", m_root);
  auto* older = new Probe("older", menu);
  auto* deleter = new Probe("deleter", menu);
  // Only a sibling still to be visited disappears here, so the walk skips it and goes on to the
  // menu itself. Nobody consumes the tap, hence false.
  deleter->onTap = [this, older] {
    m_wm->CloseWindow(older, false);
    return false;
  };
  EXPECT_FALSE(m_root->DispatchTap(vpPoint(0, 0), 1, 1));
  EXPECT_EQ(g_log, (std::vector<std::string>{"deleter", "menu"}));
  EXPECT_EQ(menu->children.size(), 1u);
}

TEST_F(WindowTreeTest, DeletingAWindowDeletesItsChildrenFirstToLast) {
  // The derived destructor's body runs before the base destructor, which deletes the children, so
  // the parent is logged ahead of them.
  struct Noted : vpCWindow {
    explicit Noted(const char* n, vpCWindow* p) : vpCWindow(false) {
      SetName(n);
      SetParent(this, p);
    }
    ~Noted() override { g_log.push_back("~" + name.ToStd()); }
  };
  auto* parent = new Noted("parent", m_root);
  new Noted("one", parent);
  new Noted("two", parent);
  delete parent;
  EXPECT_EQ(g_log, (std::vector<std::string>{"~parent", "~one", "~two"}));
  EXPECT_TRUE(m_root->children.empty());
}

TEST_F(WindowTreeTest, LoadsDuringTheBusyPassWaitForTheAttachPass) {
  vpCWindow* loaded = nullptr;
  auto* opener = new Probe("opener", m_root);
  // Unlike a probe, this window does not attach itself, so SetParent has to follow.
  auto* updater = new Opening();
  vpCWindow::SetParent(updater, m_root);
  updater->run = [&] {
    loaded = Load("Panel { name=Late }", true, opener);
    // Not in the tree yet, but found, and preferred as the top modal window.
    EXPECT_EQ(loaded->parent, nullptr);
    EXPECT_EQ(m_wm->FindWindowByName("Late"), loaded);
    EXPECT_EQ(m_wm->FindTopModalWindow(), loaded);
    // Closed in the same update: attached with its mark, deleted in the next tick.
    m_wm->CloseWindow(loaded, false);
  };
  // The attach pass comes after the close pass, so the window enters the tree only once this
  // tick's closes are done, and its mark waits for the next tick.
  m_wm->Update(16);
  ASSERT_EQ(opener->children.size(), 1u);
  EXPECT_TRUE(opener->children[0]->closePending);
  EXPECT_TRUE(m_wm->deferredAttaches.empty());
  m_wm->Update(16);
  EXPECT_TRUE(opener->children.empty());
  EXPECT_EQ(m_wm->FindWindowByName("Late"), nullptr);
}

TEST_F(WindowTreeTest, ADeferredAttachUnderAParentDeletedInTheSamePassIsDropped) {
  auto* doomed = new Probe("doomed", m_root);
  auto* updater = new Opening();
  vpCWindow::SetParent(updater, m_root);
  updater->run = [&] {
    // Both the load and the close are put off until the pass ends. The close deletes the parent
    // first, so the waiting window and its child must go too, or the attach would use a deleted
    // parent.
    Load("Panel { name=Orphan Panel { name=OrphanChild } }", false, doomed);
    m_wm->CloseWindow(doomed, false);
  };
  m_wm->Update(16);
  EXPECT_TRUE(m_wm->deferredAttaches.empty());
  EXPECT_EQ(m_wm->FindWindowByName("Orphan"), nullptr);
  EXPECT_EQ(m_wm->FindWindowByName("doomed"), nullptr);
}

TEST_F(WindowTreeTest, ClosesAfterTheFadeWaitForFullCover) {
  vpNGlobals::screenFade = &m_fade;
  vpCWindow* menu = Load("Panel { name=Menu Panel { name=Inner } }");
  m_fadeCovers = false;
  // The second argument asks to wait for the fade. While the fade does not cover the screen, the
  // window is only marked, and each update tries again.
  m_wm->CloseWindow(menu, true);
  EXPECT_TRUE(menu->closePending);
  m_wm->Update(16);
  EXPECT_EQ(m_wm->FindWindowByName("Menu"), menu);  // still shown and still taking events
  m_fadeCovers = true;
  m_wm->Update(16);
  EXPECT_EQ(m_wm->FindWindowByName("Menu"), nullptr);

  vpCWindow* second = Load("Panel { name=Second }");
  m_wm->CloseWindow(second, true);  // the fade covers and the manager is idle: at once
  EXPECT_EQ(m_wm->FindWindowByName("Second"), nullptr);
}

TEST_F(WindowTreeTest, AMissingFadeWindowCountsAsCovering) {
  m_fadeCovers = false;  // no screen fade is registered, so it is never asked
  vpCWindow* menu = Load("Panel { name=Menu }");
  m_wm->CloseWindow(menu, true);
  EXPECT_EQ(m_wm->FindWindowByName("Menu"), nullptr);
}

TEST_F(WindowTreeTest, TopModalWindowIsTheLastBlockingOneAndNeverNull) {
  m_root->blocksInput = true;
  EXPECT_EQ(m_wm->FindTopModalWindow(), m_root);
  // The second argument makes A blocking. B is loaded later but does not block, so A stays the top
  // modal window; with no such window the root is the answer.
  vpCWindow* a = Load("Panel { name=A }", true);
  Load("Panel { name=B }", false);
  EXPECT_EQ(m_wm->FindTopModalWindow(), a);
}

TEST_F(WindowTreeTest, ConfigureReadsTheCommonKeys) {
  vpCWindow* w = Load("Panel { name=P xPos=10 yPos=-20 alignment=ScreenBottom width=40 height=30 scale=50 }");
  // ScreenBottom shifts only y, by 384: the position becomes (10, 364).
  EXPECT_EQ(w->position, vpPoint(10, -20 + 384));
  EXPECT_EQ(w->width, 40);
  EXPECT_EQ(w->height, 30);
  // The layout gives the scale in percent, so 50 becomes 0.5.
  EXPECT_FLOAT_EQ(w->GetSprite()->GetScale(), 0.5f);
  vpCWindow* imaged = Load("Panel { image=gui/graphics/buttons/generic/buttonup.png width=5 height=5 }");
  EXPECT_EQ(imaged->width, 200);  // the image gave the size
  EXPECT_EQ(imaged->height, 56);
}

TEST_F(WindowTreeTest, AnimationsRunToTheirEndAndOnlyOneOfAKind) {
  vpCWindow* w = Load("Panel { name=P }");
  vpCWindowAnimation* scale = w->StartScaleAnimation(0.0f);
  ASSERT_NE(scale, nullptr);
  scale->AnimateTo(1.0f);
  // While one scale animation runs, a second is refused with null and the first keeps its values.
  EXPECT_EQ(w->StartScaleAnimation(2.0f), nullptr);
  m_wm->Update(500);
  EXPECT_FLOAT_EQ(w->GetSprite()->GetScale(), 0.5f);
  // The total is now 1100 ms, past the key at 1000 ms. The window must settle on the end value 1.0
  // and drop the animation, not wrap round to the value at 100 ms.
  m_wm->Update(600);
  EXPECT_FLOAT_EQ(w->GetSprite()->GetScale(), 1.0f);
  EXPECT_EQ(w->scaleAnimation, nullptr);
}

}  // namespace
