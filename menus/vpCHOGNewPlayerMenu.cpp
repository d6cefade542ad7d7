/*
 * Collects a name, a play mode and a gender and makes a player from them. Typing reaches
 * enteredName through the change action, or through the platform's own prompt where there is no
 * keyboard, and the OK button shows only while that name is not empty. OK and Enter both lead to
 * CreateProfileFromMenu: a refused name opens the info box, which Update fills in and then watches
 * until it closes, while an accepted one goes on to FinishNewPlayer, which closes the menu.
 */
#include "menus/vpCHOGNewPlayerMenu.h"

#include "core/vpITestManager.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCPanel.h"
#include "gui/vpCRadioButton.h"
#include "gui/vpCTextButton.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGInfoBoxMenu.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIPlatform.h"
#include "platform/vpITextSprite.h"

namespace {

const char* const kMenu = "NewPlayerMenuWindow";

// Null when the menu is not open or the window of that name has another type, so callers must test
// the result.
vpCHOGNewPlayerMenu* OpenMenuWindow() { return dynamic_cast<vpCHOGNewPlayerMenu*>(FindMenuWindow(kMenu)); }

// A missing window, or one that is not a radio button, counts as not selected.
bool IsSelected(vpCWindow* window) {
  auto* radio = dynamic_cast<vpCRadioButton*>(window);
  return radio && radio->IsSelected();
}

}  // namespace

vpCHOGNewPlayerMenu::vpCHOGNewPlayerMenu() {
  enterNameAction.menu = this;
  textChangedAction.menu = this;
  enterKeyAction.menu = this;
}

void vpCHOGNewPlayerMenu::fncOkAction::operator()() {
  if (vpCHOGNewPlayerMenu* menu = OpenMenuWindow()) menu->CreateProfileFromMenu();
}

void vpCHOGNewPlayerMenu::fncCancelAction::operator()() { CloseMenuWindow(kMenu, false); }

void vpCHOGNewPlayerMenu::fncEnterNameAction::operator()() {
  // The platform's name-entry question is whether it has a keyboard.
  if (!vpNGlobals::platform || vpNGlobals::platform->NameEntryQuery()) {
    // Only the first press does this work: the timer never returns to 0, so later presses leave
    // the caret's phase and the text alone.
    if (menu->caretTimer == 0) {
      menu->caretTimer = 1;
      auto* field = dynamic_cast<vpCTextButton*>(menu->FindChildByName("NewPlayerTextField"));
      if (field && field->placeholderShown) field->ApplyShortcutMarkup(menu->enteredName);
    }
    return;
  }
  // No keyboard: the platform asks for the line.
  EngineString answer =
      vpNGlobals::platform->GetDefaultPlayerName(MenuText("pleaseenteraname"), menu->enteredName);
  while (!answer.IsEmpty() && answer.CharAt(0) == ' ') answer.Erase(0, 1);
  if (!answer.IsEmpty()) answer.Erase(answer.Length() - 1, 1);
  menu->enteredName = answer;
  auto* field = dynamic_cast<vpCTextButton*>(menu->FindChildByName("NewPlayerTextField"));
  if (field) {
    // An empty name brings the prompt back instead of leaving a blank field.
    if (answer.IsEmpty())
      SetMenuText(field, MenuText("pleaseenteraname"));
    else
      field->SetPlainText(answer);
  }
  menu->UpdateOkButton();
}

void vpCHOGNewPlayerMenu::fncEnterKeyAction::operator()() {
  // Characters typed in the same frame as Enter have not reached the change action yet.
  auto* field = dynamic_cast<vpCTextButton*>(menu->FindChildByName("NewPlayerTextField"));
  // While the placeholder shows, the field's text is the prompt and not a name, so it must not be
  // copied.
  if (field && !field->placeholderShown) menu->enteredName = field->GetText();
  if (menu->enteredName.IsEmpty()) {
    menu->enterNameAction();
    return;
  }
  menu->UpdateOkButton();
  menu->CreateProfileFromMenu();
}

void vpCHOGNewPlayerMenu::fncTextChangedAction::operator()() {
  // Takes the whole text afresh, so deletions and insertions need no handling of their own.
  if (auto* field = dynamic_cast<vpCTextButton*>(menu->FindChildByName("NewPlayerTextField")))
    menu->enteredName = field->GetText();
  // Typing can begin without a press on the field; the caret starts here in that case.
  if (menu->caretTimer == 0) menu->caretTimer = 1;
  menu->UpdateOkButton();
}

// Both gender radios share this action, so it reads the male radio's state instead of asking which
// one was pressed. Anything but a selected male radio gives the female picture.
void vpCHOGNewPlayerMenu::fncToggleGenderAction::operator()() {
  auto* panel = dynamic_cast<vpCPanel*>(FindMenuWindow("NewPlayerCharacterPanel"));
  if (!panel) return;
  panel->ChangeImage(IsSelected(FindMenuWindow("NewPlayerRadioMale"))
                         ? "gui/graphics/panels/character1M.png"
                         : "gui/graphics/panels/character1F.png");
}

void vpCHOGNewPlayerMenu::BindControls() {
  // Binding starts from an empty name, which agrees with the OK button being hidden below.
  enteredName = EngineString();
  vpCWindow* ok = FindChildByName("NewPlayerOkButton");
  vpCWindow* cancel = FindChildByName("NewPlayerCancelButton");
  auto* field = dynamic_cast<vpCTextButton*>(FindChildByName("NewPlayerTextField"));
  if (!ok || !cancel || !field)
    EngineLog::Write(
        "gui/layouts/menus/newPlayerMenu.txt: needs \"NewPlayerOkButton\", "
        "\"NewPlayerCancelButton\" and the text field \"NewPlayerTextField\"");
  if (ok) {
    ok->SetAction(&okAction);
    ShowMenuWindow(ok, false);
  }
  if (cancel) {
    cancel->SetAction(&cancelAction);
    // Cancel is offered only while the player chooser is open.
    ShowMenuWindow(cancel, FindMenuWindow("ChoosePlayerMenuWindow") != nullptr);
  }
  // A press on a play-mode radio has nothing to do at once; the choice is read when the player is
  // made.
  for (const char* radioName : {"NewPlayerRadioCasual", "NewPlayerRadioChallenge"})
    if (vpCWindow* radio = FindChildByName(radioName)) radio->SetAction(&doNothingAction);
  if (field) {
    field->SetAction(&enterNameAction);
    field->enterAction = &enterKeyAction;
    field->BeginTextEntry(enteredName, MenuText("pleaseenteraname"), kMaxNameLength, &textChangedAction);
  }
  if (vpCWindow* male = FindChildByName("NewPlayerRadioMale")) {
    male->SetAction(&genderAction);
    if (vpCWindow* female = FindChildByName("NewPlayerRadioFemale")) female->SetAction(&genderAction);
  }
}

void vpCHOGNewPlayerMenu::Update(int ms) {
  if (nameInUsePending) {
    SetInfoBoxTexts(EngineString(), MenuText("nameinuse"));
    nameInUsePending = false;
  }
  // The flag is set together with the opening of the box, so a box that can no longer be found
  // means the message was closed.
  if (m_nameInUseShown && !FindMenuWindow("InfoBoxWindow")) {
    m_nameInUseShown = false;
    if (auto* field = dynamic_cast<vpCTextButton*>(FindChildByName("NewPlayerTextField"))) field->SelectAll();
  }
  if (caretTimer != 0) {
    caretTimer += ms;
    // Wraps to 1 and not to 0, because 0 would switch the caret off. At 16 ms a frame the phase
    // runs 1, 17 and so on to 113 with the caret shown, then 129 to 241 with it hidden, and 257
    // becomes 1 again.
    if (caretTimer > 255) caretTimer = 1;
    vpCWindow* caret = FindMenuWindow("NewPlayerCursor");
    auto* field = dynamic_cast<vpCTextButton*>(FindChildByName("NewPlayerTextField"));
    if (caret && caretTimer < 128) {
      SetMenuText(caret, "|");
      ShowMenuWindow(caret, true);
      // Right of the centred text.
      const int textWidth = field && field->textSprite ? field->textSprite->GetTextWidth() : 0;
      const vpPoint at = field ? field->GetPosition() : vpPoint(0, 0);
      // With a text 80 wide in a field at x 300, the caret lands at 40 + 300 + 5 = 345.
      caret->SetPosition(vpPoint(textWidth / 2 + at.x + 5, at.y));
    } else if (caret) {
      ShowMenuWindow(caret, false);
    }
  }
  vpIHOGMenu::Update(ms);
}

void vpCHOGNewPlayerMenu::UpdateOkButton() {
  ShowMenuWindow(FindChildByName("NewPlayerOkButton"), !enteredName.IsEmpty());
}

void vpCHOGNewPlayerMenu::CreateProfileFromMenu() {
  // The OK button hides while the name is empty; its shortcut must not make a nameless player.
  if (enteredName.IsEmpty() || !vpNGlobals::profileManager) return;
  const bool casual = IsSelected(FindChildByName("NewPlayerRadioCasual"));
  const bool male = IsSelected(FindChildByName("NewPlayerRadioMale"));
  // Any refusal by the profile manager is reported to the player as a name in use.
  if (!vpNGlobals::profileManager->AddPlayer(enteredName, casual, male)) {
    OpenMenu("gui/layouts/menus/infoBox.txt", this);
    // The box is only opened here; its text follows on the next Update.
    nameInUsePending = true;
    m_nameInUseShown = true;
    return;
  }
  // The creation job has run (jobs run at once here): the player exists and is open.
  FinishNewPlayer();
}

void vpCHOGNewPlayerMenu::FinishNewPlayer() {
  // This menu closes below: only copies and globals from here on.
  const EngineString typedName = enteredName;
  vpCUserSettings* player = CurrentPlayerSettings();
  if (vpNGlobals::displayController && player) vpNGlobals::displayController->SetFullScreen(player->fullScr);
  // The test manager decides by the typed name whether this player starts a test; if so, the
  // normal start below is left out.
  if (vpNGlobals::testManager && vpNGlobals::testManager->StartTestByPlayerName(typedName)) {
    if (FindMenuWindow("ChoosePlayerMenuWindow"))
      CloseMenuWindow("ChoosePlayerMenuWindow", false);
    else
      CloseMenuWindow(kMenu, false);
    // On this path the main menu stays open, so its controls are bound again now that the current
    // player has changed.
    if (auto* main = dynamic_cast<vpIHOGMenu*>(FindMenuWindow("MainMenuWindow"))) main->BindControls();
    return;
  }
  // Outside a test the main menu closes before the first scene starts.
  CloseMenuWindow("MainMenuWindow", false);
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->StartFirstScene();
}
