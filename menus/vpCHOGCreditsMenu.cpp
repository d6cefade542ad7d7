/*
 * Binds the credits' Done button and walks the numbered text lines, turning those that start with
 * a bracket into yellow headings.
 */
#include "menus/vpCHOGCreditsMenu.h"

#include "engine/EngineLog.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpCColourPF.h"

void fncCreditsDoneAction::operator()() { CloseMenuWindow("CreditsScreenWindow", false); }

bool vpCHOGCreditsMenu::HeadingText(const EngineString& line, EngineString& shown) {
  if (line.IsEmpty() || line.CharAt(0) != '[') return false;
  shown = line.SubString(1);
  // Only the last closing bracket goes: "[Art [2D]]" becomes "Art [2D]". A line without one still
  // counts as a heading.
  const int close = shown.Find("]", EngineString::kBackwards);
  if (close >= 0) shown.Erase(close, 1);
  return true;
}

void vpCHOGCreditsMenu::BindControls() {
  if (vpCWindow* done = FindMenuWindow("CreditsScreenDoneButton"))
    done->SetAction(&doneAction);
  else
    EngineLog::Write("gui/layouts/menus/creditsScreen.txt: no \"CreditsScreenDoneButton\"");
  // The first missing number ends the loop, so the layout must number its lines without gaps.
  for (int n = 0;; ++n) {
    vpCWindow* line = FindChildByName(EngineString::Format("CreditsText%d", n));
    if (!line) break;
    EngineString heading;
    if (!HeadingText(GetMenuText(line), heading)) continue;
    SetMenuText(line, heading);
    SetTextColour(line, MakeColour(1.0f, 1.0f, 0.0f, 1.0f));
  }
}
