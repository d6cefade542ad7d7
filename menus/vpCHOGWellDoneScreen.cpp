#include "menus/vpCHOGWellDoneScreen.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindowAnimation.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpIAudioManager.h"
#include "play/vpCHOGGameLevel.h"

namespace {

const vpSettingsMap* AppSettings() {
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  return core ? core->appSettings : nullptr;
}

// A count from the settings: at least one, so a choice among them can always be drawn.
uint32_t CountSetting(const char* key, int fallback) {
  return static_cast<uint32_t>(std::max(1, GetSettingInt(AppSettings(), key, fallback)));
}

}  // namespace

void vpCHOGWellDoneScreen::ShowBonus() {
  vpCHOGGameLevel* level = vpCHOGGameLevel::Find();
  // Only an act of the room is done and the room goes on: the screen says so, so that the
  // player does not take it for the room's end.
  const EngineString act = level ? GetSetting(level->GetSceneSettings(), "levelActDone") : EngineString();
  if (act.ToInt() > 0) {
    SetMenuText(FindChildByName("WellDoneTitle"), MenuTextWithValue("welldoneact", act));
    SetMenuText(FindChildByName("WellDoneHint"), MenuText("welldoneactnext"));
  }
  vpCWindow* line = FindChildByName("WellDoneBonus");
  if (!line) return;
  const EngineString bonus = level ? GetSetting(level->GetSceneSettings(), "levelBonus") : EngineString();
  if (bonus.IsEmpty() || bonus.ToInt() <= 0) {
    ShowMenuWindow(line, false);
    return;
  }
  SetMenuText(line, MenuTextWithValue("welldonebonus", EngineString::Format("%d", bonus.ToInt())));
}

void vpCHOGWellDoneScreen::BindControls() {
  const vpSettingsMap* settings = AppSettings();
  const EngineString imageBase = GetSettingOr(settings, "wellDoneImageBase", "gui/graphics/panels/congrats");
  const uint32_t images = CountSetting("wellDoneNumImages", 3);
  const EngineString soundBase = GetSettingOr(settings, "wellDoneSoundBase", "audio/sfx/congratulations");
  const uint32_t sounds = CountSetting("wellDoneNumSounds", 2);
  // Seconds, kept within what a millisecond count can hold.
  const int seconds = std::clamp(GetSettingInt(settings, "wellDoneTimeoutSecs", 5), 0, 2000000);
  timeout = seconds * 1000;

  const uint32_t sound = RandomNumber(sounds) + 1;
  if (vpNGlobals::audioManager) {
    vpNGlobals::audioManager->StopSounds(false);
    vpNGlobals::audioManager->PlaySound(EngineString::Format("%s%u.ogg", soundBase.c_str(), sound), false,
                                        false, 0);
  }
  ShowBonus();
  const uint32_t image = RandomNumber(images) + 1;
  vpCWindow* message = FindChildByName("WellDoneMessage");
  if (!message) return;
  if (auto* panel = dynamic_cast<vpCPanel*>(message))
    panel->ChangeImage(EngineString::Format("%s%u.png", imageBase.c_str(), image));
  if (vpCWindowAnimation* scale = message->StartScaleAnimation(0.0f)) scale->AnimateTo(1.0f);
  if (vpCWindowAnimation* turn = message->StartRotationAnimation(8.0f)) turn->AnimateTo(0.0f);
  if (vpCWindowAnimation* drop = message->StartVerticalMoveAnimation(-768.0f)) drop->AnimateTo(0.0f);
}

void vpCHOGWellDoneScreen::Update(int ms) {
  vpCWindow::Update(ms);
  if (!vpNGlobals::windowManager) return;
  // The pause menu cannot stay open over the well-done screen.
  if (vpCWindow* pause = vpNGlobals::windowManager->FindWindowByName("PauseMenuWindow"))
    vpNGlobals::windowManager->CloseWindow(pause, false);
  elapsed = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, int64_t(elapsed) + std::max(0, ms)));
  if (elapsed >= timeout) vpNGlobals::windowManager->CloseWindow(this, false);
}

bool vpCHOGWellDoneScreen::OnTap(const vpPoint&, int, int) {
  // Deleted at once when the window manager is not busy: nothing of it is touched after.
  if (vpNGlobals::windowManager) vpNGlobals::windowManager->CloseWindow(this, false);
  return true;
}
