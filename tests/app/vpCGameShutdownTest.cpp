// The game's own shut-down: the order in which its services go, and that no global is
// left pointing at one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/vpCGame.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntityFactory.h"
#include "gui/vpCDelayedTextButton.h"
#include "gui/vpCHOGMenuFactory.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCFontCache.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpIStringTable.h"
#include "play/vpCCursorManager.h"
#include "tests/app/Noting.h"
#include "tests/support/ServiceFixture.h"

namespace {

// An alias of the list behind Noted(), so what the destructors of the Noting doubles append shows
// up here without any wiring.
std::vector<std::string>& gGone = Noted();

// A game whose scene window and cursor manager the test hands in.
class ShutdownGame : public vpCGame {
 public:
  // Fills the game's inherited members directly. Shutdown destroys both objects, so they have to
  // come from the heap and the test must not free them.
  void Give(vpCWindow* scene, vpCCursorManager* cursors) {
    level = scene;
    cursorManager = cursors;
  }
};

TEST(GameShutdown, DestroysTheGamesServicesInOrderAndClearsTheirGlobals) {
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  TempUserFolder folder{"game-shutdown"};
  // The list is a static shared by the whole test program, and entries left by an earlier test
  // would break the exact comparison below.
  gGone.clear();

  vpNGlobals::windowManager = new Noting<vpCWindowManager>("window manager");
  vpNGlobals::windowElementFactory = new Noting<vpCWindowElementFactory>("element factory");
  vpNGlobals::keyInputHandler = new Noting<vpCKeyInputHandler>("key input handler");
  vpNGlobals::componentFactory = new Noting<vpCHOGComponentFactory>("component factory");
  vpNGlobals::entityFactory = new Noting<vpCHOGEntityFactory>("entity factory");
  vpNGlobals::menuFactory = new Noting<vpCHOGMenuFactory>("menu factory");
  vpNGlobals::textureManager = new Noting<vpCTextureManager>("texture cache");
  vpNGlobals::stringTable = new Noting<vpIStringTable>("string table");
  // The font cache is a plain object without a label, so it adds nothing to the list; only its
  // cleared global is checked.
  vpNGlobals::fontCache = new vpCFontCache;
  vpNGlobals::core = new Noting<vpCHOGCore>("core");

  ShutdownGame game;
  // The label goes to Noting and the remaining argument, false, is forwarded to the window's own
  // constructor.
  auto* scene = new Noting<vpCWindow>("level", false);
  vpCWindow::AttachChild(vpNGlobals::rootWindow, scene);
  game.Give(scene, new Noting<vpCCursorManager>("cursor manager"));

  game.Shutdown();

  // Comparing the whole vector catches a service that is skipped or destroyed twice as well as a
  // wrong order. The order is not that of creation: the core is made last of the globals but goes
  // third, and the scene window goes before the window manager although it hangs in the window
  // tree.
  const std::vector<std::string> expected = {
      "level",           "cursor manager",    "core",           "string table", "window manager",
      "element factory", "component factory", "entity factory", "menu factory", "key input handler",
      "texture cache"};
  EXPECT_EQ(gGone, expected);

  EXPECT_EQ(game.GetLevel(), nullptr);
  EXPECT_EQ(game.GetCursorManager(), nullptr);
  EXPECT_EQ(vpNGlobals::core, nullptr);
  EXPECT_EQ(vpNGlobals::stringTable, nullptr);
  EXPECT_EQ(vpNGlobals::fontCache, nullptr);
  EXPECT_EQ(vpNGlobals::windowManager, nullptr);
  EXPECT_EQ(vpNGlobals::rootWindow, nullptr);
  EXPECT_EQ(vpNGlobals::windowElementFactory, nullptr);
  EXPECT_EQ(vpNGlobals::componentFactory, nullptr);
  EXPECT_EQ(vpNGlobals::entityFactory, nullptr);
  EXPECT_EQ(vpNGlobals::menuFactory, nullptr);
  EXPECT_EQ(vpNGlobals::keyInputHandler, nullptr);
  EXPECT_EQ(vpNGlobals::textureManager, nullptr);
  EXPECT_FALSE(vpCWindowManager::layoutLoadHook);
  EXPECT_FALSE(vpCDelayedTextButton::scenePausedQuery);
  EXPECT_EQ(vpNGlobals::screens, nullptr);
  // Whatever runs after the game's shut-down finds no core and makes none.
  EXPECT_EQ(vpCHOGCore::GetInstance(), nullptr);
  // The bar on new cores outlasts this test, so it is lifted here; otherwise later tests in the
  // same program would get null from GetInstance.
  vpCHOGCore::AllowNewInstance();
}

}  // namespace
