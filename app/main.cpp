// Program entry: the engine settings and identity first, then the engine runs the game
// through its five callbacks.
#include "app/vpProgram.h"
#include "engine/EngineHarness.h"
#include "engine/EngineMain.h"
#include "engine/TSettings.h"

int main(int argc, char** argv) {
  EngineHarness::SetVersion("Pelmora " PELMORA_VERSION);
  // Without its application settings the tree is not the game's: refuse it at once.
  EngineHarness::RequireAssetFile("appSettings.txt");
  EngineHarness::AddGameFlag("--autotest", "NAME",
                             "runs the automated test NAME, as \"autoTest\" in debugSettings.txt");
  EngineHarness::AddGameFlag("--input", "VALUE",
                             "\"record\" records the input, a name replays that recording");
  TSettings::Get()->LoadFromXml("::assets/settings.xml");
  SetEngineIdentity();
  return EngineMain(argc, argv, pfInit, OnEvent, OnDraw, OnUpdate, OnShutdown, 0);
}
