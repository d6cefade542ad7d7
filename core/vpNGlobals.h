#pragma once
// Program-wide service pointers. Each is set by the step that creates its service and
// released at shut-down; see core/main.cpp and vpCGame for the order.
#include <cstdint>
#include <memory>

class vpIPlatform;
class vpIDisplayController;
class vpIGameInputManager;
class vpCRawInputManagerPF;
class vpIPublisher;
class vpIAudioManager;
class vpCProfileManager;
class vpCThreadManager;
class vpIGame;
class vpIAdvertManager;
class vpCKeyInputHandler;
class vpCHOGComponentFactory;
class vpCHOGEntityFactory;
class vpCHOGMenuFactory;
class vpCWindowElementFactory;
class vpCParticleOperatorFactory;
class vpCHOGScoreManager;
class vpCTextureManager;
class vpCParticleSpritePool;
class vpIStringTable;
class vpCWindowManager;
class vpCWindow;
class vpCMovieList;
class vpCFontCache;
class vpCHOGCore;
class TFxSpriteAnimTask;
class vpCHintLocater;
class vpCEntityManager;
class vpUpdateTimerPF;
class vpITestInputManager;
class vpITestManager;
class vpCTestLogicFactory;
class vpCMiniGameLogic;
class vpIFnrComponentAction;
class vpIComponentEvents;
class vpIScreenFade;
class vpIScreens;

namespace vpNGlobals {
extern vpIPlatform* platform;
extern vpIDisplayController* displayController;
extern vpIGameInputManager* gameInputManager;
extern vpCRawInputManagerPF* rawInputManager;
extern vpIPublisher* publisher;
extern vpIAudioManager* audioManager;
extern vpCProfileManager* profileManager;
extern vpCThreadManager* threadManager;
extern vpIGame* game;
extern vpIAdvertManager* advertManager;
extern vpCKeyInputHandler* keyInputHandler;
extern uint32_t randomState;
extern vpCHOGComponentFactory* componentFactory;
extern vpCHOGEntityFactory* entityFactory;
extern vpCHOGMenuFactory* menuFactory;
extern vpCWindowElementFactory* windowElementFactory;
extern vpCParticleOperatorFactory* particleOperatorFactory;
extern vpCHOGScoreManager* scoreManager;
extern vpCTextureManager* textureManager;
extern vpCParticleSpritePool* particleSpritePool;
extern vpIStringTable* stringTable;
extern vpCWindowManager* windowManager;
extern vpCWindow* rootWindow;
extern vpCMovieList* movieList;
extern vpCFontCache* fontCache;
extern vpCHOGCore* core;
extern TFxSpriteAnimTask* fxSpriteAnimTask;
extern vpCHintLocater* hintLocater;
extern vpCEntityManager* entityManager;
extern vpUpdateTimerPF* updateTask;
extern std::shared_ptr<vpITestInputManager> inputRecorder;
extern std::shared_ptr<vpITestManager> testManager;
extern std::shared_ptr<vpCTestLogicFactory> testLogicFactory;
// Scene-wide counters of the shopping list (hidden-object play): how many items the lists
// show (12 until the heads-up display counts its slots) and a scene's item-count override
// (0 = none).
extern int shoppingListLength;
extern int itemCountOverride;
// The current scene's mini-game logic and lock-collect action (null without a scene).
extern vpCMiniGameLogic* miniGameLogic;
extern vpIFnrComponentAction* lockCollectAction;
// The current scene's level logic as its components see it (null without a scene).
extern vpIComponentEvents* componentEvents;
// The screen fade, registered by itself while it lives (null without one).
extern vpIScreenFade* screenFade;
// The screens that play, the entities and the profiles open, installed by the game object.
extern vpIScreens* screens;
}  // namespace vpNGlobals
