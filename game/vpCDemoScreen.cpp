#include "game/vpCDemoScreen.h"

#include <utility>

#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "game/vpCDemoEffectFlight.h"
#include "game/vpCDemoPanelMenu.h"
#include "game/vpNDemoTextWindows.h"
#include "gui/vpCButton.h"
#include "gui/vpCFadePanel.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGConfirmMenu.h"
#include "menus/vpCHOGInfoBoxMenu.h"
#include "menus/vpNConversations.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCProfileManager.h"
#include "platform/vpCAnimatingSpritePF.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpCFontPF.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpIAudioManager.h"

namespace {

const char* const kMusic = "audio/music/mainmenumusic.ogg";
const char* const kClick = "audio/sfx/click.ogg";
// Where the vase stands and where the two gems shine, from the screen's centre.
const vpPoint kVasePlace(0, -150);
const vpPoint kGemsPlace(360, 200);

void Say(const char* line) { EngineLog::Printf("demo: %s\n", line); }

std::shared_ptr<vpITextSprite> MakeLabel(const char* label, const char* font, int lineSize, int width,
                                         int height, const char* colour, const vpPoint& centre) {
  TextSpriteSetup setup;
  setup.font = GetFont(font, lineSize);
  setup.colour = ParseColour(colour);
  setup.text = MenuText(label);
  setup.width = static_cast<int16_t>(width);
  setup.height = static_cast<int16_t>(height);
  setup.alignment = 1;
  std::shared_ptr<vpITextSprite> text = MakeTextSprite(setup);
  text->SetPosition(centre);
  return text;
}

std::shared_ptr<vpISprite> MakePicture(const char* name, float scale, const vpPoint& centre) {
  std::shared_ptr<vpISprite> picture = MakeSprite();
  picture->LoadImage(name, false);
  picture->SetScale(scale);
  picture->SetPosition(centre);
  return picture;
}

}  // namespace

void fncDemoScreenAction::operator()() {
  if (menu) menu->Run(control);
}

vpCDemoScreen::vpCDemoScreen() {
  for (int i = 0; i < kControlCount; ++i) {
    actions[i].menu = this;
    actions[i].control = i;
  }
}

vpCDemoScreen::~vpCDemoScreen() {
  if (showcase) vpISpriteBase::RemoveChild(sprite.get(), showcase);
  if (missCross) vpISpriteBase::RemoveChild(sprite.get(), missCross);
}

void vpCDemoScreen::BindControls() {
  // The panel is built as a child, and only the outermost menu of a layout is bound by
  // the builder: its controls are bound here, through it.
  panel = dynamic_cast<vpCDemoPanelMenu*>(FindChildByName("DemoPanelWindow"));
  if (panel) {
    panel->BindControls();
    // Its dimming is for a panel over a screen; here it is the screen.
    if (panel->fadePanel) panel->fadePanel->GetSprite()->SetVisible(false);
  } else {
    EngineLog::Write("demo: the main menu layout has no \"DemoPanelWindow\"");
  }
  const std::pair<const char*, int> controls[] = {
      {"DemoVaseButton", kVase},       {"DemoOkButton", kOk},          {"DemoInfoButton", kInfo},
      {"DemoConfirmButton", kConfirm}, {"DemoBackButton", kBack},      {"DemoTalkButton", kTalk},
      {"DemoJournalButton", kJournal}, {"DemoHintButton", kHint},      {"DemoMoviesButton", kMovies},
      {"DemoSceneButton", kScene},     {"DemoKitchenButton", kKitchen}};
  for (const auto& [buttonName, control] : controls)
    if (vpCWindow* button = FindChildByName(buttonName)) button->SetAction(&actions[control]);

  BuildShowcase();
  // The painted background lies under the drawings, which lie under the controls.
  if (vpCWindow* background = FindChildByName("DemoScreenBackground")) background->SetLayer(-2);

  // As the main menu does on entry: the screen is uncovered, effects stop, the menu
  // music plays (on, when it already does).
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeIn();
  if (vpIAudioManager* audio = vpNGlobals::audioManager) {
    audio->StopSounds(true);
    audio->PlayMusic(kMusic);
  }
}

template <typename T>
void vpCDemoScreen::Keep(const std::shared_ptr<T>& drawing) {
  showcase->AddChild(drawing);
  drawings.push_back(drawing);
}

void vpCDemoScreen::BuildShowcase() {
  drawings.clear();
  if (showcase) vpISpriteBase::RemoveChild(sprite.get(), showcase);
  showcase = MakeEmptySprite();
  showcase->Create();
  // Drawn before the window elements, so the boxes opened over the screen dim it.
  showcase->SetLayer(-1);
  sprite->AddChild(showcase);

  Keep(MakeLabel("demotitle", "fonts/Title.ttf", 36, 900, 50, "ffe6a0ff", vpPoint(0, -335)));
  // Just below the upper brass rail of the wall.
  Keep(MakeLabel("demotext", "fonts/Body.ttf", 22, 700, 60, "ffffffff", vpPoint(0, -246)));

  // Between the effects band and the lower brass rail of the wall, captions included.
  const int row = 200;
  std::shared_ptr<vpIAnimatingSprite> spinner = MakeAnimatingSprite("demo/anim/spinner.xml");
  spinner->SetScale(2.0f);
  spinner->SetPosition(vpPoint(-360, row));
  Keep(spinner);
  spinner->SetVisible(true);

  // A picture of the page list's: the list registers its parts by name.
  if (vpNGlobals::textureManager) vpNGlobals::textureManager->LoadTexturePages("demo/pages/texturePage0.txt");
  Keep(MakePicture("star", 2.0f, vpPoint(-120, row)));

  // The vase's white hit mask, tinted sky blue and a little transparent.
  std::shared_ptr<vpISprite> tinted = MakePicture("demo/graphics/vase_hit.png", 0.75f, vpPoint(120, row));
  tinted->SetColour(MakeColour(0.35f, 0.75f, 1.0f, 0.85f));
  Keep(tinted);

  // The red gem adds its light to the blue one where they overlap.
  Keep(MakePicture("gem_blue", 2.0f, vpPoint(342, row)));
  std::shared_ptr<vpISprite> glow = MakePicture("gem_red", 2.0f, vpPoint(378, row));
  glow->SetDrawModeFlag(false);
  Keep(glow);

  const std::pair<const char*, int> captions[] = {
      {"demoanim", -360}, {"demopage", -120}, {"demotint", 120}, {"demoadd", 360}};
  for (const auto& [label, x] : captions)
    Keep(MakeLabel(label, "fonts/Body.ttf", 18, 236, 26, "f4e6c4ff", vpPoint(x, row + 54)));
  Keep(MakeLabel("demohelp", "fonts/Body.ttf", 18, 1000, 26, "d8c8a0ff", vpPoint(0, 350)));

  // Over the window elements, where the tap landed.
  if (missCross) vpISpriteBase::RemoveChild(sprite.get(), missCross);
  missCross = MakeAnimatingSprite("diff/miss.xml");
  missCross->SetScale(1.5f);
  missCross->SetLayer(1);
  sprite->AddChild(missCross);
  missCross->SetVisible(false);
}

bool vpCDemoScreen::OnTap(const vpPoint& p, int kind, int count) {
  if (missCross) {
    missCross->SetPosition(p - GetScreenPosition());
    missCross->SetVisible(true);
    missCross->Restart();
  }
  const std::string line = "click on no control at " + std::to_string(p.x) + "," + std::to_string(p.y);
  Say(line.c_str());
  // As a click into a scene does.
  CloseHintDialogue();
  return vpIHOGMenu::OnTap(p, kind, count);
}

void vpCDemoScreen::Update(int ms) {
  if (flight) flight->Update(ms);
  vpIHOGMenu::Update(ms);
}

void vpCDemoScreen::Run(int control) {
  PlayGuiSound(kClick);
  vpCWindowManager* windows = vpNGlobals::windowManager;
  switch (control) {
    case kVase:
      if (panel) panel->vaseAction();
      if (!flight) flight = std::make_unique<vpCDemoEffectFlight>(sprite);
      flight->Start(kVasePlace, kGemsPlace);
      break;
    case kOk:
      if (panel) panel->okAction();
      break;
    case kInfo:
      if (!windows || windows->FindWindowByName("InfoBoxWindow")) break;
      if (windows->LoadLayout("gui/layouts/menus/infoBox.txt", true, vpNGlobals::rootWindow)) {
        SetInfoBoxTexts(MenuText("demoinfotitle"), MenuText("demoinfomessage"));
        Say("info box opened");
      }
      break;
    case kConfirm:
      if (!windows || windows->FindWindowByName("ConfirmMenuWindow")) break;
      if (windows->LoadLayout("gui/layouts/menus/confirmMenu.txt", true, vpNGlobals::rootWindow)) {
        SetConfirmTexts(MenuText("democonfirmtitle"), MenuText("democonfirmmessage"), &actions[kYes],
                        &actions[kNo]);
        Say("confirm box opened");
      }
      break;
    case kBack:
      Say("demo screen closed");
      // This screen goes: nothing of it is touched afterwards.
      if (windows) windows->CloseWindow(windows->FindWindowByName("DemoScreenWindow"), false);
      break;
    case kTalk:
      vpNDemoTextWindows::OpenDemoConversation();
      Say("conversation opened");
      break;
    case kJournal:
      vpNDemoTextWindows::OpenDemoJournal();
      Say("journal opened");
      break;
    case kHint:
      vpNDemoTextWindows::UseDemoHint(FindChildByName("DemoHintButton"));
      Say("hint shown");
      break;
    case kMovies:
      if (!windows || windows->FindWindowByName("DemoMoviesWindow")) break;
      if (windows->LoadLayout("gui/layouts/demo/demoMovies.txt", true, vpNGlobals::rootWindow))
        Say("movies screen opened");
      break;
    case kScene:
    case kKitchen:
      // Behind the fade: the scene starts once the screen is covered and the menus are gone.
      if (vpCHOGCore* core = vpCHOGCore::GetInstance())
        core->GoToScene(control == kScene ? "study" : "kitchen");
      Say("scene requested");
      if (windows) {
        windows->CloseWindow(windows->FindWindowByName("MainMenuWindow"), true);
        windows->CloseWindow(this, true);
      }
      break;
    case kYes:
    case kNo:
      Say(control == kYes ? "confirm box answered yes" : "confirm box answered no");
      // Closes the box whose button runs this; this menu stays.
      if (windows) windows->CloseWindow(windows->FindWindowByName("ConfirmMenuWindow"), false);
      break;
    default:
      break;
  }
}
