// Text boxes, the revealing text box's timing and markup steps, and the key tracks of the
// window animations.
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "engine/TTextSprite.h"
#include "gui/vpCRevealingTextBox.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowAnimation.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpITextSprite.h"

namespace {

class TextBoxTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    m_strings.texts["greeting"] = "Hello";
    m_strings.texts["tagged"] = "a<u>b</u>";
  }
  vpCTextBox* Box(const std::string& layout) { return dynamic_cast<vpCTextBox*>(Load(layout, false)); }
  vpCRevealingTextBox* Revealing(const std::string& keys) {
    return dynamic_cast<vpCRevealingTextBox*>(Load("RevealingTextBox { " + keys + " }", false));
  }
  // What the box's sprite shows.
  static std::string Shown(vpCTextBox* box) { return box->textSprite->GetText().ToStd(); }
  // The texts shown after each reveal step until the box finishes (at most 20 steps).
  static std::vector<std::string> Steps(vpCRevealingTextBox* box) {
    std::vector<std::string> steps;
    for (int i = 0; i < 20 && !box->finished; ++i) {
      box->RevealNext();
      if (!box->finished) steps.push_back(box->shownText.ToStd());
    }
    return steps;
  }
};

TEST_F(TextBoxTest, KeysGiveTheSizeTextAndAlignment) {
  struct Case {
    const char* formatting;
    int alignment;
  };
  for (const Case& c : {Case{"textHFormatting=left", 0}, Case{"textHFormatting=right", 2},
                        Case{"textHFormatting=center", 1}, Case{"textHFormatting=\"\"", 1}, Case{"", 1}}) {
    vpCTextBox* box = Box(std::string("TextBox { width=300 height=40 text=greeting font=fonts/Body.ttf "
                                      "lineSize=20 ") +
                          c.formatting + " }");
    ASSERT_NE(box, nullptr) << c.formatting;
    EXPECT_EQ(box->width, 300);
    EXPECT_EQ(box->height, 40);
    EXPECT_EQ(box->lineSize, 20);
    EXPECT_EQ(box->fontName, "fonts/Body.ttf");
    EXPECT_EQ(Shown(box), "Hello");
    EXPECT_EQ(box->textSprite->GetWidth(), 300u);
    // The engine box is twice as high as asked, the text centred in it.
    EXPECT_EQ(box->textSprite->GetHeight(), 80u);
    auto text = std::dynamic_pointer_cast<vpCTextSpritePF>(box->textSprite);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetTextNode()->GetAlignment() & 3, c.alignment) << c.formatting;
  }
  for (const Case& c : {Case{"left", 0}, Case{"right", 2}, Case{"center", 1}, Case{"", 1}, Case{"LEFT", 1}})
    EXPECT_EQ(TextFormattingFromName(c.formatting), c.alignment) << c.formatting;
}

TEST_F(TextBoxTest, TextsComeFromTheStringTableOrAsGiven) {
  vpCTextBox* box = Box("TextBox { text=nosuchlabel }");
  EXPECT_EQ(box->GetText(), "#####");
  EXPECT_EQ(Box("TextBox { }")->GetText(), "#####") << "no text key shows the missing-text mark";
  EXPECT_EQ(Box("TextBox { text=\"\" }")->GetText(), "#####");
  box->SetTextByKey("greeting");
  EXPECT_EQ(box->GetText(), "Hello");
  box->SetText("as <u>given</u>");
  EXPECT_EQ(Shown(box), "as <u>given</u>");
}

TEST_F(TextBoxTest, RevealingTimingFollowsTheTimeBank) {
  // 250 ms a character at 16 ms updates: the bank first exceeds 250 on the 16th (256).
  m_strings.texts["long"] = "abcdef";
  vpCRevealingTextBox* box = Revealing("text=long msPerChar=250");
  EXPECT_EQ(box->GetText(), "abcdef");
  EXPECT_EQ(Shown(box), "");
  for (int i = 1; i <= 15; ++i) box->Update(16);
  EXPECT_EQ(Shown(box), "");
  box->Update(16);
  EXPECT_EQ(Shown(box), "a");
  EXPECT_EQ(box->timeBank, 6);

  // One 350 ms update at 100 ms a character: three characters, 50 ms left in the bank.
  vpCRevealingTextBox* quick = Revealing("text=long msPerChar=100");
  quick->Update(350);
  EXPECT_EQ(Shown(quick), "abc");
  EXPECT_EQ(quick->timeBank, 50);

  // The bank must exceed the rate, not only reach it.
  vpCRevealingTextBox* exact = Revealing("text=long msPerChar=100");
  exact->Update(100);
  EXPECT_EQ(Shown(exact), "");
  exact->Update(1);
  EXPECT_EQ(Shown(exact), "a");

  // Setting a text starts again from nothing.
  quick->SetTextByKey("greeting");
  EXPECT_EQ(Shown(quick), "");
  EXPECT_EQ(quick->GetText(), "Hello");
  quick->Update(101);
  EXPECT_EQ(Shown(quick), "H");
}

TEST_F(TextBoxTest, RevealingStepsShowTagsWholeAndCharactersInOneStep) {
  struct Case {
    std::string text;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"a<u>b</u>", {"a", "a<u>", "a<u>b", "a<u>b</u>"}},
      {"x<br>y", {"x", "x<br>", "x<br>y"}},
      {"\xC3\xA9t\xE2\x82\xAC\xF0\x9F\x8D\x8E",
       {"\xC3\xA9", "\xC3\xA9t", "\xC3\xA9t\xE2\x82\xAC", "\xC3\xA9t\xE2\x82\xAC\xF0\x9F\x8D\x8E"}},
      // A tag that never closes runs to the end and no further.
      {"ab<cd", {"a", "ab", "ab<cd"}},
      {"<", {"<"}},
      // The escapes of "<" and "&" appear whole; a lone "&" is a character.
      {"&lt;b&amp;&x", {"&lt;", "&lt;b", "&lt;b&amp;", "&lt;b&amp;&", "&lt;b&amp;&x"}},
      // A sequence cut short or a stray continuation byte shows the replacement character.
      {"a\xC3", {"a", "a\xEF\xBF\xBD"}},
      {"\x80z", {"\xEF\xBF\xBD", "\xEF\xBF\xBDz"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    vpCRevealingTextBox* box = Revealing("");
    box->SetText(c.text);
    EXPECT_EQ(Steps(box), c.steps) << c.text;
    EXPECT_TRUE(box->finished) << c.text;
  }
}

TEST_F(TextBoxTest, RevealingEndsAndBadRatesAreTakenAsOneMillisecond) {
  vpCRevealingTextBox* box = Revealing("text=tagged msPerChar=100");
  box->Update(450);  // four steps
  EXPECT_EQ(Shown(box), "a<u>b</u>");
  EXPECT_FALSE(box->finished);
  box->Update(100);
  EXPECT_TRUE(box->finished);
  box->Update(10000);
  EXPECT_EQ(Shown(box), "a<u>b</u>");

  for (const char* rate : {"msPerChar=0", "msPerChar=-5"}) {
    vpCRevealingTextBox* fast = Revealing(std::string("text=greeting ") + rate);
    EXPECT_EQ(fast->msPerChar, 1) << rate;
    fast->Update(3);  // 3 > 1 twice
    EXPECT_EQ(Shown(fast), "He") << rate;
    fast->Update(1000000);  // ends at the text's end instead of looping on
    EXPECT_TRUE(fast->finished);
    EXPECT_EQ(Shown(fast), "Hello");
  }
  // Set in code, too.
  vpCRevealingTextBox* coded = Revealing("text=greeting");
  coded->msPerChar = 0;
  coded->Update(2);
  EXPECT_EQ(Shown(coded), "H");
}

TEST_F(TextBoxTest, DelayedStartStaysBlank) {
  vpCRevealingTextBox* box = Revealing("text=greeting delayedStart=true msPerChar=10");
  EXPECT_FALSE(box->running);
  box->Update(1000);
  EXPECT_EQ(Shown(box), "");
  EXPECT_EQ(box->GetText(), "Hello");
  vpCRevealingTextBox* plain = Revealing("text=greeting delayedStart=yes msPerChar=10");
  EXPECT_TRUE(plain->running);
  EXPECT_EQ(plain->msPerChar, 10);
  EXPECT_EQ(Revealing("")->msPerChar, 1000);  // the layout default
}

TEST_F(TextBoxTest, AnimationKeyFrames) {
  // One key: half-way at 500 ms, the end value from 1000 ms on, then dropped.
  vpCWindow* w = Load("Panel { name=P xPos=7 }", false);
  vpCWindowAnimation* scale = w->StartScaleAnimation(0.0f);
  scale->AnimateTo(1.0f);
  m_wm->Update(500);
  EXPECT_FLOAT_EQ(w->GetSprite()->GetScale(), 0.5f);
  m_wm->Update(500);
  EXPECT_FLOAT_EQ(w->GetSprite()->GetScale(), 1.0f);
  EXPECT_EQ(w->scaleAnimation, nullptr);

  // Two keys, both at 1000 ms: the values run towards the first and jump to the second.
  vpCWindowAnimation* rise = w->StartVerticalMoveAnimation(0.0f);
  rise->AnimateTo(100.0f);
  rise->AnimateTo(-40.0f);
  EXPECT_EQ(rise->keys.size(), 3u);
  EXPECT_EQ(rise->duration, 1000u);
  m_wm->Update(999);
  EXPECT_EQ(w->position, vpPoint(7, 99));  // 99.9 truncated toward zero
  m_wm->Update(1);
  EXPECT_EQ(w->position, vpPoint(7, -40));
  EXPECT_EQ(w->yAnimation, nullptr);

  // No key: the start value at once, and over at the next update.
  vpCWindowAnimation* turn = w->StartRotationAnimation(0.25f);
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(w->StartRotationAnimation(1.0f), nullptr);
  m_wm->Update(16);
  EXPECT_EQ(w->rotationAnimation, nullptr);
  vpCWindowAnimation* fall = w->StartVerticalMoveAnimation(-12.9f);
  EXPECT_EQ(w->position, vpPoint(7, -12));
  ASSERT_NE(fall, nullptr);
  m_wm->Update(16);
  EXPECT_EQ(w->yAnimation, nullptr);

  // Evaluation: times beyond the last key wrap round; between keys the line is straight.
  const std::vector<std::pair<uint32_t, float>> keys = {{0, 0.0f}, {1000, 10.0f}, {2000, 0.0f}};
  struct Case {
    uint32_t t;
    float value;
  };
  for (const Case& c : {Case{0, 0.0f}, Case{250, 2.5f}, Case{1000, 10.0f}, Case{1500, 5.0f}, Case{2500, 5.0f},
                        Case{4000, 0.0f}})
    EXPECT_FLOAT_EQ(EvaluateKeyframes(keys, c.t), c.value) << c.t;
}

}  // namespace
