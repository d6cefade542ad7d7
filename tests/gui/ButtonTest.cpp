// Buttons: the hot-element protocol, pixel hits, shortcuts and the text field.
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "gui/vpCButton.h"
#include "gui/vpCHOGInputManager.h"
#include "gui/vpCTextButton.h"
#include "platform/vpISprite.h"
#include "platform/vpITextSprite.h"

namespace {

const char* kTwoButtons = R"(Panel { name=Menu
    styleDefine=generic {
        imageUp=gui/graphics/buttons/generic/buttonup.png
        imageOver=gui/graphics/buttons/generic/buttonrollover.png
    }
    Button { name=A styleUse=generic shortcutKey=Q }
    Button { name=B styleUse=generic yPos=100 shortcutKey=Q }
})";

class ButtonTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    vpNScreenInfo::GetOverrides().screenToGame = [](const vpPoint& p) { return p; };
  }
  vpCButton* Button(const char* name) { return dynamic_cast<vpCButton*>(m_wm->FindWindowByName(name)); }
  vpCTextButton* TextButton(const char* name) {
    return dynamic_cast<vpCTextButton*>(m_wm->FindWindowByName(name));
  }
  // The look a button shows: 0 up, 1 over, -1 neither or both.
  static int Look(vpCButton* b) {
    const bool up = b->images[0]->IsVisible(), over = b->images[1]->IsVisible();
    return up == over ? -1 : (up ? 0 : 1);
  }
  void Key(uint8_t key) {
    vpNGlobals::keyInputHandler->QueueKey(key);
    vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  }
  // One keystroke as the engine sends it: a character and a key in the same update.
  void Type(char c, uint8_t key) {
    vpNGlobals::keyInputHandler->QueueKey(key);
    vpNGlobals::keyInputHandler->QueueChar(c);
    vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  }
  vpCHOGInputManager m_input;
};

TEST_F(ButtonTest, AClickNeedsPressAndReleaseOnTheButtonsOpaquePixels) {
  Load(kTwoButtons, false);
  CountingAction a;
  Button("A")->SetAction(&a);
  m_input.PointerDown(vpPoint(5, 5), 0, 0);
  EXPECT_EQ(m_wm->hotElement, Button("A"));
  EXPECT_EQ(Look(Button("A")), 1);
  m_input.PointerUp(vpPoint(5, 5), 0, 0);
  EXPECT_EQ(a.runs, 1);
  EXPECT_EQ(m_wm->hotElement, nullptr);
  EXPECT_EQ(Look(Button("A")), 0);

  // The picture's rounded corner is transparent in its hit mask.
  m_input.PointerDown(vpPoint(-98, -26), 0, 0);
  m_input.PointerUp(vpPoint(-98, -26), 0, 0);
  EXPECT_EQ(a.runs, 1);
  EXPECT_EQ(m_wm->hotElement, nullptr);
}

TEST_F(ButtonTest, APressedButtonKeepsThePointerUntilTheRelease) {
  Load(kTwoButtons, false);
  CountingAction a, b;
  Button("A")->SetAction(&a);
  Button("B")->SetAction(&b);
  // Pressed on A, dragged onto B and released there: B never lights up, nothing clicks.
  m_input.PointerDown(vpPoint(0, 0), 0, 0);
  m_input.PointerMove(vpPoint(0, 100));
  EXPECT_EQ(m_wm->hotElement, Button("A"));
  EXPECT_EQ(Look(Button("B")), 0);
  EXPECT_EQ(Look(Button("A")), 0);
  m_input.PointerUp(vpPoint(0, 100), 0, 0);
  EXPECT_EQ(a.runs + b.runs, 0);
  EXPECT_EQ(m_wm->hotElement, nullptr);

  // Pressed, dragged off and released outside: no click, the up look.
  m_input.PointerDown(vpPoint(0, 0), 0, 0);
  m_input.PointerMove(vpPoint(300, 0));
  m_input.PointerUp(vpPoint(300, 0), 0, 0);
  EXPECT_EQ(a.runs, 0);
  EXPECT_EQ(Look(Button("A")), 0);

  // Hovering lights a button up, leaving it lets the pointer go.
  m_input.PointerMove(vpPoint(0, 100));
  EXPECT_EQ(Look(Button("B")), 1);
  EXPECT_EQ(m_wm->hotElement, Button("B"));
  m_input.PointerMove(vpPoint(0, 300));
  EXPECT_EQ(Look(Button("B")), 0);
  EXPECT_EQ(m_wm->hotElement, nullptr);
}

TEST_F(ButtonTest, AnActionThatClosesItsMenuReturnsThroughTheDispatch) {
  vpCWindow* menu = Load(kTwoButtons, true);
  CountingAction close;
  close.then = [this, menu] { m_wm->CloseWindow(menu, false); };
  Button("A")->SetAction(&close);
  m_input.PointerDown(vpPoint(0, 0), 0, 0);
  m_input.PointerUp(vpPoint(0, 0), 0, 0);
  EXPECT_EQ(close.runs, 1);
  EXPECT_EQ(m_wm->FindWindowByName("Menu"), nullptr);
  EXPECT_EQ(m_wm->hotElement, nullptr);
}

TEST_F(ButtonTest, AToggleSwapsItsLooks) {
  Load(kTwoButtons, false);
  vpCButton* a = Button("A");
  a->isToggle = true;
  a->ShowState(0);
  EXPECT_EQ(Look(a), 1);
  a->ShowState(1);
  EXPECT_EQ(Look(a), 0);
  a->isSelected = true;
  a->ShowState(1);
  EXPECT_EQ(Look(a), 0);
}

TEST_F(ButtonTest, ShortcutsFireOnlyInTheTopModalWindow) {
  Load(kTwoButtons, false);
  CountingAction a, b;
  Button("A")->SetAction(&a);
  Button("B")->SetAction(&b);
  Key('Q');  // the root is the top modal window; the first registered button wins
  EXPECT_EQ(a.runs, 1);
  EXPECT_EQ(b.runs, 0);
  Key('q');  // the key must match as written
  EXPECT_EQ(a.runs, 1);

  vpCWindow* dialog = Load(
      "Panel { name=Dialog Button { name=C shortcutKey=Q "
      "imageUp=gui/graphics/buttons/generic/buttonup.png } }",
      true);
  CountingAction c;
  Button("C")->SetAction(&c);
  Key('Q');
  EXPECT_EQ(a.runs, 1);
  EXPECT_EQ(c.runs, 1);

  // The scene window as the top blocking window lets every shortcut through.
  dialog->SetName("vpCHOGGameLevel");
  Key('Q');
  EXPECT_EQ(a.runs, 2);
  // A hidden button takes no key; the next one with that key does.
  Button("A")->GetSprite()->SetVisible(false);
  Key('Q');
  EXPECT_EQ(a.runs, 2);
  EXPECT_EQ(b.runs, 1);
}

TEST_F(ButtonTest, LabelMarkupSetsTheShortcut) {
  m_strings.texts = {{"ok", "&ok"}, {"amp", "&"}, {"cap", "&Cancel"}, {"mid", "Ima&ge"}, {"end", "Tail&"}};
  Load(R"(Panel { name=M
        TextButton { name=Ok text=ok font=fonts/Button.ttf lineSize=20 imageUp=gui/graphics/buttons/generic/buttonup.png }
        TextButton { name=Amp text=amp font=fonts/Button.ttf lineSize=20 }
        TextButton { name=Cap text=cap font=fonts/Button.ttf lineSize=20 shortcutKey=X }
        TextButton { name=Mid text=mid font=fonts/Button.ttf lineSize=20 }
        TextButton { name=End text=end font=fonts/Button.ttf lineSize=20 }
        Button { name=Two shortcutKey=ab }
    })",
       false);
  EXPECT_EQ(TextButton("Ok")->shortcutKey, 'O');
  EXPECT_EQ(TextButton("Ok")->GetText(), "<u>o</u>k");
  // A lone "&" has nothing to underline: shown as it is, no shortcut.
  EXPECT_EQ(TextButton("Amp")->shortcutKey, 0);
  EXPECT_EQ(TextButton("Amp")->GetText(), "&");
  // Inside a word: the letter after the "&" is underlined where it stands.
  EXPECT_EQ(TextButton("Mid")->shortcutKey, 'G');
  EXPECT_EQ(TextButton("Mid")->GetText(), "Ima<u>g</u>e");
  EXPECT_EQ(TextButton("End")->shortcutKey, 0);
  EXPECT_EQ(TextButton("End")->GetText(), "Tail&");
  // An explicit one-character key replaces the one of the label.
  EXPECT_EQ(TextButton("Cap")->shortcutKey, 'X');
  EXPECT_EQ(TextButton("Cap")->GetText(), "<u>C</u>ancel");
  EXPECT_EQ(Button("Two")->shortcutKey, 0);
}

class TextFieldTest : public ButtonTest {
 protected:
  void SetUp() override {
    ButtonTest::SetUp();
    m_strings.texts = {{"name", "Name"}, {"accept", "&Accept"}};
    m_menu = Load(R"(Panel { name=NewPlayer
            TextButton { name=Field font=fonts/Button.ttf lineSize=20
                         imageUp=gui/graphics/buttons/generic/buttonup.png }
            TextButton { name=Accept text=accept font=fonts/Button.ttf lineSize=20 yPos=100
                         imageUp=gui/graphics/buttons/generic/buttonup.png }
        })",
                  true);
    m_field = TextButton("Field");
    m_field->SetAction(&m_enter);
    TextButton("Accept")->SetAction(&m_accept);
    m_field->BeginTextEntry("", "Name", 5, &m_changed);
  }
  void Chars(const std::string& text) {
    for (char c : text) vpNGlobals::keyInputHandler->QueueChar(c);
    vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  }
  vpCWindow* m_menu = nullptr;
  vpCTextButton* m_field = nullptr;
  CountingAction m_enter, m_accept, m_changed;
};

TEST_F(TextFieldTest, TypingFollowsTheFieldRules) {
  EXPECT_EQ(m_field->GetText(), "Name");
  EXPECT_TRUE(m_field->placeholderShown);
  EXPECT_TRUE(m_field->OnChar(' '));  // replaces the placeholder, but no leading space
  EXPECT_FALSE(m_field->placeholderShown);
  EXPECT_EQ(m_field->enteredText, "");
  Chars("abc de");
  EXPECT_EQ(m_field->enteredText, "abc d");
  EXPECT_FALSE(m_field->OnChar('f'));  // full: goes on to the next listener
  EXPECT_FALSE(m_field->OnChar(-23));  // no character
  EXPECT_FALSE(m_field->OnChar(9));
  EXPECT_EQ(m_changed.runs, 0);
  m_wm->Update(16);
  EXPECT_EQ(m_field->GetText(), "abc d");
  EXPECT_EQ(m_changed.runs, 1);  // once per tick, after the label shows the text
  m_wm->Update(16);
  EXPECT_EQ(m_changed.runs, 1);

  for (int i = 0; i < 5; ++i) EXPECT_TRUE(m_field->OnChar(8));
  EXPECT_FALSE(m_field->OnChar(8));  // nothing left to remove
  EXPECT_TRUE(m_field->OnChar(13));  // Return runs the click action and adds nothing
  EXPECT_EQ(m_enter.runs, 1);
  EXPECT_EQ(m_field->enteredText, "");
}

TEST_F(TextFieldTest, TypedCharactersStayWholeAndTheLimitCountsCharacters) {
  // "Zoé" and more: each accented letter is two bytes, the field holds five characters.
  for (uint32_t c : {uint32_t('Z'), uint32_t('o'), 0xe9u, 0xe7u, 0xc5u, 0xf1u})
    vpNGlobals::keyInputHandler->QueueChar(c);
  vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  EXPECT_EQ(m_field->enteredText, "Zo\u00e9\u00e7\u00c5");
  EXPECT_EQ(m_field->enteredText.Length(), 5);
  // Backspace takes a whole character off.
  EXPECT_TRUE(m_field->OnChar(8));
  EXPECT_EQ(m_field->enteredText, "Zo\u00e9\u00e7");
  // Control characters of the upper range and what the font has no glyph for are refused.
  EXPECT_FALSE(m_field->OnChar(0x85));
  EXPECT_FALSE(m_field->OnChar(0xe000));  // a private-use character: no glyph
  EXPECT_FALSE(m_field->OnChar(0xd800));  // half of a pair, no character
  EXPECT_EQ(m_field->enteredText.Length(), 4);
}

TEST_F(TextFieldTest, WhatIsTypedShowsAsTypedWithoutMarkup) {
  Chars("<u>&");
  m_wm->Update(16);
  EXPECT_EQ(m_field->GetText(), "<u>&");
  EXPECT_EQ(m_field->textSprite->GetText(), "&lt;u>&amp;");
  // A player's name as a caption: no shortcut from a leading "&", no markup.
  vpCTextButton* accept = TextButton("Accept");
  accept->SetPlainText("&<br>x");
  EXPECT_EQ(accept->textSprite->GetText(), "&amp;&lt;br>x");
  EXPECT_EQ(accept->shortcutKey, 'A');  // the label's own shortcut stays
}

TEST_F(TextFieldTest, LettersTypedIntoTheFieldFireNoShortcut) {
  Type('a', 'A');
  EXPECT_EQ(m_field->enteredText, "a");
  EXPECT_EQ(m_accept.runs, 0);
  Key(13);  // not printable: Enter is no letter of a name
  EXPECT_EQ(m_accept.runs, 0);

  // Once another modal window covers the field, it takes nothing and shortcuts work.
  Load("Panel { name=Cover }", true);
  EXPECT_FALSE(m_field->OnChar('b'));
  m_wm->CloseWindow(m_wm->FindWindowByName("Cover"), false);
  m_field->textEntry = false;
  Type('a', 'A');
  EXPECT_EQ(m_accept.runs, 1);
}

TEST_F(TextFieldTest, ALetterTypedWithTheReturnThatClosesTheFieldFiresNoShortcut) {
  // Reachable by its shortcut once the field's menu is gone.
  Load(
      "Panel { name=Below Button { name=Under shortcutKey=A "
      "imageUp=gui/graphics/buttons/generic/buttonup.png } }",
      false);
  CountingAction under;
  Button("Under")->SetAction(&under);
  m_enter.then = [this] { m_wm->CloseWindow(m_menu, false); };
  // "a" and Return in one update: both characters come before both keys.
  vpNGlobals::keyInputHandler->QueueKey('A');
  vpNGlobals::keyInputHandler->QueueChar('a');
  vpNGlobals::keyInputHandler->QueueKey(13);
  vpNGlobals::keyInputHandler->QueueChar(13);
  vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  EXPECT_EQ(m_enter.runs, 1);
  EXPECT_EQ(m_wm->FindWindowByName("NewPlayer"), nullptr);
  EXPECT_EQ(under.runs, 0);
  Key('A');  // a key of its own is a shortcut again
  EXPECT_EQ(under.runs, 1);
}

}  // namespace
