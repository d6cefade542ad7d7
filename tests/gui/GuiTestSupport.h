#pragma once
// A window manager over the demo asset tree, with a stand-in top sprite (the display's),
// a fixed 1024 x 768 scene and a screen fade whose cover the test decides.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "core/vpNGlobals.h"
#include "core/vpTypeId.h"
#include "engine/EngineString.h"
#include "engine/TFile.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpCWindowManager.h"
#include "gui/vpNScreenInfo.h"
#include "menus/fncButtonAction.h"
#include "menus/vpCHOGMenuFactory.h"
#include "menus/vpIHOGMenu.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpIStringTable.h"

inline void PrintTo(const EngineString& s, std::ostream* os) { *os << '"' << s.ToStd() << '"'; }

class GuiStringTable : public vpIStringTable {
public:
    EngineString GetText(const EngineString& label) override
    {
        auto found = texts.find(label.ToStd());
        return found == texts.end() ? EngineString("#####") : EngineString(found->second);
    }
    std::map<std::string, std::string> texts;
};

// Counts its runs; optionally runs something more (closing a menu, say).
struct CountingAction : fncButtonAction {
    int runs = 0;
    std::function<void()> then;
    void operator()() override
    {
        ++runs;
        if (then) then();
    }
};

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFile::SetAssetRoot(PELMORA_ASSET_DIR);
        vpNScreenInfo::Overrides o;
        o.sceneSize = [](int& w, int& h) { w = 1024; h = 768; };
        o.screenSize = [](int& w, int& h) { w = 1024; h = 768; };
        vpNScreenInfo::SetOverrides(o);
        vpCWindowManager::fadeCoverQuery = [this](vpCWindow*) { return fadeCovers; };
        vpNGlobals::stringTable = &strings;
        CreateKeyInputHandler();
        vpNGlobals::menuFactory = new vpCHOGMenuFactory();
        vpNGlobals::windowElementFactory = new vpCWindowElementFactory();
        vpNGlobals::windowElementFactory->RegisterElementTypes();
        CreateWindowManager();
        wm = vpNGlobals::windowManager;
        root = vpNGlobals::rootWindow;
        // The display's top sprite: screen positions leave out the two topmost sprites.
        top = MakeEmptySprite();
        top->Create();
        top->AddChild(root->GetSprite());
    }
    void TearDown() override
    {
        delete vpNGlobals::windowManager;
        vpNGlobals::windowManager = nullptr;
        delete vpNGlobals::menuFactory;
        vpNGlobals::menuFactory = nullptr;
        delete vpNGlobals::keyInputHandler;
        vpNGlobals::keyInputHandler = nullptr;
        vpNGlobals::stringTable = nullptr;
        vpCWindowManager::fadeCoverQuery = nullptr;
        vpNScreenInfo::SetOverrides({});
        top.reset();
    }

    vpCWindow* Load(const std::string& text, bool modal = true, vpCWindow* parent = nullptr)
    {
        return wm->LoadLayoutText(text, "test.txt", modal, parent ? parent : root);
    }
    std::string Dump() const { return wm->DumpWindowTree(); }

    GuiStringTable strings;
    vpCWindowManager* wm = nullptr;
    vpCWindow* root = nullptr;
    std::shared_ptr<vpCEmptySpritePF> top;
    bool fadeCovers = true;
};
