// Check boxes, radio groups, sliders and movable panels: their pointer handling, values
// and looks, and actions that close the menu they sit in.
#include <string>

#include "GuiTestSupport.h"
#include "gui/vpCButton.h"
#include "gui/vpCCheckBox.h"
#include "gui/vpCHOGInputManager.h"
#include "gui/vpCMoveablePanel.h"
#include "gui/vpCRadioButton.h"
#include "gui/vpCSlider.h"
#include "platform/vpISprite.h"

namespace {

// The button pictures serve as the four looks and as the knob: 200 x 56, rounded corners.
#define LOOKS                                                     \
  " styleDefine=looks {"                                          \
  " imageOff=gui/graphics/buttons/generic/buttonup.png"           \
  " imageOffOver=gui/graphics/buttons/generic/buttonrollover.png" \
  " imageOn=gui/graphics/buttons/generic/buttondown.png"          \
  " imageOnOver=gui/graphics/buttons/generic/buttonrollover.png }\n"
const char* kLooks = LOOKS;
const char* kBox = "Panel { name=Options" LOOKS R"(
    CheckBox { name=Full styleUse=looks text=full width=10 height=10 }
    Button { name=Other yPos=200 imageUp=gui/graphics/buttons/generic/buttonup.png }
})";

class ElementTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    vpNScreenInfo::GetOverrides().screenToGame = [](const vpPoint& p) { return p; };
  }
  template <typename T>
  T* Find(const char* name) {
    return dynamic_cast<T*>(m_wm->FindWindowByName(name));
  }
  void Click(const vpPoint& p) {
    m_input.PointerDown(p, 0, 0);
    m_input.PointerUp(p, 0, 0);
  }
  void Drag(const vpPoint& from, const vpPoint& to) {
    m_input.PointerDown(from, 0, 0);
    m_input.PointerMove(to);
    m_input.PointerUp(to, 0, 0);
  }
  void Key(uint8_t key) {
    vpNGlobals::keyInputHandler->QueueKey(key);
    vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  }
  // The visible looks of a check box as "off", "offOver", "on", "onOver" (joined by "+").
  static std::string Looks(vpCCheckBox* box) {
    std::string shown;
    const std::pair<const char*, vpISprite*> looks[] = {{"off", box->imageOff.get()},
                                                        {"offOver", box->imageOffOver.get()},
                                                        {"on", box->imageOn.get()},
                                                        {"onOver", box->imageOnOver.get()}};
    for (const auto& [name, look] : looks)
      if (look->IsVisible()) shown += (shown.empty() ? "" : "+") + std::string(name);
    return shown;
  }
  vpCHOGInputManager m_input;
};

TEST_F(ElementTest, ACheckBoxFlipsItsBooleanShowsItAndThenRunsItsAction) {
  m_strings.texts = {{"full", "&Full screen"}};
  Load(kBox, false);
  vpCCheckBox* box = Find<vpCCheckBox>("Full");
  ASSERT_NE(box, nullptr);
  // The off picture gives the size, whatever the layout says; the label makes the shortcut.
  EXPECT_EQ(box->width, 200);
  EXPECT_EQ(box->height, 56);
  EXPECT_EQ(box->shortcutKey, 'F');
  EXPECT_EQ(Looks(box), "off");

  bool full = false;
  box->BindValue(&full);
  std::string seenByAction;
  CountingAction toggled;
  toggled.then = [&] { seenByAction = Looks(box) + (full ? " true" : " false"); };
  box->SetAction(&toggled);

  m_input.PointerMove(vpPoint(0, 0));
  EXPECT_EQ(Looks(box), "offOver");
  EXPECT_EQ(m_wm->hotElement, box);
  Click(vpPoint(0, 0));
  EXPECT_TRUE(full);
  EXPECT_EQ(toggled.runs, 1);
  // The action already saw the new look: the check box shows it before the action runs.
  EXPECT_EQ(seenByAction, "on true");
  EXPECT_EQ(m_wm->hotElement, nullptr);

  // Pressed on the box and released beside it: nothing changes.
  Drag(vpPoint(0, 0), vpPoint(0, 150));
  EXPECT_TRUE(full);
  EXPECT_EQ(toggled.runs, 1);

  // Set from outside (a full-screen change made by the keyboard): plain look, no action.
  box->SetValue(false);
  EXPECT_FALSE(full);
  EXPECT_EQ(Looks(box), "off");
  EXPECT_EQ(toggled.runs, 1);

  // Its shortcut works while no window below the root blocks input ...
  Key('F');
  EXPECT_TRUE(full);
  EXPECT_EQ(toggled.runs, 2);
  // ... and not under another modal window, not even the scene window.
  vpCWindow* over = Load("Panel { name=Over }", true);
  Key('F');
  EXPECT_EQ(toggled.runs, 2);
  over->SetName("vpCHOGGameLevel");
  Key('F');
  EXPECT_EQ(toggled.runs, 2);
}

TEST_F(ElementTest, CheckBoxAndRadioActionsMayCloseTheirMenu) {
  // Run under AddressSanitizer too: nothing of the element may be touched after its action.
  for (const char* type : {"CheckBox", "RadioButton"}) {
    SCOPED_TRACE(type);
    const std::string layout =
        std::string("Panel { name=Menu ") + kLooks + type + " { name=Box styleUse=looks } }";
    vpCWindow* menu = Load(layout, true);
    bool value = false;
    auto* box = Find<vpCCheckBox>("Box");
    ASSERT_NE(box, nullptr);
    box->BindValue(&value);
    CountingAction close;
    close.then = [this, &menu] { m_wm->CloseWindow(menu, false); };
    box->SetAction(&close);
    Click(vpPoint(0, 0));
    EXPECT_EQ(close.runs, 1);
    EXPECT_EQ(m_wm->FindWindowByName("Menu"), nullptr);
    EXPECT_EQ(m_wm->hotElement, nullptr);

    menu = Load(layout, true);
    Find<vpCCheckBox>("Box")->shortcutKey = 'B';
    Find<vpCCheckBox>("Box")->SetAction(&close);
    Key('B');
    EXPECT_EQ(close.runs, 2);
    EXPECT_EQ(m_wm->FindWindowByName("Menu"), nullptr);
  }
}

TEST_F(ElementTest, RadioButtonsClearTheirGroupAmongTheirSiblingsOnly) {
  Load(std::string("Panel { name=Menu ") + kLooks + R"(
      RadioButton { name=A styleUse=looks radioGroup=1 radioValue=true }
      RadioButton { name=B styleUse=looks radioGroup=1 yPos=100 }
      RadioButton { name=C styleUse=looks radioGroup=2 yPos=200 radioValue=true }
      RadioButton { name=D styleUse=looks radioGroup=1 yPos=-100 radioValue=True }
      Panel { name=Other RadioButton { name=E styleUse=looks radioGroup=1 xPos=-400 radioValue=true } }
  })",
       false);
  auto* a = Find<vpCRadioButton>("A");
  auto* b = Find<vpCRadioButton>("B");
  ASSERT_NE(b, nullptr);
  CountingAction chosen;
  for (const char* n : {"A", "B", "C", "D", "E"}) Find<vpCRadioButton>(n)->SetAction(&chosen);
  // Only exactly "true" selects.
  EXPECT_TRUE(a->IsSelected());
  EXPECT_FALSE(Find<vpCRadioButton>("D")->IsSelected());

  Click(vpPoint(0, 100));
  EXPECT_TRUE(b->IsSelected());
  EXPECT_FALSE(a->IsSelected());
  EXPECT_TRUE(Find<vpCRadioButton>("C")->IsSelected());
  EXPECT_TRUE(Find<vpCRadioButton>("E")->IsSelected());
  EXPECT_EQ(chosen.runs, 1);

  // A selected radio button: the click is taken, nothing changes, no action.
  Click(vpPoint(0, 100));
  EXPECT_TRUE(b->IsSelected());
  EXPECT_EQ(chosen.runs, 1);
  // Pressed on A and released off it: taken, nothing changes.
  Drag(vpPoint(0, 0), vpPoint(300, 300));
  EXPECT_FALSE(a->IsSelected());
  EXPECT_EQ(chosen.runs, 1);
  EXPECT_EQ(m_wm->hotElement, nullptr);

  // The shortcut of a selected one is taken without an action; of another, it selects.
  b->shortcutKey = 'B';
  a->shortcutKey = 'A';
  Key('B');
  EXPECT_EQ(chosen.runs, 1);
  Key('A');
  EXPECT_TRUE(a->IsSelected());
  EXPECT_FALSE(b->IsSelected());
  EXPECT_EQ(chosen.runs, 2);
}

const char* kSlider = R"(Panel { name=Options
    Slider { name=Volume width=200
             imageBarMid=gui/graphics/buttons/generic/buttonup.png
             imageKnob=gui/graphics/buttons/generic/buttonup.png
             imageKnobActive=gui/graphics/buttons/generic/buttonrollover.png }
    Button { name=Other yPos=200 imageUp=gui/graphics/buttons/generic/buttonup.png }
})";

TEST_F(ElementTest, ASliderWritesItsKnobPlaceAsZeroToOneAndActsWhenTheDragEnds) {
  Load(kSlider, false);
  auto* slider = Find<vpCSlider>("Volume");
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->range, 200);
  EXPECT_EQ(slider->minX, -100);
  EXPECT_EQ(slider->width, 200);  // the layout's, never a picture's

  float volume = 0.5f;
  slider->BindValue(&volume);
  EXPECT_EQ(slider->knobX, 0);
  CountingAction ended;
  float valueAtEnd = -1.0f;
  ended.then = [&] { valueAtEnd = volume; };
  slider->SetAction(&ended);

  struct Case {
    int to;
    float value;
    int knob;
  } cases[] = {{50, 0.75f, 50}, {400, 1.0f, 100}, {-400, 0.0f, -100}, {-50, 0.25f, -50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    const vpPoint from(slider->knobX, 0);
    m_input.PointerDown(from, 0, 0);
    m_input.PointerMove(vpPoint(c.to, 0));
    EXPECT_EQ(volume, c.value);  // the value follows the whole drag
    EXPECT_TRUE(slider->knobActive->IsVisible());
    const int runs = ended.runs;
    m_input.PointerUp(vpPoint(c.to, 5), 0, 0);
    EXPECT_EQ(ended.runs, runs + 1);
    EXPECT_EQ(valueAtEnd, c.value);
    EXPECT_EQ(slider->knobX, c.knob);
    EXPECT_TRUE(slider->knob->IsVisible());
    EXPECT_EQ(m_wm->hotElement, nullptr);
  }

  slider->BindValue(&(volume = 1.0f));
  EXPECT_EQ(slider->knobX, 100);
  slider->BindValue(&(volume = 7.0f));  // out of range: still on the bar
  EXPECT_EQ(slider->knobX, 100);

  // Hovering the knob while a button holds the pointer lights nothing.
  m_input.PointerDown(vpPoint(0, 200), 0, 0);
  EXPECT_EQ(m_wm->hotElement, Find<vpCButton>("Other"));
  slider->OnPointerMove(vpPoint(100, 0));
  EXPECT_FALSE(slider->knobActive->IsVisible());
  m_input.PointerUp(vpPoint(0, 200), 0, 0);
}

TEST_F(ElementTest, ASliderWithoutLengthWritesNoValue) {
  // No width and no middle picture: the bar has no length, the knob cannot move.
  Load(R"(Panel { Slider { name=Empty imageKnob=gui/graphics/buttons/generic/buttonup.png } })", false);
  auto* slider = Find<vpCSlider>("Empty");
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->range, 0);
  float volume = 0.3f;
  slider->BindValue(&volume);
  CountingAction ended;
  slider->SetAction(&ended);
  Drag(vpPoint(0, 0), vpPoint(60, 0));
  EXPECT_EQ(ended.runs, 1);
  EXPECT_EQ(volume, 0.3f);
  EXPECT_EQ(slider->knobX, 0);
}

TEST_F(ElementTest, AMovablePanelStaysInsideTheSceneAndMovesOnlyWhenItHoldsThePointer) {
  m_root->SetSize(800, 600);
  Load(R"(Panel { MoveablePanel { name=Note image=gui/graphics/buttons/generic/buttonup.png }
                  Button { name=Other xPos=-300 yPos=250 imageUp=gui/graphics/buttons/generic/buttonup.png } })",
       false);
  auto* note = Find<vpCMoveablePanel>("Note");
  ASSERT_NE(note, nullptr);
  // 200 x 56 in 800 x 600: up to 300 across and 272 down from the centre.
  Drag(vpPoint(0, 0), vpPoint(1000, 1000));
  EXPECT_EQ(note->GetPosition(), vpPoint(300, 272));
  Drag(vpPoint(300, 272), vpPoint(-1000, -1000));
  EXPECT_EQ(note->GetPosition(), vpPoint(-300, -272));
  Drag(vpPoint(-300, -272), vpPoint(-250, -200));
  EXPECT_EQ(note->GetPosition(), vpPoint(-250, -200));
  EXPECT_EQ(m_wm->hotElement, nullptr);

  // With another element holding the pointer the drag is taken but the panel stays.
  m_wm->hotElement = Find<vpCButton>("Other");
  EXPECT_TRUE(note->OnDragBegin(vpPoint(-250, -200)));
  note->OnDragMove(vpPoint(0, 0));
  EXPECT_EQ(note->GetPosition(), vpPoint(-250, -200));
  m_wm->hotElement = nullptr;
}

}  // namespace
