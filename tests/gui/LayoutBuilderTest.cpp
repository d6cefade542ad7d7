// Building window trees from layouts: the info-box example, styles, includes, misspelt
// types, a second root block, and layouts that cannot be built.
#include <fstream>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "app/vpCGame.h"
#include "engine/EngineLog.h"
#include "game/vpCDemoPanelMenu.h"
#include "gui/vpCButton.h"
#include "gui/vpCFadePanel.h"
#include "gui/vpCPanel.h"
#include "gui/vpCTextButton.h"
#include "platform/vpICursor.h"
#include "play/vpCCursorManager.h"
#include "tests/support/LogCapture.h"

namespace {

std::vector<std::string> g_configured;

// An element that notes its configuration: its name, how many children it had then and
// whether it was attached.
class ProbeElement : public vpIWindowElement {
 public:
  // A null parent leaves the element detached. The builder creates elements that way, as the
  // missing " attached" in the expected lists shows.
  ProbeElement(vpCWindow* parentWindow, bool blocks) : vpIWindowElement(blocks) {
    SetParent(this, parentWindow);
  }
  VP_WINDOW_ELEMENT_TYPE("Probe")
  void Configure(LayoutPropertyMap& properties) override {
    // Copied before the base class gets the map by non-const reference, so the test sees exactly
    // what the builder handed over.
    seen = properties;
    vpCWindow::Configure(properties);
    g_configured.push_back(name.ToStd() + (parent ? " attached" : "") +
                           " children=" + std::to_string(children.size()));
  }
  LayoutPropertyMap seen;
};

// Stands in for the real info box: the same layout type name and the same binding.
class InfoBoxStandIn : public vpIHOGMenu {
 public:
  static std::string StaticClassName() { return "vpCHOGInfoBoxMenu"; }
  static uint32_t StaticTypeID() { return TypeIdHash("vpCHOGInfoBoxMenu"); }
  uint32_t GetTypeID() override { return StaticTypeID(); }
  std::string GetClassName() override { return StaticClassName(); }
  void Configure(LayoutPropertyMap& properties) override {
    vpCWindow::Configure(properties);
    // Noted after the base class has run, so children made by the configuration itself are
    // counted. For the info box that is the fade panel, hence "children=1".
    g_configured.push_back(name.ToStd() + " children=" + std::to_string(children.size()));
  }
  void BindControls() override {
    boundWhileAttached = parent != nullptr;
    // The cast leaves the pointer null when the name is not found or belongs to another type, and
    // the test asserts on it before using it.
    button = dynamic_cast<vpCButton*>(vpNGlobals::windowManager->FindWindowByName("InfoBoxButton"));
    if (button) button->SetAction(&ok);
  }
  CountingAction ok;
  vpCButton* button = nullptr;
  bool boundWhileAttached = false;
};

// The style is defined inside the menu's block and used further down by the button. The title's
// yPos depends on its "=": without it a value must begin with a digit or a quote, and -120 would
// be read as a key of its own.
const char* kInfoBox = R"(vpCHOGInfoBoxMenu
{
    name=InfoBoxWindow
    width=800
    height=600
    fadeAlphaPercentage=60
    styleDefine=genericButton
    {
        imageUp=gui/graphics/buttons/generic/buttonup.png
        imageOver=gui/graphics/buttons/generic/buttonrollover.png
        imageDown=gui/graphics/buttons/generic/buttondown.png
    }
    #the title is a plain panel
    Panel
    {
        name=InfoBoxTitle
        image=gui/graphics/misc/fade.png
        yPos=-120
    }
    Button
    {
        styleUse=genericButton
        name=InfoBoxButton
        yPos=100
    }
}
)";

class LayoutBuilderTest : public GuiTest {
 protected:
  // The base SetUp has to come first, because the registrations go through global factory pointers
  // that belong to the window system it starts.
  void SetUp() override {
    GuiTest::SetUp();
    g_configured.clear();
    vpNGlobals::windowElementFactory->Register(ProbeElement::StaticTypeID(),
                                               &CreateWindowElement<ProbeElement>);
    vpNGlobals::menuFactory->RegisterMenu<InfoBoxStandIn>();
  }
  std::vector<std::string> Names(vpCWindow* w) {
    std::vector<std::string> out;
    for (vpCWindow* c : w->children) out.push_back(c->name.ToStd());
    return out;
  }
};

TEST_F(LayoutBuilderTest, BuildsTheInfoBoxExample) {
  auto* menu = dynamic_cast<InfoBoxStandIn*>(Load(kInfoBox, true));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->name, "InfoBoxWindow");
  EXPECT_TRUE(menu->blocksInput);
  EXPECT_EQ(menu->parent, m_root);
  EXPECT_EQ(menu->width, 800);
  EXPECT_EQ(menu->height, 600);
  // The dimming panel came with the menu's configuration, before the layout children.
  EXPECT_EQ(Names(menu), (std::vector<std::string>{"fadePanel", "InfoBoxTitle", "InfoBoxButton"}));
  ASSERT_NE(menu->fadePanel, nullptr);
  EXPECT_EQ(menu->fadeAlphaPercentage, 60);
  // The modal flag given to Load reaches the root element only. Index 1 is the title, since the
  // fade panel took index 0.
  EXPECT_FALSE(menu->children[1]->blocksInput);
  EXPECT_EQ(menu->children[1]->position, vpPoint(0, -120));
  // Children are configured first; the menu had only its fade panel then.
  EXPECT_EQ(g_configured, (std::vector<std::string>{"InfoBoxWindow children=1"}));
  ASSERT_NE(menu->button, nullptr);
  EXPECT_TRUE(menu->boundWhileAttached);
  EXPECT_EQ(menu->button->action, &menu->ok);
  EXPECT_EQ(menu->button->imageOverName, "gui/graphics/buttons/generic/buttonrollover.png");
  // No width key reaches the button, neither from its own block nor from the style.
  EXPECT_EQ(menu->button->width, 200);
  EXPECT_EQ(menu->button->position, vpPoint(0, 100));
}

TEST_F(LayoutBuilderTest, ChildrenAreConfiguredFirstAndAttachedInFileOrder) {
  vpCWindow* w = Load("Probe { name=Top Probe { name=A Probe { name=A1 } } Probe { name=B } }");
  ASSERT_NE(w, nullptr);
  // The order is depth first with parents last: A1, then A, then B, then Top. Each count is 0,
  // although A and Top end up with children, because attaching follows the parent's configuration.
  EXPECT_EQ(g_configured,
            (std::vector<std::string>{"A1 children=0", "A children=0", "B children=0", "Top children=0"}));
  EXPECT_EQ(Names(w), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Names(w->children[0]), (std::vector<std::string>{"A1"}));
}

TEST_F(LayoutBuilderTest, StylesApplyWhereUsedAndTheLastWriterWins) {
  // A style writes its values at the place where it is used. Before sets xPos to 1 and the style
  // then makes it 7, while After gets 7 first and then its own 1. The value 99 never appears,
  // because the first definition of a style stays. A style that does not exist leaves the other
  // keys of its element alone.
  auto* w = dynamic_cast<ProbeElement*>(Load(R"(Probe {
        styleUse=later
        Probe { name=Before xPos=1 styleUse=later }
        Probe { name=After styleUse=later xPos=1 }
        Probe { name=Empty text="" styleUse=missing }
    }
    styleDefine=later { xPos=7 text=styled }
    styleDefine=later { xPos=99 })"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->position.x, 7);  // used above its definition
  EXPECT_EQ(w->children[0]->position.x, 7);
  EXPECT_EQ(w->children[1]->position.x, 1);
  auto* empty = dynamic_cast<ProbeElement*>(w->children[2]);
  ASSERT_NE(empty, nullptr);
  // The key is counted first, because [] on a map adds a missing key with an empty value and would
  // make the next check pass in either case.
  ASSERT_EQ(empty->seen.count("text"), 1u);
  EXPECT_EQ(empty->seen["text"], "");
}

TEST_F(LayoutBuilderTest, AMisspeltTypeSwallowsStatementsUpToTheNextKnownType) {
  CaptureLog();
  vpCWindow* w = Load("Probe {\n name=A\n Pannel { name=B }\n xPos=3\n Probe { name=C }\n}\n");
  const std::string err = TakeCapturedLog();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Names(w), (std::vector<std::string>{"C"}));
  EXPECT_EQ(w->position.x, 0);  // xPos=3 was passed over in the type search
  EXPECT_NE(err.find("test.txt:3:"), std::string::npos) << err;
  EXPECT_NE(err.find("Pannel"), std::string::npos) << err;
}

TEST_F(LayoutBuilderTest, OnlyTheFirstRootBlockIsBuilt) {
  CaptureLog();
  vpCWindow* w = Load("Probe { name=A }\nProbe { name=B }\n");
  TakeCapturedLog();
  ASSERT_NE(w, nullptr);
  // The second block is not merely left unattached: its element was never configured.
  EXPECT_EQ(g_configured, (std::vector<std::string>{"A children=0"}));
  EXPECT_EQ(m_wm->FindWindowByName("B"), nullptr);
}

struct BrokenCase {
  const char* text;
  const char* message;
};

TEST_F(LayoutBuilderTest, LayoutsThatHoldNoElementGiveNullAndAMessage) {
  const BrokenCase cases[] = {
      {"", "test.txt: layout holds no element"},
      {"  # only a comment\n", "test.txt: layout holds no element"},
      {"\n\nNothing { name=x }\n", "test.txt:3: unknown element type \"Nothing\""},
      {"name=x\n", "test.txt:1: layout holds no known element type"},
  };
  for (const auto& c : cases) {
    CaptureLog();
    EXPECT_EQ(Load(c.text), nullptr) << c.text;
    const std::string err = TakeCapturedLog();
    EXPECT_NE(err.find(c.message), std::string::npos) << c.text << " gave: " << err;
  }
  // Failed loads must leave nothing behind under the root.
  EXPECT_TRUE(m_root->children.empty());

  CaptureLog();
  EXPECT_EQ(m_wm->LoadLayout("gui/layouts/missing/none.txt", true, m_root), nullptr);
  const std::string err = TakeCapturedLog();
  EXPECT_NE(err.find("gui/layouts/missing/none.txt"), std::string::npos) << err;
}

TEST_F(LayoutBuilderTest, ALayoutNestedTooDeeplyGivesNoWindowAndNamesItsLine) {
  // Tens of thousands of nested blocks exhausted the stack of the builder.
  std::string deep = "\n";
  // No block is closed, so each turn goes one level deeper and one line further down.
  for (int i = 0; i < 30000; ++i) deep += "Probe {\n";
  std::vector<std::string> log;
  // The sink refers to the local vector, so it has to be removed again before the test ends.
  EngineLog::SetSink([&log](const std::string& line) { log.push_back(line); });
  EXPECT_EQ(Load(deep), nullptr);
  EngineLog::SetSink(nullptr);
  // One message in all, not one for each level that is given up.
  ASSERT_EQ(log.size(), 1u);
  // The text starts with an empty line, so block n stands on line n + 1. The first block too many
  // is number limit + 1, which puts it on line limit + 2.
  EXPECT_EQ(log[0], "test.txt:" + std::to_string(kLayoutNestingLimit + 2) + ": nesting too deep");
  EXPECT_TRUE(m_root->children.empty());

  // A chain of exactly the limit builds.
  std::string chain;
  // The closing braces are left out on purpose of the count alone: the end of the text closes
  // whatever is still open.
  for (int i = 0; i < kLayoutNestingLimit; ++i) chain += "Probe { name=p" + std::to_string(i) + "\n";
  vpCWindow* built = Load(chain);
  ASSERT_NE(built, nullptr);
  // Counting starts at 1 for the outermost window and adds one for each first child, so the result
  // is the number of nested blocks.
  int depth = 1;
  for (vpCWindow* w = built; !w->children.empty(); w = w->children.front()) ++depth;
  EXPECT_EQ(depth, kLayoutNestingLimit);
}

TEST_F(LayoutBuilderTest, ExtremePositionsSizesAndScalesAreClampedWhenRead) {
  // The first number does not fit into 32 bits, and the second is the smallest 32-bit value, whose
  // negation does not fit either; both end at the position limit with their sign kept. A negative
  // height becomes 0, and the scale is a percentage, so its limit is divided by 100.
  vpCWindow* w =
      Load("Probe { xPos=99999999999 yPos=-2147483648 width=2000000000 height=-5 scale=99999999 }");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->position, vpPoint(kLayoutPositionLimit, -kLayoutPositionLimit));
  EXPECT_EQ(w->width, kLayoutSizeLimit);
  EXPECT_EQ(w->height, 0);
  EXPECT_FLOAT_EQ(w->GetSprite()->GetScale(), kLayoutScaleLimit / 100.0f);
}

TEST_F(LayoutBuilderTest, DemoLayoutsTakeTheirStylesFromAnIncludedFile) {
  vpNGlobals::menuFactory->RegisterMenu<vpCDemoPanelMenu>();
  CaptureLog();
  vpCWindow* panel = m_wm->LoadLayout("gui/layouts/demo/demoPanel.txt", true, m_root);
  // The name box hangs under the panel. If the panel fails to load, box stays null and the
  // assertion below prints the log that explains it.
  vpCWindow* box = panel ? m_wm->LoadLayout("gui/layouts/demo/demoNameBox.txt", true, panel) : nullptr;
  const std::string err = TakeCapturedLog();
  ASSERT_NE(box, nullptr) << err;
  // An empty log rules out problems that still give a window, such as a misspelt type.
  EXPECT_EQ(err, "");
  // Included above the root block in one file, at the end of it in the other.
  for (const char* name : {"DemoOkButton", "DemoNameField", "DemoDoneButton"}) {
    auto* button = dynamic_cast<vpCTextButton*>(m_wm->FindWindowByName(name));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->imageUpName, "gui/graphics/buttons/generic/buttonup.png") << name;
    EXPECT_EQ(button->fontName, "fonts/Button.ttf") << name;
    EXPECT_EQ(button->lineSize, 24) << name;
    EXPECT_EQ(button->width, 200) << name;
  }
}

// A game object with a cursor manager, as after the game's initialisation.
class CursorGame : public vpCGame {
 public:
  // The loader is given no cursor; it gets to one through the global game pointer, so the manager
  // must be in place before the pointer is set.
  CursorGame() {
    cursorManager = new vpCCursorManager;
    vpNGlobals::game = this;
  }
  ~CursorGame() override {
    // The global is cleared before the manager is deleted, so nothing can reach a deleted manager
    // through it. The member is then set to null before the base class destructor runs.
    vpNGlobals::game = nullptr;
    delete cursorManager;
    cursorManager = nullptr;
  }
  void Draw() override {}
};

TEST_F(LayoutBuilderTest, EveryLayoutLoadShowsTheDefaultCursor) {
  CursorGame game;
  vpICursor* cursor = game.GetCursorManager()->GetCursor();
  // A kind other than 0 has to be set first, or the check after the load would pass without any
  // reset.
  cursor->SetKind(3, 0);
  EXPECT_NE(Load("Probe { name=A }", false), nullptr);
  EXPECT_EQ(cursor->GetKind(), 0u);

  cursor->SetKind(3, 0);
  CaptureLog();
  // The reset does not depend on success: a layout file that cannot be found brings back the
  // default cursor too.
  EXPECT_EQ(m_wm->LoadLayout("gui/layouts/missing/none.txt", false, m_root), nullptr);
  TakeCapturedLog();
  EXPECT_EQ(cursor->GetKind(), 0u);
}

TEST_F(LayoutBuilderTest, CodeMadePanelsAndButtonsAreAttachedAtOnce) {
  vpCPanel* panel = vpCWindowManager::CreatePanel(m_root, "Made", "gui/graphics/misc/fade.png", vpPoint(3, 4),
                                                  false, false, true, false, 0.0f);
  EXPECT_EQ(panel->parent, m_root);
  EXPECT_EQ(panel->position, vpPoint(3, 4));
  // No size is passed to CreatePanel, so the panel has to get its width of 16 by itself.
  EXPECT_EQ(panel->width, 16);
  vpCButton* button = vpCWindowManager::CreateButton("B", "gui/graphics/buttons/generic/buttonup.png", "", "",
                                                     vpPoint(0, 50), panel, false, false);
  EXPECT_EQ(button->parent, panel);
  // The search goes below the root's direct children: the button hangs under the panel.
  EXPECT_EQ(m_wm->FindWindowByName("B"), button);
}

// On the 4:3 screen a layout's narrow twin is read in its place, for a loaded file and for an
// included one alike; a layout without a twin, and every layout on the wide screen, stays.
TEST_F(LayoutBuilderTest, TheNormalScreenReadsALayoutsNarrowTwinWhereThereIsOne) {
  TestFolder assets("narrow");
  // A twin's name has "Narrow" before the extension, as in box.txt and boxNarrow.txt. There is no
  // plainNarrow.txt, which gives the case without a twin.
  const std::pair<const char*, const char*> files[] = {
      {"box.txt", "Panel { name=WideBox include=part.txt }"},
      {"boxNarrow.txt", "Panel { name=NarrowBox include=part.txt }"},
      {"part.txt", "Panel { name=WidePart }"},
      {"partNarrow.txt", "Panel { name=NarrowPart }"},
      {"plain.txt", "Panel { name=Plain include=part.txt }"},
  };
  for (const auto& [name, text] : files) std::ofstream(assets.path / name) << text;
  TFile::SetAssetRoot(assets.path.string());
  // The choice is made separately for each file. On the 4:3 screen plain.txt is read as it is, yet
  // the part.txt it includes is still replaced by partNarrow.txt.
  const struct {
    bool wide;
    const char* file;
    const char* root;
    const char* part;
  } cases[] = {
      {true, "box.txt", "WideBox", "WidePart"},
      {false, "box.txt", "NarrowBox", "NarrowPart"},
      {true, "plain.txt", "Plain", "WidePart"},
      {false, "plain.txt", "Plain", "NarrowPart"},
  };
  for (const auto& c : cases) {
    vpNScreenInfo::GetOverrides().wide = [&c] { return c.wide; };
    vpCWindow* w = m_wm->LoadLayout(c.file, true, m_root);
    ASSERT_NE(w, nullptr) << c.file;
    EXPECT_EQ(w->name.ToStd(), c.root) << c.file << (c.wide ? " wide" : " 4:3");
    EXPECT_NE(w->FindChildByName(c.part), nullptr) << c.file << (c.wide ? " wide" : " 4:3");
    m_wm->CloseWindow(w, false);
  }
  // A failed assertion above leaves the test before this line; the next GuiTest then sets the root
  // in its own SetUp.
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
}

}  // namespace
