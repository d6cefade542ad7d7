/*
 * Loads the scores and writes them into the layout's numbered name and score lines when the
 * window's controls are bound.
 */
#include "menus/vpCHOGHighScoresMenu.h"

#include "core/vpNConstants.h"
#include "engine/EngineLog.h"
#include "menus/vpNHighScores.h"
#include "menus/vpNMenuHelpers.h"

void fncHighScoresCloseAction::operator()() { CloseMenuWindow("HighScoresWindow", false); }

void vpCHOGHighScoresMenu::BindControls() {
  // The loop below reads the shared name and score arrays, so they are loaded before it.
  LoadHighScores();
  vpCWindow* close = FindMenuWindow("HighScoresCloseButton");
  if (close)
    close->SetAction(&closeAction);
  else
    EngineLog::Write("gui/layouts/menus/highScores.txt: no \"HighScoresCloseButton\"");
  for (int i = 0; i < vpNConstants::highScoreCount; ++i) {
    vpCWindow* nameLine = FindMenuWindow(EngineString::Format("HighScoresName%d", i).c_str());
    vpCWindow* scoreLine = FindMenuWindow(EngineString::Format("HighScoresScore%d", i).c_str());
    // A missing line is logged with its index and doesn't end the loop, so the remaining ranks are
    // still filled.
    if (!nameLine || !scoreLine)
      EngineLog::Writef("gui/layouts/menus/highScores.txt: no name or score line %d", i);
    // Players' names, shown as typed.
    SetMenuPlainText(nameLine, vpNConstants::highScoreNames[i]);
    SetMenuText(scoreLine, EngineString::Format("%u", vpNHighScores::highScoreValues[i]));
  }
}
