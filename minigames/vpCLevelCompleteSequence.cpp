/*
 * Plays the end of a scene as a state machine that Update drives forward. Start and StartSkipped
 * choose the entry state and gather the sparkle components where a wave is to follow. Update then
 * runs through its tests in state order, so several states can pass in one call, and stops where
 * it has to wait for time, a sparkle, a window or a movie. Windows are awaited by name through the
 * window manager, while the owner supplies the scene settings and the mini-game logic. Save and
 * Load carry the state and the skip flag across a saved game.
 */
#include "minigames/vpCLevelCompleteSequence.h"

#include <cmath>

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCMinigameSparkleComponent.h"
#include "entity/vpCRouletteComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCWindowManager.h"
#include "minigames/vpCMiniGameLogic.h"
#include "minigames/vpIRewardWindow.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIPublisher.h"
#include "play/vpCCursorManager.h"
#include "play/vpCEntityManager.h"
#include "play/vpCHOGGameLevel.h"

namespace {

// A layout named by a setting that is set and not "none".
bool Names(const EngineString& value) { return !value.IsEmpty() && value != "none"; }

const vpSettingsMap* AppSettings() {
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  return core ? core->appSettings : nullptr;
}

vpCWindow* LoadModal(const EngineString& layout) {
  if (!vpNGlobals::windowManager) return nullptr;
  return vpNGlobals::windowManager->LoadLayout(vpCResourceFileName(layout).GetPath(), true,
                                               vpNGlobals::rootWindow);
}

vpIRewardWindow* RewardWindowNamed(const char* name) {
  if (!vpNGlobals::windowManager) return nullptr;
  return dynamic_cast<vpIRewardWindow*>(vpNGlobals::windowManager->FindWindowByName(name));
}

}  // namespace

vpCLevelCompleteSequence::vpCLevelCompleteSequence(vpCEntityManager* manager)
    : vpCWindow(false), owner(manager) {
  SetName("vpCLevelCompleteSequence");
}

vpCLevelCompleteSequence::~vpCLevelCompleteSequence() = default;

void vpCLevelCompleteSequence::Start(bool withCongratulations, vpCEntityLayer* sceneLayer) {
  vpCMiniGameLogic* logic = owner ? owner->miniGameLogic.get() : nullptr;
  if (withCongratulations) {
    // Also from a skip's wait, which then goes on at once.
    if (state >= kBegin) return;
    // The skip flag is left alone, so a skip whose wait is cut short here still leaves out
    // congratulations and reward after the pause.
    state = kBegin;
    RebuildSparkleEntries(sceneLayer);
    if (logic) logic->LockRotatePieces();
    if (owner && owner->cursorManager) owner->cursorManager->ResetCursor();
    return;
  }
  // Jumps forward from any earlier state, even out of a wave or an open reward, but never back
  // once the conversation is due.
  if (state >= kStartConversation) return;
  state = kStartConversation;
  if (logic) logic->LockRotatePieces();
  blocksInput = true;
}

void vpCLevelCompleteSequence::StartSkipped(vpCEntityLayer* sceneLayer) {
  if (state != kIdle) return;
  skipped = true;
  wait = kSkipWaitMs;
  state = kSkipWait;
  RebuildSparkleEntries(sceneLayer);
  if (owner && owner->miniGameLogic) owner->miniGameLogic->SolveForSkip();
  blocksInput = true;
  if (vpNGlobals::publisher && owner) vpNGlobals::publisher->OnMiniGameSkipped(owner->sceneName);
}

void vpCLevelCompleteSequence::RebuildSparkleEntries(vpCEntityLayer* sceneLayer) {
  // Emptied before the null test, so no pointers from an earlier layer remain. The entries point
  // at components they do not own, so the layer's entities have to outlive them.
  sparkleEntries.clear();
  if (!sceneLayer) return;
  sceneLayer->ForEachEntity([this](vpCHOGEntity* entity) {
    vpCMinigameSparkleComponent* sparkle = nullptr;
    if (!GetComponent(entity, sparkle) || !sparkle) return;
    if (entity->GetComponent(vpCRouletteComponent::StaticTypeID()) ||
        entity->GetComponent(vpCCollectionListComponent::StaticTypeID()))
      return;
    // PrepareWave fills in the position; an entity without a sprite component keeps 0,0.
    sparkleEntries.push_back(SparkleEntry{sparkle, vpPoint(0, 0)});
  });
}

bool vpCLevelCompleteSequence::AnySparklePlaying() const {
  for (const SparkleEntry& entry : sparkleEntries)
    if (entry.sparkle->state == vpCMinigameSparkleComponent::kSparkling) return true;
  return false;
}

bool vpCLevelCompleteSequence::IsOtherMenuOnTop() const {
  if (!vpNGlobals::windowManager) return false;
  vpCWindow* top = vpNGlobals::windowManager->FindTopModalWindow();
  if (!top || top == this || top == vpNGlobals::rootWindow) return false;
  // The level and main menu windows do not hold the sequence up; another modal window on top
  // delays the wave until it is gone.
  return top->GetName() != "vpCHOGGameLevel" && top->GetName() != "MainMenuWindow";
}

bool vpCLevelCompleteSequence::HasClosed(const char* windowName) {
  vpCWindowManager* manager = vpNGlobals::windowManager;
  // No manager counts as closed, so the sequence cannot hang on it. While attaches are queued
  // nothing counts as closed, because a layout just loaded may still be waiting there and would
  // otherwise be passed over in the same update.
  return !manager || (!manager->FindWindowByName(windowName) && manager->deferredAttaches.empty());
}

void vpCLevelCompleteSequence::PrepareWave() {
  for (SparkleEntry& entry : sparkleEntries) {
    vpCSpriteComponent* picture = nullptr;
    if (GetComponent(entry.sparkle->GetOwner(), picture) && picture)
      entry.position = picture->GetScreenPosition();
    entry.sparkle->StopSparkle();
    // AdvanceWave starts idle sparkles only, so those that already played during the game are made
    // idle again to join the wave.
    entry.sparkle->state = vpCMinigameSparkleComponent::kIdle;
  }
}

bool vpCLevelCompleteSequence::AdvanceWave(uint32_t ms) {
  sweepTime += static_cast<float>(ms);
  if (sweepTime >= kWaveMs) sweepTime = kWaveMs;
  const vpIDisplayController* display = vpNGlobals::displayController;
  const int sceneWidth = display ? static_cast<int>(display->IsWide() ? display->GetWideSceneWidth()
                                                                      : display->GetNormalSceneWidth())
                                 : 1024;
  // The front runs from minus half the width to plus half: at width 1024, 500 ms give 256 - 512 =
  // -256 and 2000 ms give 512. A sparkle starts once both its x and its y are at or behind the
  // front, so one at (100, 300) waits for 300, about 1586 ms in.
  const int sweep =
      static_cast<int>(std::trunc(sweepTime / kWaveMs * static_cast<float>(sceneWidth))) - sceneWidth / 2;
  for (SparkleEntry& entry : sparkleEntries)
    if (entry.sparkle->state == vpCMinigameSparkleComponent::kIdle && entry.position.x <= sweep &&
        entry.position.y <= sweep)
      entry.sparkle->StartSparkle();
  // The exact comparison holds because sweepTime was clamped to this same constant above.
  return sweepTime == kWaveMs;
}

bool vpCLevelCompleteSequence::OpenCongratulations() {
  const EngineString scene = owner ? GetSetting(owner->sceneSettings, "congratsLayoutFile") : EngineString();
  const EngineString application = GetSetting(AppSettings(), "congratsLayoutFile");
  // A scene layout that fails to load does not fall back to the application's.
  if (Names(scene)) return LoadModal(scene) != nullptr;
  if (!application.IsEmpty()) return LoadModal(application) != nullptr;
  return false;
}

EngineString vpCLevelCompleteSequence::GetRewardLayoutFile() const {
  const EngineString scene = owner ? GetSetting(owner->sceneSettings, "rewardLayoutFile") : EngineString();
  return Names(scene) ? scene : GetSetting(AppSettings(), "rewardLayoutFile");
}

void vpCLevelCompleteSequence::OpenReward() {
  const EngineString layout = GetRewardLayoutFile();
  // A layout whose window is no reward window (or none at all) has nothing to wait for.
  auto* reward = layout.IsEmpty() ? nullptr : dynamic_cast<vpIRewardWindow*>(LoadModal(layout));
  if (!reward) {
    state = kStartConversation;
    return;
  }
  reward->StartReward();
  state = kReward;
}

void vpCLevelCompleteSequence::Update(int ms) {
  const uint32_t elapsed = ms > 0 ? static_cast<uint32_t>(ms) : 0u;
  if (state == kSkipWait) {
    // Time is up only when an update is longer than what is left: with updates of 100 ms, the 1500
    // ms reach 0 on the fifteenth and the sixteenth goes on.
    if (elapsed <= wait) {
      wait -= elapsed;
      return;
    }
    wait = 0;
    state = kBegin;
  }
  // With no sparkle entries and no other menu on top, one 16 ms update runs from here through
  // kAwaitSparkles and kAwaitWave into kPause and already takes its time off, leaving 1984 ms.
  if (state == kBegin) state = kAwaitSparkles;
  if (state == kAwaitSparkles && !AnySparklePlaying() && !IsOtherMenuOnTop()) {
    blocksInput = true;
    if (sparkleEntries.empty()) {
      state = kAwaitWave;
    } else {
      PrepareWave();
      sweepTime = 0.0f;
      state = kWave;
    }
  }
  if (state == kWave && AdvanceWave(elapsed)) state = kAwaitWave;
  if (state == kAwaitWave && !AnySparklePlaying()) {
    wait = kPauseMs;
    state = kPause;
  }
  if (state == kPause) {
    if (elapsed <= wait) {
      wait -= elapsed;
      return;
    }
    wait = 0;
    state = skipped ? kStartConversation : kOpenCongratulations;
  }
  if (state == kOpenCongratulations) state = OpenCongratulations() ? kCongratulations : kOpenReward;
  if (state == kCongratulations && HasClosed("CongratsWindow")) state = kOpenReward;
  if (state == kOpenReward) OpenReward();
  if (state == kReward && HasClosed("WellDoneWindow")) state = kStartConversation;
  if (state == kStartConversation) {
    if (owner) owner->StartPostSceneConversation();
    state = kConversation;
  }
  if (state == kConversation && HasClosed("ConversationPanel")) state = kStartMovie;
  if (state == kStartMovie) {
    // Set before the level is asked, so that a refused movie can move the state on to kDone; a
    // missing level is caught by the kMovie test below.
    state = kMovie;
    vpCHOGGameLevel* level = vpCHOGGameLevel::Find();
    if (level && !level->PlayOutroMovie()) state = kDone;
  }
  if (state == kMovie) {
    vpCHOGGameLevel* level = vpCHOGGameLevel::Find();
    if (!level || !level->HasExclusiveMovie()) state = kDone;
  }
  vpCWindow::Update(ms);
}

void vpCLevelCompleteSequence::Save(EngineString& text) {
  // A waiting state resumes in the state that opens what it waits for.
  State saved = state;
  vpIRewardWindow* reward = nullptr;
  switch (state) {
    case kWave:
      saved = kAwaitSparkles;
      break;
    case kCongratulations:
      saved = kOpenCongratulations;
      break;
    case kReward:
      // Only a reward window can hand over its state; without one the reward opens again.
      reward = RewardWindowNamed("WellDoneWindow");
      saved = reward ? kReward : kOpenReward;
      break;
    case kConversation:
      saved = kStartConversation;
      break;
    case kMovie:
      saved = kStartMovie;
      break;
    default:
      break;
  }
  // A wave in a game that was not skipped is written as "3,0,", and an open reward as "10,0,"
  // followed by the reward window's own text.
  text += EngineString::Format("%u,%u,", static_cast<uint32_t>(saved), skipped ? 1u : 0u);
  if (reward) reward->SaveRewardState(text);
}

void vpCLevelCompleteSequence::Load(EngineString& text) {
  // The remaining time is not in the text, so a saved skip wait or pause resumes with 1500 ms.
  wait = kSkipWaitMs;
  // An edited save names no state.
  const uint32_t saved = StrPopToken(text, ",").ToULong();
  state = saved <= kDone ? static_cast<State>(saved) : kIdle;
  skipped = StrPopToken(text, ",").ToULong() == 1;
  if (state != kReward) return;
  // The reward window's line is always there after a saved reward state: taken whatever
  // becomes of it, so the rest of the text is read where it stands.
  const EngineString line = StrPopToken(text, "\n") + "\n";
  // The window is loaded anew here, because kReward itself only waits for a window and does not
  // open one.
  const EngineString layout = GetRewardLayoutFile();
  auto* reward = layout.IsEmpty() ? nullptr : dynamic_cast<vpIRewardWindow*>(LoadModal(layout));
  if (reward)
    reward->RestoreRewardState(line);
  else
    state = kStartConversation;
}
