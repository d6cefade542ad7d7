#pragma once
// The program's side of the engine: identity, the five engine callbacks, event dispatch,
// the game object's creation and the ordered shut-down. main() hands the callbacks over.
struct EngineEvent;

// The program's exit code when the player's data could not be saved at shut-down.
constexpr int kExitSaveFailed = 4;

// Stores the engine settings "gamename" and "publisher"; the engine derives the user
// folder from them, so this runs before the engine starts.
void SetEngineIdentity();

bool pfInit();
bool OnEvent(const EngineEvent& event);
void OnUpdate(float elapsedSeconds);
void OnDraw();
void OnShutdown();

// Routes one event, live or replayed, to its handler by type.
void DispatchEngineEvent(const EngineEvent& event);
// Activation and deactivation: a deactivated game drops the hot element and pauses the
// window tree's animations.
void SetActive(bool active);
// The full-screen key: the display switches when full differs from its state, and the
// current player's "fullScr" follows what the display then shows.
void ToggleFullScreen(bool full);
// The start-up mode: full screen when there is no player yet, else the player's "fullScr".
bool StartsFullScreen();
// Makes the game object into vpNGlobals::game unless one exists.
void CreateGame();
// Destroys the game and then the platform services, in order, clearing their globals.
void ShutdownServices();
