// Every layout of the demo tree with every text it can show, in English and in French, on the
// wide and on the normal (4:3) screen, laid out by the engine's own text layout: each text
// lies inside its box (the width and height its layout gives it, or a button's picture), no
// two visible elements' rectangles overlap (a text box's laid-out text, a button's picture
// and label), every visible element lies on the screen and a box's dimming covers it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/TFont.h"
#include "engine/TMat3.h"
#include "engine/TTextGraphic.h"
#include "engine/TTextSprite.h"
#include "engine/TTexture.h"
#include "gui/vpCButton.h"
#include "gui/vpCCheckBox.h"
#include "gui/vpCFadePanel.h"
#include "gui/vpCRevealingTextBox.h"
#include "gui/vpCSlider.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpISprite.h"
#include "tests/menus/MenuTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Files under gui/ that hold no window of their own: styles, parts included by others,
// settings files.
const std::set<std::string> kNotLayouts = {
    "gui/layouts/menus/menuStyles.txt",
    "gui/layouts/demo/demoStyles.txt",
    "gui/layouts/game/hogGUIParts.txt",
    "gui/layouts/game/miniGameGUIParts.txt",
    "gui/layouts/journal/journalParts.txt",
    "gui/layouts/game/hogGUIButtons.txt",
    "gui/layouts/menus/adverts.txt",
    "gui/gameLevelMenu/jigsaw/easy/layout.txt",
    "gui/gameLevelMenu/jigsaw/medium/layout.txt",
    "gui/gameLevelMenu/jigsaw/hard/layout.txt",
    "gui/gameLevelMenu/jigsaw/extreme/layout.txt",
    "gui/gameLevelMenu/rotate/easy/layout.txt",
    "gui/gameLevelMenu/rotate/medium/layout.txt",
    "gui/gameLevelMenu/rotate/hard/layout.txt",
    "gui/gameLevelMenu/rotate/extreme/layout.txt",
    "gui/gameLevelMenu/others/layout.txt",
};

// Elements that never show at once: the list of a room's heads-up display and its
// inventory strip with its counts take turns in one place.
bool ShownTogether(const std::string& a, const std::string& b) {
  const std::regex list("item[0-9]+(panel)?"), counts("invCount[0-9]+(Panel)?|HOGGUIInvPanel");
  auto is = [](const std::string& name, const std::regex& re) { return std::regex_match(name, re); };
  return !((is(a, list) && is(b, counts)) || (is(a, counts) && is(b, list)));
}

// A panel's own picture (a backdrop, a thumbnail, a portrait), holding no element: a text box's
// text lies on it wholly, as on a backdrop, or beside it, never half on it (over a thumbnail's
// frame). Buttons may sit on a picture's edge, as the journal's Close hangs from the book.
bool IsLeafPicture(const vpCPanel* panel) { return panel->children.empty() && panel->image; }

struct Rect {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
  bool Overlaps(const Rect& o) const {
    return !Empty() && !o.Empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool Inside(const Rect& o, float slack) const {
    return left >= o.left - slack && right <= o.right + slack && top >= o.top - slack &&
           bottom <= o.bottom + slack;
  }
  void Join(const Rect& o) {
    if (o.Empty()) return;
    if (Empty()) {
      *this = o;
      return;
    }
    left = std::min(left, o.left), top = std::min(top, o.top);
    right = std::max(right, o.right), bottom = std::max(bottom, o.bottom);
  }
  std::string Show() const {
    std::ostringstream s;
    s << "(" << left << "," << top << ")-(" << right << "," << bottom << ")";
    return s.str();
  }
};

Rect Transformed(const TMat3& m, const TRect& r) {
  const TVec2 a = m.Transform(TVec2(float(r.left), float(r.top)));
  const TVec2 b = m.Transform(TVec2(float(r.right), float(r.bottom)));
  return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The box a text sprite was given (its engine box is twice as high, the text centred in it).
Rect DeclaredBox(TTextSprite& node) {
  TTextGraphic& g = node.GetGraphic();
  const int w = std::max(g.GetBoxWidth(), 0), h = std::max(g.GetBoxHeight(), 0) / 2;
  int left = 0;
  if (g.GetAlignment() & TTextGraphic::kCentreX)
    left = -(w / 2);
  else if (g.GetAlignment() & TTextGraphic::kRight)
    left = -w;
  return Transformed(node.GetWorldMatrix(), TRect(left, -(h / 2), left + w, -(h / 2) + h));
}

Rect LaidOut(TTextSprite& node) {
  return Transformed(node.GetWorldMatrix(), node.GetGraphic().GetBounds(TTextGraphic::kBoundsText));
}

// A picture's rectangle: drawn about its centre.
Rect PictureRect(vpISprite* sprite) {
  if (!sprite || !sprite->GetEngineNode()) return Rect{};
  const float w = float(sprite->GetWidth()), h = float(sprite->GetHeight());
  const TMat3 m = sprite->GetEngineNode()->GetWorldMatrix();
  const TRect r(int(-w / 2), int(-h / 2), int(-w / 2 + w), int(-h / 2 + h));
  return Transformed(m, r);
}

// The painted part of a button's picture (its pixels at least half opaque), placed as the
// sprite draws the picture: a label on the plate must stay on it, not run onto its shadow
// or margin (a caption under a picture button lies wholly off it).
Rect PlateRect(vpISprite* sprite, const EngineString& file) {
  std::shared_ptr<TTexture> picture = file.IsEmpty() ? nullptr : TTexture::Get(file.ToStd());
  if (!sprite || !sprite->GetEngineNode() || !picture || picture->GetWidth() <= 0) return Rect{};
  const int w = picture->GetWidth(), h = picture->GetHeight();
  int left = w, top = h, right = 0, bottom = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((picture->GetPixel(x, y) >> 24) >= 128) {
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
  if (right <= left) return Rect{};
  const TMat3 m = sprite->GetEngineNode()->GetWorldMatrix();
  return Transformed(m, TRect(left - w / 2, top - h / 2, right - w / 2, bottom - h / 2));
}

// The keys of the demo's string table, in file order.
std::vector<std::string> TableKeys() {
  std::vector<std::string> keys;
  std::ifstream in(fs::path(PELMORA_ASSET_DIR) / "stringtable.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find(" =");
    if (eq != std::string::npos) keys.push_back(line.substr(0, eq));
  }
  return keys;
}

// Names of the lists shown counted ("Apples(3)"): a name that several things of one act of
// a scene carry, with their number.
std::vector<std::pair<std::string, int>> CountedListNames() {
  std::vector<std::pair<std::string, int>> counted;
  const std::regex name("(ACT[0-9]+-)?((PCK|HDN)-[A-Za-z/]+)");
  for (const auto& scene : fs::directory_iterator(fs::path(PELMORA_ASSET_DIR) / "scenes")) {
    std::ifstream in(scene.path() / "split" / "coords.txt");
    std::map<std::pair<std::string, std::string>, int> counts;  // (act, name)
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, name)) ++counts[{m[1].str(), m[2].str()}];
    for (const auto& [key, count] : counts)
      if (count > 1) counted.push_back({key.second, count});
  }
  return counted;
}

// The longest name a player can type, in the widest letter.
const char* const kLongName = "WWWWWWWWWWWW";

TTextSprite* TextNodeOf(const std::shared_ptr<vpITextSprite>& sprite) {
  auto text = std::dynamic_pointer_cast<vpCTextSpritePF>(sprite);
  return text ? text->GetTextNode().get() : nullptr;
}

class TextFitTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    AddPlayer("Ann");
    // A scene waits next, so the map shows its panel with its picture and texts.
    Player()->SetMapNewLevel("kitchen");
    vpNScreenInfo::GetOverrides().wide = [this] { return m_wide; };
    vpNScreenInfo::GetOverrides().sceneSize = [this](int& w, int& h) { w = SceneWidth(), h = 768; };
  }
  int SceneWidth() const { return m_wide ? 1366 : 1024; }
  void UseLanguage(bool french) {
    m_table.Clear();
    ASSERT_TRUE(m_table.Load("assets/stringtable.txt"));
    if (french) {
      ASSERT_TRUE(m_table.LoadOver("assets/stringtable_fr.txt"));
    }
  }

  // Every layout file of the demo tree, by its asset name; a layout's variant for the
  // normal screen is reached through its name.
  static std::vector<std::string> Layouts() {
    std::vector<std::string> layouts;
    const fs::path root = PELMORA_ASSET_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(root / "gui")) {
      if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
      const std::string name = fs::relative(entry.path(), root).generic_string();
      if (!kNotLayouts.count(name) && name.find("Narrow.txt") == std::string::npos) layouts.push_back(name);
    }
    std::sort(layouts.begin(), layouts.end());
    return layouts;
  }

  // The texts the game can put into an element of that name, beside what its layout gives.
  std::vector<EngineString> CodeTexts(const std::string& layout, const std::string& element) {
    std::vector<EngineString> texts;
    auto text = [&](const char* key) { texts.push_back(m_strings.GetText(key)); };
    auto keys = [&](const char* pattern) {
      const std::regex re(pattern);
      for (const std::string& key : TableKeys())
        if (std::regex_match(key, re)) texts.push_back(m_strings.GetText(key.c_str()));
    };
    // "%1" of the string table or "%s" of the menus, filled with a value.
    auto with = [&](const char* key, const char* value) {
      EngineString filled = m_strings.GetTextWith(key, value);
      texts.push_back(filled.Find("%s") >= 0 ? MenuTextWithValue(key, value) : filled);
    };
    auto withName = [&](const char* key) { with(key, kLongName); };
    static const std::regex numbered("(.*[^0-9])[0-9]+");
    std::smatch m;
    const std::string stem = std::regex_match(element, m, numbered) ? m[1].str() : element;
    if (element == "InfoBoxTitle") {
      texts.push_back("");
      text("demoinfotitle");
    } else if (element == "InfoBoxMessage") {
      for (const char* key : {"savecorrupt", "savelistrepair", "savelistrestored", "nameinuse",
                              "displayerror", "gamesaved", "gamenotsaved", "demoinfomessage"})
        text(key);
      for (const char* key : {"savelost", "saverestored"}) withName(key);
    } else if (element == "ConfirmMenuTitle") {
      for (const char* key : {"deletetitle", "skiptitle", "democonfirmtitle"}) text(key);
    } else if (element == "ConfirmMenuMessage") {
      withName("deleteconfirm");
      for (const char* key : {"skipconfirm", "democonfirmmessage"}) text(key);
    } else if (element == "ConvTxt") {
      keys(".*c[0-9]+m[0-9]+");
    } else if (element == "MainMenuWelcomeMessage") {
      withName("welcome");
    } else if (stem == "HighScoresName") {
      texts.push_back(kLongName);
    } else if (stem == "HighScoresScore") {
      texts.push_back("9999999");
    } else if ((element == "HelpWindowText" && layout.find("miniGameHelp") != std::string::npos) ||
               element == "GUIMinigameHelpText") {
      keys("help(jigsaw|rotate|pairs|flipsaw|dots|diff)");
    } else if (element == "GameLevelInfoWindowTitle") {
      keys("[a-z]+level");
    } else if (element == "GUIMapSceneNameText" || element == "ScenePopupDestintationText") {
      for (const char* key : {"study", "greenhouse", "kitchen"}) text(key);
    } else if (element == "GUIMapSceneDescriptionText") {
      for (const char* key : {"study-desc", "greenhouse-desc", "kitchen-desc"}) text(key);
    } else if (element == "CollectInventoryTxt") {
      keys("collect-.*");
    } else if (element == "TutorialDialogueTextBox") {
      keys("tutorial-.*");
    } else if (element == "hintDialogueText") {
      keys("cantUse[0-9]+|hint-.*|.*\\+.*|demohint|nothingToDoHere");
    } else if (element == "rollOverText") {
      keys("INV-.*|INS-.*");
    } else if (stem == "item") {
      keys("PCK-.*|HDN-.*");
      for (const auto& [key, count] : CountedListNames())
        texts.push_back(m_strings.GetText(key.c_str()) + EngineString::Format("(%d)", count));
    } else if (element == "score") {
      texts.push_back("99999");
    } else if (stem == "invCount") {
      texts.push_back("12");
      texts.push_back("3/4");
    } else if (element == "listSize") {
      texts.push_back("12");
    } else if (element == "WellDoneBonus") {
      with("welldonebonus", "1000");
    } else if (element == "WellDoneTitle") {
      with("welldoneact", "12");
    } else if (element == "WellDoneHint") {
      text("welldoneactnext");
    } else if (element == "HOGGUIGoalText") {
      keys(".*goaldone");
    } else if (element == "GUIMiniGameDifferences") {
      texts.push_back(m_strings.GetText("differences") + " 5 " + m_strings.GetText("of") + " 5");
    }
    return texts;
  }

  // What went wrong in one layout, a line each.
  std::vector<std::string> Check(const std::string& layout, const std::string& language) {
    std::vector<std::string> faults;
    StandIn("vpCHOGGameLevel");
    vpCWindow* window = Open(layout.c_str());
    if (!window) {
      faults.push_back(layout + ": does not load");
      return faults;
    }
    for (int i = 0; i < 3; ++i) Tick();
    struct Element {
      std::string name;
      Rect occupied;
      bool textBox = false;
    };
    std::vector<Element> visible;
    std::vector<Element> pictures;  // panels' pictures
    const Rect screen{-SceneWidth() / 2.0f, -384, SceneWidth() / 2.0f, 384};
    std::function<void(vpCWindow*)> walk = [&](vpCWindow* w) {
      const std::string where = language + " " + layout + " " + w->name.ToStd() + ": ";
      Rect occupied;
      // A slider's label box is its line size and two high, whatever the layout says: one
      // line of the font is its room.
      auto checkText = [&](const std::shared_ptr<vpITextSprite>& sprite,
                           const std::vector<EngineString>& texts, bool oneLine = false) {
        TTextSprite* node = TextNodeOf(sprite);
        if (!node) return;
        const EngineString before = node->GetText();
        Rect box = DeclaredBox(*node);
        if (oneLine && node->GetGraphic().GetFont()) {
          const float half = float(node->GetGraphic().GetFont()->GetLineSkip()) / 2 + 1;
          const float middle = (box.top + box.bottom) / 2;
          box.top = std::min(box.top, middle - half), box.bottom = std::max(box.bottom, middle + half);
        }
        for (const EngineString& text : texts) {
          node->SetText(text);
          const Rect laid = LaidOut(*node);
          if (laid.Empty()) continue;
          if (box.Empty())
            faults.push_back(where + "no box for \"" + text.ToStd() + "\"");
          else if (!laid.Inside(box, 0.5f))
            faults.push_back(where + "\"" + text.ToStd() + "\" " + laid.Show() + " outside its box " +
                             box.Show());
          occupied.Join(laid);
        }
        node->SetText(before);
      };
      if (auto* box = dynamic_cast<vpCTextBox*>(w)) {
        auto* revealing = dynamic_cast<vpCRevealingTextBox*>(w);
        std::vector<EngineString> texts = CodeTexts(layout, w->name.ToStd());
        if (texts.empty()) texts.push_back(revealing ? revealing->fullText : box->GetText());
        checkText(box->textSprite, texts);
      } else if (auto* button = dynamic_cast<vpCButton*>(w)) {
        for (auto& image : button->images) occupied.Join(PictureRect(image.get()));
        if (auto* textButton = dynamic_cast<vpCTextButton*>(w)) {
          checkText(textButton->textSprite,
                    {textButton->textSprite ? textButton->textSprite->GetText() : ""});
          TTextSprite* label = TextNodeOf(textButton->textSprite);
          const Rect plate = PlateRect(button->images[0].get(), button->imageUpName);
          if (label && LaidOut(*label).Overlaps(plate) && !LaidOut(*label).Inside(plate, 0.5f))
            faults.push_back(where + "\"" + label->GetText().ToStd() + "\" " + LaidOut(*label).Show() +
                             " leaves its plate " + plate.Show());
        }
      } else if (auto* check = dynamic_cast<vpCCheckBox*>(w)) {
        occupied.Join(PictureRect(check->imageOff.get()));
        checkText(check->textSprite, {check->textSprite ? check->textSprite->GetText() : ""});
      } else if (auto* slider = dynamic_cast<vpCSlider*>(w)) {
        checkText(slider->textSprite, {slider->textSprite ? slider->textSprite->GetText() : ""}, true);
      } else if (auto* panel = dynamic_cast<vpCPanel*>(w); panel && IsLeafPicture(panel)) {
        const Rect picture = PictureRect(panel->image.get());
        if (!panel->IsHiddenWithParents() && picture.right - picture.left >= 8)
          pictures.push_back({w->name.ToStd(), picture});
      }
      if (!w->IsHiddenWithParents() && !occupied.Empty())
        visible.push_back({w->name.ToStd(), occupied, dynamic_cast<vpCTextBox*>(w) != nullptr});
      // A box's dimming lies over the whole screen, not over a 4:3 middle of it.
      if (w->fadePanel && !w->fadePanel->IsHiddenWithParents()) {
        const Rect dim = PictureRect(w->fadePanel->image.get());
        if (!screen.Inside(dim, 0.5f))
          faults.push_back(where + "its dimming " + dim.Show() + " leaves part of the screen " +
                           screen.Show());
      }
      for (vpCWindow* child : w->children) walk(child);
    };
    walk(window);
    for (const Element& e : visible)
      if (!e.occupied.Inside(screen, 0.5f))
        faults.push_back(language + " " + layout + ": " + e.name + " " + e.occupied.Show() +
                         " leaves the screen " + screen.Show());
    for (const Element& text : visible)
      for (const Element& picture : pictures)
        if (text.textBox && text.occupied.Overlaps(picture.occupied) &&
            !text.occupied.Inside(picture.occupied, 0.5f) && ShownTogether(text.name, picture.name))
          faults.push_back(language + " " + layout + ": " + text.name + " " + text.occupied.Show() +
                           " runs onto the edge of the picture " + picture.name + " " +
                           picture.occupied.Show());
    for (size_t i = 0; i < visible.size(); ++i)
      for (size_t j = i + 1; j < visible.size(); ++j)
        if (visible[i].occupied.Overlaps(visible[j].occupied) &&
            ShownTogether(visible[i].name, visible[j].name))
          faults.push_back(language + " " + layout + ": " + visible[i].name + " " +
                           visible[i].occupied.Show() + " and " + visible[j].name + " " +
                           visible[j].occupied.Show() + " overlap");
    return faults;
  }

  bool m_wide = true;
};

TEST_F(TextFitTest, EveryTextOfEveryLayoutFitsItsBoxAndOverlapsNothing) {
  std::vector<std::string> faults;
  for (bool wide : {true, false}) {
    m_wide = wide;
    for (bool french : {false, true}) {
      UseLanguage(french);
      const std::string language = std::string(french ? "fr" : "en") + (wide ? " wide" : " 4:3");
      for (const std::string& layout : Layouts()) {
        for (const std::string& fault : Check(layout, language)) faults.push_back(fault);
        CloseAllButFade();
      }
    }
  }
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

}  // namespace
