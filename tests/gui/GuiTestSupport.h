#pragma once
// A window manager over the demo asset tree, with a stand-in top sprite (the display's),
// a fixed 1024 x 768 scene and a screen fade whose cover the test decides.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/vpNGlobals.h"
#include "core/vpTypeId.h"
#include "engine/EngineString.h"
#include "engine/TFile.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpIHOGMenu.h"
#include "platform/vpCEmptySpritePF.h"
#include "tests/support/ServiceFixture.h"

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    vpCWindowManager::fadeCoverQuery = [this](vpCWindow*) { return fadeCovers; };
    StartWindowSystem(&strings);
    wm = vpNGlobals::windowManager;
    root = vpNGlobals::rootWindow;
    // The display's top sprite: screen positions leave out the two topmost sprites.
    top = MakeEmptySprite();
    top->Create();
    top->AddChild(root->GetSprite());
  }
  void TearDown() override {
    StopWindowSystem();
    top.reset();
  }

  vpCWindow* Load(const std::string& text, bool modal = true, vpCWindow* parent = nullptr) {
    return wm->LoadLayoutText(text, "test.txt", modal, parent ? parent : root);
  }
  std::string Dump() const { return wm->DumpWindowTree(); }

  MapStringTable strings;
  vpCWindowManager* wm = nullptr;
  vpCWindow* root = nullptr;
  std::shared_ptr<vpCEmptySpritePF> top;
  bool fadeCovers = true;
};
