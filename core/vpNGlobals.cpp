/*
 * Holds the storage behind the program-wide services and counters. The pointers start as null by
 * constant initialisation, before constructors of globals in other source files run, so early code
 * can test them reliably. The raw pointers delete nothing when the program ends; whoever sets one
 * must also see to its release.
 */
#include "core/vpNGlobals.h"

namespace vpNGlobals {
vpIPlatform* platform = nullptr;
vpIDisplayController* displayController = nullptr;
vpIGameInputManager* gameInputManager = nullptr;
vpCRawInputManagerPF* rawInputManager = nullptr;
vpIPublisher* publisher = nullptr;
vpIAudioManager* audioManager = nullptr;
vpCProfileManager* profileManager = nullptr;
vpCThreadManager* threadManager = nullptr;
vpIGame* game = nullptr;
vpIAdvertManager* advertManager = nullptr;
vpCKeyInputHandler* keyInputHandler = nullptr;
// Zero is a usable start: the first RandomWord step multiplies it and adds the increment, giving
// state 2531011.
uint32_t randomState = 0;
vpCHOGComponentFactory* componentFactory = nullptr;
vpCHOGEntityFactory* entityFactory = nullptr;
vpCHOGMenuFactory* menuFactory = nullptr;
vpCWindowElementFactory* windowElementFactory = nullptr;
vpCParticleOperatorFactory* particleOperatorFactory = nullptr;
vpCHOGScoreManager* scoreManager = nullptr;
vpCTextureManager* textureManager = nullptr;
vpCParticleSpritePool* particleSpritePool = nullptr;
vpIStringTable* stringTable = nullptr;
vpCWindowManager* windowManager = nullptr;
vpCWindow* rootWindow = nullptr;
vpCMovieList* movieList = nullptr;
vpCFontCache* fontCache = nullptr;
vpCHOGCore* core = nullptr;
TFxSpriteAnimTask* fxSpriteAnimTask = nullptr;
vpCHintLocater* hintLocater = nullptr;
vpCEntityManager* entityManager = nullptr;
vpUpdateTimerPF* updateTask = nullptr;
// These three share ownership: a copy held elsewhere keeps the object alive after the global is
// reset.
std::shared_ptr<vpITestInputManager> inputRecorder;
std::shared_ptr<vpITestManager> testManager;
std::shared_ptr<vpCTestLogicFactory> testLogicFactory;
int shoppingListLength = 12;
int itemCountOverride = 0;
vpCMiniGameLogic* miniGameLogic = nullptr;
vpIFnrComponentAction* lockCollectAction = nullptr;
vpIComponentEvents* componentEvents = nullptr;
vpIScreenFade* screenFade = nullptr;
vpIScreens* screens = nullptr;
}  // namespace vpNGlobals
