#pragma once
// A window manager over the demo asset tree, with a stand-in top sprite (the display's),
// a fixed 1024 x 768 scene and a screen fade whose cover the test decides.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "core/vpTypeId.h"
#include "engine/EngineString.h"
#include "engine/TFile.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "gui/vpIHOGMenu.h"
#include "platform/vpCEmptySpritePF.h"
#include "tests/support/ServiceFixture.h"

// A screen fade that covers the screen or not, as the test says; a test registers it in
// vpNGlobals::screenFade where a fade should be there.
class StandInFade : public vpIScreenFade {
 public:
  explicit StandInFade(const bool& covers) : m_covers(covers) {}
  void FadeOut(bool) override {}
  void FadeIn() override {}
  bool IsRunning() const override { return false; }
  int32_t GetLevel() const override { return m_covers ? kCovered : 0; }
  int32_t GetTarget() const override { return m_covers ? kCovered : 0; }
  void ShowSavingMessage(int) override {}

 private:
  const bool& m_covers;
};

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    StartWindowSystem(&m_strings);
    m_wm = vpNGlobals::windowManager;
    m_root = vpNGlobals::rootWindow;
    // The display's top sprite: screen positions leave out the two topmost sprites.
    m_top = MakeEmptySprite();
    m_top->Create();
    m_top->AddChild(m_root->GetSprite());
  }
  void TearDown() override {
    StopWindowSystem();
    m_top.reset();
  }

  vpCWindow* Load(const std::string& text, bool modal = true, vpCWindow* parent = nullptr) {
    return m_wm->LoadLayoutText(text, "test.txt", modal, parent ? parent : m_root);
  }
  std::string Dump() const { return m_wm->DumpWindowTree(); }

  MapStringTable m_strings;
  vpCWindowManager* m_wm = nullptr;
  vpCWindow* m_root = nullptr;
  std::shared_ptr<vpCEmptySpritePF> m_top;
  bool m_fadeCovers = true;
  StandInFade m_fade{m_fadeCovers};
};
