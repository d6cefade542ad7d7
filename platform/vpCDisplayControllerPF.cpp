#include "platform/vpCDisplayControllerPF.h"

#include <algorithm>
#include <cstdio>

#include "core/vpNGlobals.h"
#include "core/vpSettings.h"
#include "engine/TDisplayModeList.h"
#include "engine/TPlatform.h"
#include "engine/TRenderer.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCEmptySpritePF.h"

void CreateDisplayController() { vpNGlobals::displayController = new vpCDisplayControllerPF(); }

vpCDisplayControllerPF::vpCDisplayControllerPF() {
  topSprite = MakeEmptySprite();
  if (topSprite) topSprite->Create();
  LoadSceneSizes();
}

vpCDisplayControllerPF::~vpCDisplayControllerPF() {
  for (vpCScreenMode* mode : modes) delete mode;
  modes.clear();
  rootSprite.reset();
  topSprite.reset();
}

void vpCDisplayControllerPF::LoadSceneSizes() {
  vpSettingsMap* settings = NewStringMap();
  LoadSettingsFile(settings, "appSettings.txt");
  auto size = [settings](const char* key) {
    int value = GetSettingInt(settings, key, 0);
    return value > 0 ? static_cast<unsigned>(value) : 0u;
  };
  SetSceneSizes(size("gameSceneNormW"), size("gameSceneNormH"), size("gameSceneWideW"),
                size("gameSceneWideH"));
  delete settings;
}

void vpCDisplayControllerPF::SetSceneSizes(unsigned normalW, unsigned normalH, unsigned wideW,
                                           unsigned wideH) {
  if (normalW == 0 || normalH == 0) {
    std::fprintf(stderr,
                 "appSettings.txt: gameSceneNormW and gameSceneNormH must both be given and above 0; "
                 "using %ux%u\n",
                 kDefaultSceneWidth, kDefaultSceneHeight);
    normalW = kDefaultSceneWidth;
    normalH = kDefaultSceneHeight;
  }
  normalSceneWidth = normalW;
  normalSceneHeight = normalH;
  wideSceneWidth = wideW;
  wideSceneHeight = wideH;
}

void vpCDisplayControllerPF::EnumerateModes() {
  TDisplayModeList list;
  TPlatform::GetDisplayModes(list);
  AddModes(list);
}

void vpCDisplayControllerPF::AddModes(TDisplayModeList& list) {
  TDisplayMode mode;
  while (list.Next(mode)) {
    if (mode.depth < 24) continue;
    modes.push_back(new vpCScreenMode(mode.width, mode.height, mode.depth));
  }
  std::stable_sort(modes.begin(), modes.end(), [](const vpCScreenMode* a, const vpCScreenMode* b) {
    if (a->height != b->height) return a->height < b->height;
    if (a->width != b->width) return a->width < b->width;
    return a->depth < b->depth;
  });
}

vpSModeChoice vpCDisplayControllerPF::ChooseModesFrom(const std::vector<vpCScreenMode*>& sorted,
                                                      unsigned normalW, unsigned normalH, unsigned wideW,
                                                      unsigned wideH, unsigned desktopW, unsigned desktopH) {
  vpSModeChoice choice;
  if (wideW != 0 && wideH != 0) {
    for (const vpCScreenMode* mode : sorted) {
      if (mode->wide && mode->width >= wideW && mode->height >= wideH) {
        choice.wideAvailable = true;
        break;
      }
    }
  }
  bool useWide = choice.wideAvailable && wideW != 0;
  unsigned minW = useWide ? wideW : normalW;
  unsigned minH = useWide ? wideH : normalH;
  bool found = false;
  for (const vpCScreenMode* mode : sorted) {
    if (mode->wide != useWide) continue;
    choice.fullWidth = mode->width;
    choice.fullHeight = mode->height;
    found = true;
    if (mode->width >= minW && mode->height >= minH) break;
  }
  if (!found) {
    // Lists that hold only the native wide mode are common; a 0x0 screen would be useless.
    if (desktopW != 0 && desktopH != 0) {
      choice.fullWidth = desktopW;
      choice.fullHeight = desktopH;
    } else {
      choice.fullWidth = minW;
      choice.fullHeight = minH;
    }
    std::fprintf(stderr, "display: no %s display mode listed; full screen uses %ux%u\n",
                 useWide ? "wide" : "4:3", choice.fullWidth, choice.fullHeight);
  }
  choice.windowWidth = minW;
  choice.windowHeight = minH;
  if (choice.windowWidth > choice.fullWidth || choice.windowHeight > choice.fullHeight) {
    choice.windowWidth = choice.fullWidth;
    choice.windowHeight = choice.fullHeight;
  }
  return choice;
}

void vpCDisplayControllerPF::ChooseModes() {
  EnumerateModes();
  unsigned desktopW = 0, desktopH = 0;
  TPlatform::GetDesktopSize(desktopW, desktopH);
  vpSModeChoice choice = ChooseModesFrom(modes, normalSceneWidth, normalSceneHeight, wideSceneWidth,
                                         wideSceneHeight, desktopW, desktopH);
  wideModeAvailable = choice.wideAvailable;
  fullScreenWidth = choice.fullWidth;
  fullScreenHeight = choice.fullHeight;
  windowedWidth = choice.windowWidth;
  windowedHeight = choice.windowHeight;
}

void vpCDisplayControllerPF::ChooseInitialMode() {
  if (windowedWidth == 0) ChooseModes();
  bool full = true;
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  if (profiles && profiles->GetGlobalValues() && profiles->GetUserSettings()) {
    vpCDataMap* globals = profiles->GetGlobalValues();
    bool player = !globals->GetString("lastProfile").IsEmpty() && globals->GetInt("lastProfile") != -1;
    if (player && profiles->GetUserSettings()->GetDataMap()) full = profiles->GetUserSettings()->fullScr;
  }
  if (full)
    SetMode(fullScreenWidth, fullScreenHeight, true);
  else
    SetMode(windowedWidth, windowedHeight, false);
}

void vpCDisplayControllerPF::SetMode(unsigned width, unsigned height, bool full) {
  if (full == fullScreen && width == screenWidth && height == screenHeight) return;
  TPlatform::SetDisplayMode(width, height, full);
  screenWidth = width;
  screenHeight = height;
  unsigned actualW = 0, actualH = 0;
  bool actualFull = false;
  TPlatform::GetDisplayMode(actualW, actualH, actualFull);
  fullScreen = actualFull;
  if (TRenderer* renderer = TRenderer::Get()) {
    // The engine draws at the requested size; a viewport of that whole size is the whole
    // screen, also while a window manager is still resizing the window.
    if (static_cast<int>(actualW) == renderer->GetLogicalWidth() &&
        static_cast<int>(actualH) == renderer->GetLogicalHeight())
      renderer->ResetViewport();
    else
      renderer->SetViewport(0, 0, static_cast<int>(actualW), static_cast<int>(actualH));
  }
}

void vpCDisplayControllerPF::ApplyFullScreen(bool full) {
  if (full)
    SetMode(fullScreenWidth, fullScreenHeight, true);
  else
    SetMode(windowedWidth, windowedHeight, false);
  Relayout();
}

void vpCDisplayControllerPF::SetFullScreen(bool full) {
  if (full == fullScreen) return;
  // Switched even when both sizes are equal, so the flag always matches the screen.
  ApplyFullScreen(full);
  if (vpNGlobals::profileManager) {
    vpCUserSettings* settings = vpNGlobals::profileManager->GetUserSettings();
    if (settings) {
      settings->fullScr = fullScreen;
      if (vpCDataMap* map = settings->GetDataMap()) map->SetInt("fullScr", fullScreen ? 1 : 0);
    }
  }
}

bool vpCDisplayControllerPF::CanRunWindowed() { return TPlatform::CanRunWindowed(); }

vpPoint vpCDisplayControllerPF::GetScreenCentre() {
  return vpPoint(static_cast<int32_t>(screenWidth >> 1), static_cast<int32_t>(screenHeight >> 1));
}

void vpCDisplayControllerPF::AttachRootSprite(const std::shared_ptr<vpIEmptySprite>& sprite) {
  rootSprite = sprite;
  if (topSprite && sprite) topSprite->AddChild(sprite);
  wide = wideSceneWidth != 0 && wideSceneHeight != 0 && IsWideAspect(screenWidth, screenHeight);
  Relayout();
}

void vpCDisplayControllerPF::AttachCursorSprite(const std::shared_ptr<vpIAnimatingSprite>& sprite) {
  if (topSprite && sprite) topSprite->AddChild(sprite);
}

void vpCDisplayControllerPF::Relayout() {
  float scaleX = static_cast<float>(screenWidth) / static_cast<float>(GetSceneWidth());
  float scaleY = static_cast<float>(screenHeight) / static_cast<float>(GetSceneHeight());
  if (rootSprite) rootSprite->SetScaleXY(scaleX, scaleY);
  if (topSprite) topSprite->SetPosition(GetScreenCentre());
}

vpPoint vpCDisplayControllerPF::ScreenToGameFor(const vpPoint& pos, unsigned screenW, unsigned screenH,
                                                unsigned sceneW, unsigned sceneH) {
  if (screenW == 0 || screenH == 0 || sceneW == 0 || sceneH == 0) return pos;
  float scaleX = static_cast<float>(screenW) / static_cast<float>(sceneW);
  float scaleY = static_cast<float>(screenH) / static_cast<float>(sceneH);
  return vpPoint(static_cast<int32_t>(static_cast<float>(pos.x) / scaleX),
                 static_cast<int32_t>(static_cast<float>(pos.y) / scaleY));
}

vpPoint vpCDisplayControllerPF::ScreenToGame(const vpPoint& pos) {
  return ScreenToGameFor(pos, screenWidth, screenHeight, GetSceneWidth(), GetSceneHeight());
}
