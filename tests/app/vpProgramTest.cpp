// Engine event dispatch by type, the replay of recorded events, and the shut-down order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/vpCGame.h"
#include "app/vpProgram.h"
#include "autotest/vpCTestLogicFactory.h"
#include "autotest/vpCTestManager.h"
#include "core/vpCThreadManager.h"
#include "core/vpITestInputManager.h"
#include "core/vpITestLogic.h"
#include "core/vpNGlobals.h"
#include "engine/EngineEvent.h"
#include "engine/TFile.h"
#include "gui/vpCHOGInputManager.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCRawInputManagerPF.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCAdvertManagerNULL.h"
#include "platform/vpCAudioManagerPF.h"
#include "platform/vpCCursorPF.h"
#include "platform/vpCDisplayControllerPF.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCPlatformPF.h"
#include "platform/vpCPublisherNULL.h"
#include "platform/vpIDisplayController.h"
#include "play/vpCCursorManager.h"
#include "tests/app/Noting.h"
#include "tests/support/ServiceFixture.h"

namespace {

// The same list the Noting doubles write to. Doubles that note by hand push here too, so all
// entries share one order.
std::vector<std::string>& gEvents = Noted();

// Keeps the arguments of the full-screen calls instead of switching a mode, and notes its own
// destruction.
class FakeDisplayController : public FixedDisplay {
 public:
  ~FakeDisplayController() override { gEvents.push_back("display controller"); }
  void SetFullScreen(bool full) override { fullScreenCalls.push_back(full); }
  std::vector<bool> fullScreenCalls;
};

// A game object whose shut-down and destruction are noted; it may hold a cursor manager.
class NotingGame : public vpCGame {
 public:
  ~NotingGame() override { gEvents.push_back("game"); }
  void GiveCursorManager() { cursorManager = new vpCCursorManager; }
  // Frees what GiveCursorManager made, for tests that let the game object go without running its
  // shut-down. The pointer is cleared so that nothing can reach the deleted manager through the
  // game.
  void DropCursorManager() {
    delete cursorManager;
    cursorManager = nullptr;
  }
  // Left empty so that a frame run by a test renders nothing.
  void Draw() override {}
};

// A publisher whose shut-down is noted as well.
class NotingPublisher : public Noting<vpCPublisherNULL> {
 public:
  // The label is noted by the base's destructor and the text in Shutdown by the call itself, so
  // the list shows whether the shut-down comes before the destruction.
  NotingPublisher() : Noting("publisher") {}
  void Shutdown() override { gEvents.push_back("publisher shut down"); }
};
// A test that never ends.
class EndlessLogic : public vpITestLogic {
 public:
  void Update(int) override {}
  // Since it never finishes, the test manager still holds it when the services go down, and its
  // destruction can stand for the manager's own.
  bool IsFinished() override { return false; }
};
// A recorder that replays a list of events, one due at a time, and notes its end.
class ScriptedRecorder : public vpITestInputManager {
 public:
  ~ScriptedRecorder() override { gEvents.push_back("recorder"); }
  // Due whenever anything is left in the script, without looking at the play time; the frame loop
  // alone sets the pace of the replay.
  bool IsEventDue() override { return !script.empty(); }
  // The script must not be empty, as front() of an empty vector is undefined. Callers ask
  // IsEventDue first.
  void PopEvent(EngineEvent& event) override {
    event = script.front();
    script.erase(script.begin());
  }
  // Keeps only the type, which is enough to check which events were recorded and in what order.
  void RecordEvent(const EngineEvent& event) override { recorded.push_back(event.type); }
  uint32_t ExchangeSeed(uint32_t seed) override { return seed; }
  std::vector<EngineEvent> script;
  std::vector<int> recorded;
};

// Sets the type and the value; the other fields, such as the position, keep the defaults of
// EngineEvent.
EngineEvent Event(int type, int value = 0) {
  EngineEvent event;
  event.type = type;
  event.value = value;
  return event;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list outlives each test, so entries of the one before are dropped first.
    gEvents.clear();
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  }
  void TearDown() override {
    // Each test starts without a core, as the program does.
    delete vpNGlobals::core;
    // After a core has been destroyed, GetInstance may refuse to make another; this allows it
    // again for the next test.
    vpCHOGCore::AllowNewInstance();
  }
  TempUserFolder m_folder{"program"};
};

TEST_F(ProgramTest, CloseRequestSetsQuitAndTurnsTheCustomCursorOff) {
  NotingGame game;
  game.GiveCursorManager();
  vpNGlobals::game = &game;
  // The static cast is unchecked and relies on the cursor manager having built a vpCCursorPF. The
  // concrete type is needed to ask whether the custom cursor is on.
  auto* cursor = static_cast<vpCCursorPF*>(game.GetCursorManager()->GetCursor());
  cursor->SetCustomCursor(true);
  ASSERT_TRUE(cursor->IsCustom());

  vpCHOGCore* core = vpCHOGCore::GetInstance();
  ASSERT_NE(core, nullptr);
  // Cleared first, so that the flag found set below can only come from the close event.
  core->quit = false;
  DispatchEngineEvent(Event(kEventClose));
  EXPECT_TRUE(core->quit);
  EXPECT_FALSE(cursor->IsCustom());

  game.DropCursorManager();
  vpNGlobals::game = nullptr;
}

TEST_F(ProgramTest, FullScreenToggleGoesToTheDisplayController) {
  auto* display = new FakeDisplayController;
  vpNGlobals::displayController = display;
  // Any value but zero means full screen: 1, 5 and -1 arrive as true and 0 as false.
  for (int value : {1, 0, 5, -1}) DispatchEngineEvent(Event(kEventFullScreen, value));
  EXPECT_EQ(display->fullScreenCalls, (std::vector<bool>{true, false, true, true}));
  delete display;
  vpNGlobals::displayController = nullptr;
}

TEST_F(ProgramTest, DeactivationDropsTheHotElementActivationKeepsIt) {
  CreateWindowManager();
  auto* button = new vpCWindow(false);
  vpCWindow::AttachChild(vpNGlobals::rootWindow, button);
  struct Case {
    int value;
    bool kept;
  };
  // Only the value 1 counts as an activation. The value 2 drops the hot element just as 0 does, so
  // a test for "not zero" in the callback would fail here.
  for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
    // Set anew for each case, because a case that drops the hot element would leave nothing for
    // the next one to lose.
    vpNGlobals::windowManager->hotElement = button;
    DispatchEngineEvent(Event(kEventActivate, c.value));
    EXPECT_EQ(vpNGlobals::windowManager->hotElement == button, c.kept) << c.value;
  }
  delete vpNGlobals::windowManager;
  vpNGlobals::windowManager = nullptr;
  vpNGlobals::rootWindow = nullptr;
}

TEST_F(ProgramTest, InputEventsGoToTheRawInputManager) {
  CreateKeyInputHandler();
  // The raw input manager is given this object's address, so it is declared first and thereby
  // destroyed last.
  vpCHOGInputManager gameInput;
  vpCRawInputManagerPF rawInput(&gameInput);
  vpNGlobals::rawInputManager = &rawInput;
  DispatchEngineEvent(Event(kEventKeyDown, 'A'));
  DispatchEngineEvent(Event(kEventChar, 'a'));
  // Key presses and typed characters go into separate queues, so one event of each kind leaves one
  // entry in each.
  EXPECT_EQ(vpNGlobals::keyInputHandler->QueuedKeyCount(), 1u);
  EXPECT_EQ(vpNGlobals::keyInputHandler->QueuedCharCount(), 1u);
  // Close, activation and full-screen events are the callback's own.
  DispatchEngineEvent(Event(kEventClose));
  DispatchEngineEvent(Event(kEventActivate, 1));
  DispatchEngineEvent(Event(kEventFullScreen, 1));
  // Still the one key from above: none of the three events before this line was passed on as
  // input.
  EXPECT_EQ(vpNGlobals::keyInputHandler->QueuedKeyCount(), 1u);
  vpNGlobals::rawInputManager = nullptr;
  delete vpNGlobals::keyInputHandler;
  vpNGlobals::keyInputHandler = nullptr;
}

// The raw input's pointer reaches the cursor of the game object in the service globals:
// the cursor follows it (the crazy cursor shakes instead) and leaving the screen resets
// the kind and brings the system cursor back.
TEST_F(ProgramTest, PointerEventsMoveTheGameObjectsCursorAndLeavingTheScreenResetsIt) {
  auto* display = new FakeDisplayController;
  vpNGlobals::displayController = display;
  vpCHOGInputManager gameInput;
  vpCRawInputManagerPF rawInput(&gameInput);
  vpNGlobals::rawInputManager = &rawInput;
  NotingGame game;
  game.GiveCursorManager();
  vpNGlobals::game = &game;
  vpCCursorManager* cursors = game.GetCursorManager();
  auto* cursor = static_cast<vpCCursorPF*>(cursors->GetCursor());
  cursor->SetCustomCursor(true);
  // Takes screen pixels counted from the top left corner; the positions checked afterwards are
  // relative to the screen's centre.
  auto moveTo = [](int x, int y) {
    EngineEvent move = Event(kEventMove);
    move.x = x;
    move.y = y;
    DispatchEngineEvent(move);
  };

  moveTo(612, 334);  // 100 right of and 50 above the centre of the 1024 x 768 screen
  EXPECT_EQ(cursors->pointerPosition, vpPoint(100, -50));
  EXPECT_EQ(cursor->GetPosition(), vpPoint(100, -50));
  EXPECT_FALSE(cursor->IsSystemCursorShown());

  cursor->SetKind(vpICursor::kCrazyKind, 0);
  // The position is 712 - 512 = 200 and 434 - 384 = 50 from the centre. The cursor manager still
  // notes it, though the crazy cursor itself does not go there.
  moveTo(712, 434);
  EXPECT_EQ(cursors->pointerPosition, vpPoint(200, 50));
  EXPECT_NE(cursor->GetPosition(), vpPoint(200, 50));  // shaken about its origin instead

  // A kind other than 0 is chosen first, so that the reset to 0 on leaving the screen can be seen.
  cursor->SetKind(3, 0);
  DispatchEngineEvent(Event(kEventLeave));
  EXPECT_EQ(cursor->GetKind(), 0u);
  EXPECT_TRUE(cursor->IsSystemCursorShown());

  // The raw input finds the cursor through this global alone. Had the next move arrived, the
  // centre of the screen would have given (0, 0); the unchanged (200, 50) shows that it did not.
  vpNGlobals::game = nullptr;
  moveTo(512, 384);  // without a game object nothing follows the pointer
  EXPECT_EQ(cursors->pointerPosition, vpPoint(200, 50));

  game.DropCursorManager();
  vpNGlobals::rawInputManager = nullptr;
  delete display;
  vpNGlobals::displayController = nullptr;
}

// The first mode follows the last player's "fullScr" (full screen without a player), and the
// full-screen key writes the player's choice only when the display switched.
TEST_F(ProgramTest, TheFirstModeFollowsThePlayerAndTheFullScreenKeyStoresTheirChoice) {
  vpNGlobals::threadManager = new vpCThreadManager();
  EXPECT_TRUE(StartsFullScreen());  // no profile manager yet
  {
    // A first profile manager, used only to put a player into the user folder. It is destroyed at
    // the end of the block, so the second manager below has to start from what was saved.
    vpCProfileManager setup;
    vpNGlobals::profileManager = &setup;
    EXPECT_TRUE(StartsFullScreen());  // no player yet
    // The global is withdrawn before the player is added, and in any case before this local
    // manager goes out of scope.
    vpNGlobals::profileManager = nullptr;
    ASSERT_TRUE(setup.AddPlayer("Win", true, false));
    // Full screen is the answer without a player, so the windowed choice is the one that proves
    // the setting is read.
    setup.GetUserSettings()->GetDataMap()->SetInt("fullScr", 0);
  }
  vpNGlobals::profileManager = new vpCProfileManager();
  // Belongs to the profile manager and is valid only until that is deleted below.
  vpCUserSettings* settings = vpNGlobals::profileManager->GetUserSettings();
  ASSERT_FALSE(settings->fullScr);
  EXPECT_FALSE(StartsFullScreen());
  {
    vpCDisplayControllerPF controller;
    vpNGlobals::displayController = &controller;
    // The scene size of 1024 x 768 gives the windowed screen width of 1024 checked below.
    controller.SetSceneSizes(1024, 768, 0, 0);
    controller.ChooseInitialMode(StartsFullScreen());
    EXPECT_FALSE(controller.IsFullScreen());
    EXPECT_EQ(controller.GetScreenWidth(), 1024u);

    DispatchEngineEvent(Event(kEventFullScreen, 0));  // already windowed: not even a settings write
    // The request matches the current mode, so nothing switches and the settings stay unmodified.
    EXPECT_FALSE(settings->GetDataMap()->IsDirty());

    // This time the mode does change, so the choice reaches the controller, the settings field and
    // the stored value, and the data map is marked for saving.
    DispatchEngineEvent(Event(kEventFullScreen, 1));
    EXPECT_TRUE(controller.IsFullScreen());
    EXPECT_TRUE(settings->fullScr);
    EXPECT_EQ(settings->GetDataMap()->GetString("fullScr"), "1");
    EXPECT_TRUE(settings->GetDataMap()->IsDirty());
    // The controller is a local of this block, so the global must let go of it before the block
    // ends.
    vpNGlobals::displayController = nullptr;
  }
  delete vpNGlobals::profileManager;
  vpNGlobals::profileManager = nullptr;
  delete vpNGlobals::threadManager;
  vpNGlobals::threadManager = nullptr;
  // Opened after the profile and thread managers are gone and sharing nothing with the deleted
  // settings, this map can only know the choice from the saved file.
  vpCDataMap saved("user00");
  EXPECT_EQ(saved.GetString("fullScr"), "1");
}

// OnEvent records an event and acts on it at once, while OnUpdate takes at most one due event from
// the recorder per frame. Replayed events must not pass through the recording step, or the two
// events recorded here would grow to four.
TEST_F(ProgramTest, EventCallbackRecordsEveryEventAndUpdateReplaysOneDueEventPerFrame) {
  auto recorder = std::make_shared<ScriptedRecorder>();
  recorder->script = {Event(kEventFullScreen, 1), Event(kEventFullScreen, 0)};
  vpNGlobals::inputRecorder = recorder;
  auto* display = new FakeDisplayController;
  vpNGlobals::displayController = display;

  EXPECT_TRUE(OnEvent(Event(kEventFullScreen, 1)));
  // This test installs no raw input manager, so the key has no receiver. It is recorded all the
  // same, and the callback still returns true.
  EXPECT_TRUE(OnEvent(Event(kEventKeyUp, 65)));
  EXPECT_EQ(recorder->recorded, (std::vector<int>{kEventFullScreen, kEventKeyUp}));

  // The list already holds one true from the live event. The first frame replays the scripted 1
  // and adds true, the second replays the 0 and adds false, and the third finds the script empty.
  OnUpdate(0.016f);
  EXPECT_EQ(display->fullScreenCalls, (std::vector<bool>{true, true}));
  OnUpdate(0.016f);
  OnUpdate(0.016f);  // nothing left to replay
  EXPECT_EQ(display->fullScreenCalls, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(recorder->recorded.size(), 2u);  // replayed events are not recorded again

  delete display;
  vpNGlobals::displayController = nullptr;
  vpNGlobals::inputRecorder.reset();
}

TEST_F(ProgramTest, ShutDownDestroysEverythingInOrderAndClearsTheGlobals) {
  // The core of the rest of this program stays alive: this test does not own it.
  vpCHOGCore* keptCore = vpNGlobals::core;
  vpNGlobals::core = nullptr;

  vpNGlobals::platform = new Noting<vpCPlatformPF>("platform");
  vpNGlobals::displayController = new FakeDisplayController;
  // Kept in a local of its concrete type, because the raw input manager's constructor takes it.
  // That dependency is also why the raw input has to be destroyed before the game input.
  auto* gameInput = new Noting<vpCHOGInputManager>("game input");
  vpNGlobals::gameInputManager = gameInput;
  vpNGlobals::rawInputManager = new Noting<vpCRawInputManagerPF>("raw input", gameInput);
  vpNGlobals::publisher = new NotingPublisher;
  vpNGlobals::audioManager = new Noting<vpCAudioManagerPF>("audio");
  vpNGlobals::profileManager = new Noting<vpCProfileManager>("profiles");
  vpNGlobals::threadManager = new Noting<vpCThreadManager>("jobs");
  vpNGlobals::game = new NotingGame;
  vpNGlobals::testManager = std::make_shared<vpCTestManager>();
  // The test manager has no label of its own. The logic it owns carries the label instead, and is
  // destroyed when the manager lets go of it.
  GetTestManager()->testLogic = std::make_shared<Noting<EndlessLogic>>("test manager");
  vpNGlobals::testLogicFactory = std::make_shared<Noting<vpCTestLogicFactory>>("test factory");
  vpNGlobals::inputRecorder = std::make_shared<ScriptedRecorder>();
  vpNGlobals::advertManager = new Noting<vpCAdvertManagerNULL>("advert");

  ShutdownServices();

  // Thirteen doubles give fourteen entries, since the publisher's shut-down is noted apart from
  // its destruction. The game goes first, while the services it may use still exist, and the
  // platform last; a new service has to find its place between them.
  const std::vector<std::string> expected = {"game",
                                             "test factory",
                                             "test manager",
                                             "recorder",
                                             "advert",
                                             "jobs",
                                             "profiles",
                                             "raw input",
                                             "game input",
                                             "audio",
                                             "publisher shut down",
                                             "publisher",
                                             "display controller",
                                             "platform"};
  EXPECT_EQ(gEvents, expected);

  EXPECT_EQ(vpNGlobals::game, nullptr);
  EXPECT_FALSE(vpNGlobals::testManager);
  EXPECT_FALSE(vpNGlobals::testLogicFactory);
  EXPECT_FALSE(vpNGlobals::inputRecorder);
  EXPECT_EQ(vpNGlobals::advertManager, nullptr);
  EXPECT_EQ(vpNGlobals::threadManager, nullptr);
  EXPECT_EQ(vpNGlobals::profileManager, nullptr);
  EXPECT_EQ(vpNGlobals::rawInputManager, nullptr);
  EXPECT_EQ(vpNGlobals::gameInputManager, nullptr);
  EXPECT_EQ(vpNGlobals::audioManager, nullptr);
  EXPECT_EQ(vpNGlobals::publisher, nullptr);
  EXPECT_EQ(vpNGlobals::displayController, nullptr);
  EXPECT_EQ(vpNGlobals::platform, nullptr);

  // Put back so that TearDown finds the core it is to delete.
  vpNGlobals::core = keptCore;
}

// A plain test without the fixture, as it needs no services. It holds only as long as no earlier
// test in the same program changes the two counters.
TEST(ServiceGlobals, ShoppingListCountersStartAtTheirDefaults) {
  // Nothing sets these before the heads-up display and the scene window do.
  EXPECT_EQ(vpNGlobals::shoppingListLength, 12);
  EXPECT_EQ(vpNGlobals::itemCountOverride, 0);
}

// Only three services exist here and the other globals are null. The shut-down must skip those and
// keep the remaining ones in the same relative order as in the full list.
TEST_F(ProgramTest, ShutDownWithoutGameStillDestroysThePlatformServices) {
  vpNGlobals::platform = new Noting<vpCPlatformPF>("platform");
  vpNGlobals::displayController = new FakeDisplayController;
  vpNGlobals::threadManager = new Noting<vpCThreadManager>("jobs");
  ShutdownServices();
  EXPECT_EQ(gEvents, (std::vector<std::string>{"jobs", "display controller", "platform"}));
  EXPECT_EQ(vpNGlobals::platform, nullptr);
}

}  // namespace
