/*
 * Settles the scene sizes, picks one full-screen size and one windowed size that suit them, and
 * keeps the screen mode, the viewport and the sprite scale in step. The constructor loads the
 * scene sizes because the mode choice measures the listed modes against them. ChooseInitialMode
 * then chooses and sets a mode, which has to happen before AttachRootSprite, as that call takes
 * normal or wide layout from the current screen size. Later switches go through ApplyFullScreen,
 * which sets the mode and lays the sprites out again. ScreenToGame divides by the same ratios that
 * Relayout scales with.
 */
#include "platform/vpCDisplayControllerPF.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/TDisplayModeList.h"
#include "engine/TPlatform.h"
#include "engine/TRenderer.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpSettings.h"

void CreateDisplayController() { vpNGlobals::displayController = new vpCDisplayControllerPF(); }

vpCDisplayControllerPF::vpCDisplayControllerPF() {
  m_topSprite = MakeEmptySprite();
  // The top sprite needs its engine node now, because attaching a child to a sprite without one
  // links nothing in the engine tree.
  if (m_topSprite) m_topSprite->Create();
  LoadSceneSizes();
}

vpCDisplayControllerPF::~vpCDisplayControllerPF() {
  m_rootSprite.reset();
  m_topSprite.reset();
}

void vpCDisplayControllerPF::LoadSceneSizes() {
  vpSettingsMap* settings = NewStringMap();
  LoadSettingsFile(settings, "appSettings.txt");
  // Negative values become 0 before the cast, which would otherwise turn -1 into a huge size. A 0
  // means "not given": it brings the fallback for the normal pair and switches the wide scene off
  // for the wide pair.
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
  // One missing side replaces both, so 800x0 becomes 1024x768 and not 800x768, which keeps the
  // proportions of the default scene.
  if (normalW == 0 || normalH == 0) {
    EngineLog::Writef(
        "appSettings.txt: gameSceneNormW and gameSceneNormH must both be given and above 0; "
        "using %ux%u",
        kDefaultSceneWidth, kDefaultSceneHeight);
    normalW = kDefaultSceneWidth;
    normalH = kDefaultSceneHeight;
  }
  m_normalSceneWidth = normalW;
  m_normalSceneHeight = normalH;
  m_wideSceneWidth = wideW;
  m_wideSceneHeight = wideH;
}

std::vector<vpCScreenMode*> vpCDisplayControllerPF::GetModes() const {
  std::vector<vpCScreenMode*> modes;
  // Each mode is held by its own unique_ptr, so these pointers stay valid when m_modes grows or is
  // sorted again.
  for (const auto& mode : m_modes) modes.push_back(mode.get());
  return modes;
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
    m_modes.push_back(std::make_unique<vpCScreenMode>(mode.width, mode.height, mode.depth));
  }
  // Height counts before width, so 1280x720 comes before 1024x768. ChooseModesFrom relies on this
  // rising order to meet the smallest fitting mode first.
  std::stable_sort(m_modes.begin(), m_modes.end(), [](const auto& a, const auto& b) {
    if (a->height != b->height) return a->height < b->height;
    if (a->width != b->width) return a->width < b->width;
    return a->depth < b->depth;
  });
}

vpSModeChoice vpCDisplayControllerPF::ChooseModesFrom(const std::vector<vpCScreenMode*>& sorted,
                                                      unsigned normalW, unsigned normalH, unsigned wideW,
                                                      unsigned wideH, unsigned desktopW, unsigned desktopH) {
  vpSModeChoice choice;
  // The wide scene is used only if both its sizes are given and some wide mode holds it on both
  // axes; otherwise the choice below works with the normal scene.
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
  // Every mode of the wanted kind overwrites the last one until one is big enough, so the largest
  // remains when none fits. For a 1024x768 scene, the modes 800x600, 1024x768 and 1600x1200 give
  // 1024x768, while 640x480 and 800x600 alone give 800x600.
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
    EngineLog::Writef("display: no %s display mode listed; full screen uses %ux%u", useWide ? "wide" : "4:3",
                      choice.fullWidth, choice.fullHeight);
  }
  choice.windowWidth = minW;
  choice.windowHeight = minH;
  // The window takes the scene's size unless that exceeds the full-screen size on either axis;
  // then both sides are replaced together. A 1024x768 scene with a full-screen size of 1366x700
  // gets a 1366x700 window, not 1024x700.
  if (choice.windowWidth > choice.fullWidth || choice.windowHeight > choice.fullHeight) {
    choice.windowWidth = choice.fullWidth;
    choice.windowHeight = choice.fullHeight;
  }
  return choice;
}

void vpCDisplayControllerPF::ChooseModes() {
  // The modes have to be read first, since GetModes below returns what this call stored.
  EnumerateModes();
  unsigned desktopW = 0, desktopH = 0;
  TPlatform::GetDesktopSize(desktopW, desktopH);
  vpSModeChoice choice = ChooseModesFrom(GetModes(), m_normalSceneWidth, m_normalSceneHeight,
                                         m_wideSceneWidth, m_wideSceneHeight, desktopW, desktopH);
  m_wideModeAvailable = choice.wideAvailable;
  m_fullScreenWidth = choice.fullWidth;
  m_fullScreenHeight = choice.fullHeight;
  m_windowedWidth = choice.windowWidth;
  m_windowedHeight = choice.windowHeight;
}

void vpCDisplayControllerPF::ChooseInitialMode(bool full) {
  // A windowed width of 0 means no choice has been made yet; later calls reuse the sizes already
  // chosen.
  if (m_windowedWidth == 0) ChooseModes();
  SetModeFor(full);
}

void vpCDisplayControllerPF::SetModeFor(bool full) {
  if (full)
    SetMode(m_fullScreenWidth, m_fullScreenHeight, true);
  else
    SetMode(m_windowedWidth, m_windowedHeight, false);
}

void vpCDisplayControllerPF::SetMode(unsigned width, unsigned height, bool full) {
  // Skips the switch when nothing would change. The sizes compared are the ones last requested,
  // but the flag is the one the platform reported.
  if (full == m_fullScreen && width == m_screenWidth && height == m_screenHeight) return;
  TPlatform::SetDisplayMode(width, height, full);
  m_screenWidth = width;
  m_screenHeight = height;
  unsigned actualW = 0, actualH = 0;
  bool actualFull = false;
  TPlatform::GetDisplayMode(actualW, actualH, actualFull);
  // Takes the state the platform really reached. If full screen was refused, the flag stays false
  // and the next request for it tries again instead of returning early.
  m_fullScreen = actualFull;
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
  // The mode goes first because Relayout computes its scales from the new screen size.
  SetModeFor(full);
  Relayout();
}

void vpCDisplayControllerPF::SetFullScreen(bool full) {
  if (full == m_fullScreen) return;
  // Switched even when both sizes are equal, so the flag always matches the screen.
  ApplyFullScreen(full);
}

bool vpCDisplayControllerPF::CanRunWindowed() { return TPlatform::CanRunWindowed(); }

vpPoint vpCDisplayControllerPF::GetScreenCentre() {
  // Halves are rounded down: 1366x768 gives (683, 384).
  return vpPoint(static_cast<int32_t>(m_screenWidth >> 1), static_cast<int32_t>(m_screenHeight >> 1));
}

void vpCDisplayControllerPF::AttachRootSprite(const std::shared_ptr<vpIEmptySprite>& sprite) {
  m_rootSprite = sprite;
  if (m_topSprite && sprite) m_topSprite->AddChild(sprite);
  // Has to be settled before Relayout, which divides by the scene size this flag selects. Both
  // wide sizes must be above 0 for the same reason.
  m_wide = m_wideSceneWidth != 0 && m_wideSceneHeight != 0 && IsWideAspect(m_screenWidth, m_screenHeight);
  Relayout();
}

void vpCDisplayControllerPF::AttachCursorSprite(const std::shared_ptr<vpIAnimatingSprite>& sprite) {
  if (m_topSprite && sprite) m_topSprite->AddChild(sprite);
}

void vpCDisplayControllerPF::Relayout() {
  // Each axis is scaled on its own, so the scene fills the screen even when their proportions
  // differ. A 1280x960 screen over a 1024x768 scene gives 1.25 on both axes.
  float scaleX = static_cast<float>(m_screenWidth) / static_cast<float>(GetSceneWidth());
  float scaleY = static_cast<float>(m_screenHeight) / static_cast<float>(GetSceneHeight());
  if (m_rootSprite) m_rootSprite->SetScaleXY(scaleX, scaleY);
  if (m_topSprite) m_topSprite->SetPosition(GetScreenCentre());
}

vpPoint vpCDisplayControllerPF::ScreenToGameFor(const vpPoint& pos, unsigned screenW, unsigned screenH,
                                                unsigned sceneW, unsigned sceneH) {
  // With any size still 0, as before the first mode is set, the position comes back unchanged,
  // since there is no usable scale to divide by.
  if (screenW == 0 || screenH == 0 || sceneW == 0 || sceneH == 0) return pos;
  float scaleX = static_cast<float>(screenW) / static_cast<float>(sceneW);
  float scaleY = static_cast<float>(screenH) / static_cast<float>(sceneH);
  // On a 1280x960 screen with a 1024x768 scene, pixel (640, 479) is divided by 1.25 and becomes
  // (512, 383); the fraction of 383.2 is dropped.
  return vpPoint(static_cast<int32_t>(static_cast<float>(pos.x) / scaleX),
                 static_cast<int32_t>(static_cast<float>(pos.y) / scaleY));
}

vpPoint vpCDisplayControllerPF::ScreenToGame(const vpPoint& pos) {
  return ScreenToGameFor(pos, m_screenWidth, m_screenHeight, GetSceneWidth(), GetSceneHeight());
}
