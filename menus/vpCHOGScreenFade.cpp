/*
 * Moves a cover level towards a target and derives the window's opacity and the sound volume from
 * it. FadeOut and FadeIn only set the target and flags; Update then does the moving, a step at a
 * time, and ApplyCover draws each new level. The saving message runs on its own timer, ticked
 * first in Update whether or not a fade is in progress.
 */
#include "menus/vpCHOGScreenFade.h"

#include <algorithm>

#include "core/vpCThreadManager.h"
#include "core/vpNGlobals.h"
#include "gui/vpCAnimatedPanel.h"
#include "gui/vpCFadePanel.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIPlatform.h"

namespace {

void ShowWindowSprite(vpCWindow* window, bool visible) {
  if (!window) return;
  if (auto sprite = window->GetSprite()) sprite->SetVisible(visible);
}

void SetFadeAlpha(vpCWindow* window, int percent) {
  if (!window) return;
  if (window->fadePanel) window->fadePanel->SetAlphaPercent(static_cast<unsigned>(percent));
  // The percentage is stored even for a window that has no fade panel.
  window->fadeAlphaPercentage = percent;
}

vpCUserSettings* CurrentSettings() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
}

}  // namespace

vpCHOGScreenFade::vpCHOGScreenFade() { vpNGlobals::screenFade = this; }

vpCHOGScreenFade::~vpCHOGScreenFade() {
  // Another instance may have registered itself since, and its pointer must survive this one's
  // end.
  if (vpNGlobals::screenFade == this) vpNGlobals::screenFade = nullptr;
}

void vpCHOGScreenFade::BindControls() {
  topScreenFade = dynamic_cast<vpCTextBox*>(FindChildByName("TopScreenFade"));
  SetMenuText(topScreenFade, EngineString(""));
  savingMessage = dynamic_cast<vpCTextBox*>(FindChildByName("SavingDataMessage"));
  if (savingMessage) {
    ShowWindowSprite(savingMessage, false);
    SetMenuText(savingMessage,
                vpNGlobals::platform ? vpNGlobals::platform->GetSavingMessageText() : EngineString(""));
  }
  busyMessage = dynamic_cast<vpCTextBox*>(FindChildByName("BusyMessage"));
  ShowWindowSprite(busyMessage, false);
  busyAnimation = dynamic_cast<vpCAnimatedPanel*>(FindChildByName("BusyAnimation"));
  ShowWindowSprite(busyAnimation, false);
}

void vpCHOGScreenFade::FadeOut(bool keep) {
  target = kCovered;
  keepMusic = keep;
  holdCount = 0;
  // If the cover is already complete nothing has to move, so input is not blocked either.
  running = level != kCovered;
  blocksInput = running;
  if (keep) {
    vpCUserSettings* settings = CurrentSettings();
    // A muted player stays muted: the ramp must not bring the effects back.
    effectsStartVolume =
        settings && !settings->muteAll ? static_cast<float>(settings->sfxVol) / 1000.0f : 0.0f;
  }
}

// keepMusic and the effects volume stay as the last FadeOut left them, so the sound returns along
// the path it went.
void vpCHOGScreenFade::FadeIn() {
  target = 0;
  holdCount = 0;
  running = level != 0;
  blocksInput = running;
}

void vpCHOGScreenFade::ShowSavingMessage(int job) {
  // While one message is up a further job is ignored; the first job alone decides when it goes.
  if (!savingMessage || savingShown) return;
  savingJob = job;
  savingShown = true;
  savingElapsed = 0;
  ShowWindowSprite(savingMessage, true);
  savingMessage->blocksInput = true;
  ShowWindowSprite(busyAnimation, true);
}

void vpCHOGScreenFade::UpdateSavingMessage(int ms) {
  if (!savingMessage || !savingShown) return;
  savingElapsed += ms;
  // Two conditions must hold before hiding: the job has finished and the minimum time has been
  // exceeded. Time spent waiting for the job counts towards that minimum.
  if (vpNGlobals::threadManager && !vpNGlobals::threadManager->IsFinished(savingJob)) return;
  int minimum = vpNGlobals::platform ? vpNGlobals::platform->GetMinSavingMessageMs() : 0;
  if (savingElapsed <= minimum) return;
  ShowWindowSprite(savingMessage, false);
  savingMessage->blocksInput = false;
  savingShown = false;
  savingElapsed = 0;
  ShowWindowSprite(busyAnimation, false);
}

void vpCHOGScreenFade::ApplyCover() {
  const float f = static_cast<float>(level / 400.0);
  // The product in double: in float it comes out one percent high at 48 of the 401 levels.
  const int percent = static_cast<int>(static_cast<double>(f) * 100.0);
  SetFadeAlpha(this, percent);
  SetFadeAlpha(topScreenFade, percent);
  if (vpIAudioManager* audio = vpNGlobals::audioManager) {
    // With effects at 0.8, level 200 gives a factor of 0.5 and so a volume of 0.4; the master
    // volume is left alone.
    if (keepMusic)
      audio->SetGroupVolume((1.0f - f) * effectsStartVolume, 0);
    else
      audio->SetMasterVolume(1.0f - f);
  }
}

void vpCHOGScreenFade::Update(int ms) {
  UpdateSavingMessage(ms);
  // The flags drop here, at the earliest one update after the level arrives, so the final cover is
  // applied while still running.
  if (level == target) {
    if (holdCount > 0) {
      --holdCount;
    } else {
      running = false;
      blocksInput = false;
    }
    vpCWindow::Update(ms);
    return;
  }
  // A full fade of 400 takes at least seven updates, since six steps of 66 reach only 396.
  int step = std::min(ms, static_cast<int>(kMaxStep));
  if (level > target) {
    level -= step;
    if (level <= target) {
      level = target;
      vpCUserSettings* settings = CurrentSettings();
      SetMenuCustomCursor(settings && settings->customCursor);
    }
  } else {
    level += step;
    if (level >= target) {
      level = target;
      SetMenuCustomCursor(false);
      if (vpNGlobals::windowManager) {
        // A quit menu still open is closed only once the cover is complete, so its disappearance
        // is not seen.
        if (vpCWindow* quitMenu = vpNGlobals::windowManager->FindWindowByName("QuitGameMenuWindow"))
          vpNGlobals::windowManager->CloseWindow(quitMenu, false);
      }
    }
  }
  ApplyCover();
  // During a fade the children also advance by the limited step, keeping pace with the cover.
  vpCWindow::Update(step);
}
