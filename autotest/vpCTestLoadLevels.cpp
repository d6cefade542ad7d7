/*
 * Walks through the scenes of the running order, asking for one at a time. The constructor fetches
 * the order; each Update then does at most one step of the current state, once the fade and the
 * wait allow it. The first scene is asked for from the main menu and the others from LoadNext,
 * which first judges the scene before. Failures are counted on the way and decide the exit code if
 * the run ends the program.
 */
#include "autotest/vpCTestLoadLevels.h"

#include "autotest/vpCTestManager.h"
#include "autotest/vpNRunningOrder.h"
#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "core/vpTypeId.h"
#include "engine/EngineLog.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpCHOGCore.h"
#include "play/vpCEntityManager.h"

uint32_t vpCTestLoadLevels::StaticTypeID() {
  static const uint32_t id = TypeIdHash(StaticClassName());
  return id;
}

vpCTestLoadLevels::vpCTestLoadLevels() {
  std::vector<EngineString> missing;
  runningOrder = GetRunningOrder(EngineString(), &missing);
  WriteTestLog(EngineString("\r\nLoaded : ") + "vpCTestLoadLevels" + "\r\n\r\n");
  // Scene folders that the next-level chain never reaches are findings of their own.
  for (const EngineString& line : missing) WriteTestLog(line + "\r\n");
  startTime = GetTestPlayTime();
}

void vpCTestLoadLevels::Update(int elapsedMs) {
  // Returning here leaves the wait untouched, so it is counted down only while no fade runs.
  if (IsScreenFadeRunning()) return;
  if (StillWaiting(wait, elapsedMs)) return;
  switch (state) {
    case kStarting:
      StartFromMainMenu();
      break;
    case kLoading:
      LoadNext();
      break;
    case kFinishing:
      Finish();
      break;
    case kQuitting:
      RequestQuit(failures != 0 ? kExitTestFailed : 0);
      state = kFinished;
      break;
    case kFinished:
      break;
  }
}

void vpCTestLoadLevels::StartFromMainMenu() {
  // The state stays kStarting after the first request, so a position past 0 means that scene was
  // asked for on an earlier update and LoadNext takes over.
  if (position != 0) {
    state = kLoading;
    return;
  }
  if (!IsScreenFadeClear()) return;
  vpCWindow* mainMenu = FindMenuWindow("MainMenuWindow");
  if (!mainMenu) return;
  if (runningOrder.empty()) {
    // Nothing to load: the game is at the main menu already.
    state = kFinishing;
    return;
  }
  const EngineString scene = runningOrder[position];
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene(scene);
  WriteTestLog(EngineString("auto loading : ") + scene + "\r\n");
  requested = scene;
  ++position;
  wait = 2000;
  if (vpNGlobals::windowManager) vpNGlobals::windowManager->CloseWindow(mainMenu, true);
}

void vpCTestLoadLevels::LoadNext() {
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  // A scene the game asked for by itself in the meantime is dropped.
  const EngineString pending = core ? core->TakePendingScene() : EngineString();
  // Dropping a pending scene also ends this step; the check below comes on a later update that
  // finds nothing pending.
  if (!pending.IsEmpty() || !IsScreenFadeClear()) return;
  // Checked before the end test so that the last scene is judged too: with three scenes, position
  // is 3 after the last request, and the next call checks that scene before going back to the
  // menu.
  CheckLastLoaded();
  if (position >= runningOrder.size()) {
    if (core) core->backToMenu = true;
    if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeOut(false);
    state = kFinishing;
    wait = 600;
    return;
  }
  if (vpCWindow* conversation = FindMenuWindow("ConversationPanel")) {
    if (vpNGlobals::windowManager && vpNGlobals::windowManager->busy) {
      conversation->closePending = true;
    } else {
      vpCWindow::RemoveChild(conversation->parent, conversation);
      delete conversation;
    }
  }
  const EngineString scene = runningOrder[position];
  if (core) core->GoToScene(scene);
  WriteTestLog(EngineString("auto loading : ") + scene + "\r\n");
  EngineLog::Print(scene.ToStd());
  requested = scene;
  ++position;
  wait = 600;
}

void vpCTestLoadLevels::CheckLastLoaded() {
  if (requested.IsEmpty()) return;
  const EngineString scene = requested;
  // Cleared before the verdict, so one request adds at most one failure.
  requested.Clear();
  const vpCEntityManager* logic =
      vpNGlobals::testManager ? vpNGlobals::testManager->GetLevelLogic() : nullptr;
  const EngineString file = FindSceneFile(scene, EngineString());
  // The order of the tests matters: the second needs a file name to compare with, and the third
  // may use logic because the second has ruled out null.
  const char* reason = nullptr;
  if (file.IsEmpty())
    reason = "it has no scene file";
  else if (!logic || logic->sceneName != file)
    reason = "no scene window shows it";
  else if (logic->GetLayerCount() == 0)
    reason = "nothing of it was built (no split pictures)";
  if (!reason) return;
  ++failures;
  const EngineString line = EngineString::Format("FAILED: scene %s did not load: %s", scene.c_str(), reason);
  WriteTestLog(line + "\r\n");
  EngineLog::Write(line.ToStd());
}

void vpCTestLoadLevels::Finish() {
  if (!IsScreenFadeClear() || !FindMenuWindow("MainMenuWindow")) return;
  // Milliseconds are cut to whole seconds: 61900 gives 61.
  const uint64_t seconds = (GetTestPlayTime() - startTime) / 1000u;
  WriteTestLog(EngineString::Format("\r\nFinished %s after %d seconds\r\n", "vpCTestLoadLevels",
                                    static_cast<int>(seconds)));
  // When the run ends the program, IsFinished stays false until the wait is over and the quit has
  // been requested; otherwise it is true at once.
  state = quitWhenDone ? kQuitting : kFinished;
  wait = 2000;
}
