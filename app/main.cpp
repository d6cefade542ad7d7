// Program entry: the engine settings and identity first, then the engine runs the game
// through its five callbacks.
#include "app/vpProgram.h"
#include "engine/EngineMain.h"
#include "engine/TSettings.h"

int main(int argc, char** argv) {
  TSettings::Get()->LoadFromXml("::assets/settings.xml");
  SetEngineIdentity();
  return EngineMain(argc, argv, pfInit, OnEvent, OnDraw, OnUpdate, OnShutdown, 0);
}
