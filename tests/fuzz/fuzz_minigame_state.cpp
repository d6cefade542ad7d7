// Fuzzes the saved state of the mini-game pieces: arbitrary text read, piece after piece,
// by every mini-game component of a built puzzle scene (a jigsaw with its markers, rotating
// pieces, pairs, flipsaw tiles, dots with their masks and a spot-the-difference pair, named
// as the demo scenes name them), then the scene restored, played (clicks on every piece, a
// jigsaw piece dragged, a skip) and saved, in its scene window with the window system present
// as in the game. Nothing may crash, read out of bounds or close a window the game opened, and
// the saved scene, restored again, saves the same text at every further restore. Inputs run up
// to 256 KB, so that a reader slower than linear shows as a slow input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSceneWindow.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/EngineString.h"
#include "engine/TFile.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHOGEntityFactory.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpIBoomerangComponent.h"
#include "gui/vpCHOGMenuFactory.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpCWindowManager.h"
#include "minigames/vpCMiniGameLogic.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpCSpritePF.h"
#include "play/vpCEntityManager.h"
#include "play/vpCHOGGameLevel.h"

namespace {

const char* const kFolder = "scenes/p/split/";

// The records of the puzzle scene, in list order, each with its place.
struct Record {
  const char* name;
  int x, y;
};
const Record kRecords[] = {
    {"Background", 0, 0},      {"JIG-r1c1-start", -300, 0}, {"JIG-r1c2-start", -260, 0},
    {"JIG-r1c1", -100, -100},  {"JIG-r1c2", -60, -100},     {"ROT-r1c1", 100, -100},
    {"ROT-r1c2", 140, -100},   {"PRS-owl1", -100, 100},     {"PRS-owl2", -60, 100},
    {"FLP-r1c1", 100, 100},    {"FLP-r1c2", 140, 100},      {"MASK X1", 300, 0},
    {"MASK 02", 300, 40},      {"JTD-X1", 300, 0},          {"JTD-02", 300, 40},
    {"DIF-lamp1a", -300, 200}, {"DIF-lamp1b", 300, 200},
};

// The scene's puzzle options, from the input's first byte.
vpSettingsMap Settings(uint8_t options) {
  vpSettingsMap settings;
  SetSetting(&settings, "ACT1NextLev", "elsewhere");
  SetSetting(&settings, "FullReset", options & 1 ? "1" : "0");
  SetSetting(&settings, "JIGOrdered", options & 2 ? "1" : "0");
  SetSetting(&settings, "JIGLayerOrdered", options & 4 ? "1" : "0");
  SetSetting(&settings, "JTDTipReset", options & 8 ? "1" : "0");
  SetSetting(&settings, "linked", options & 16 ? "true" : "false");
  SetSetting(&settings, "rotationStep", "90");
  return settings;
}

void GivePictures(vpCEntityManager& manager) {
  for (const Record& record : kRecords) {
    vpCHOGEntity* entity = manager.FindSpritelessEntity(record.name, kFolder);
    vpCSpriteComponent* sprite = nullptr;
    if (!entity || !GetComponent(entity, sprite) || !sprite) continue;
    auto image = MakeSprite();
    image->CreateBlank(30, 30, 0);
    sprite->SetSprite(image);
    sprite->SetScenePosition(vpPoint(record.x, record.y));
    sprite->SetPosition(vpPoint(record.x, record.y));
  }
}

// The restore steps of a scene, and some play when asked.
void Restore(vpCEntityManager& manager, bool play, uint8_t options) {
  manager.ResetOriginsToScreenCentre();
  manager.InitView();
  manager.StoreOriginalOrder();
  vpNGlobals::randomState = manager.randomWord;
  if (manager.sceneSettings) manager.miniGameLogic->ReadSettings(*manager.sceneSettings);
  manager.PostLoadEntities();
  manager.PrepareTutorialsAndHints();
  auto parent = MakeEmptySprite();
  parent->Create();
  manager.AttachLayerSprites(parent);
  manager.HideAllLayers();
  manager.ActivateCurrentLayer();
  if (!play) return;
  for (const Record& record : kRecords) {
    manager.HandleClick(vpPoint(record.x, record.y));
    manager.Update(16);
  }
  // A jigsaw piece taken and let go near its home, then one carried when the skip comes.
  manager.HandleDragBegin(vpPoint(-100, -100));
  manager.HandleDragMove(vpPoint(-90, -95));
  manager.DropHeldItem(vpPoint(-90, -95), true);
  manager.HandleDragBegin(vpPoint(-60, -100));
  if (options & 32) manager.SkipLevel();
  for (int frame = 0; frame < 4; ++frame) manager.Update(600);
}

// The text read by each mini-game component of a freshly built scene in turn, the scene
// restored, played and saved.
std::string ReadIntoPieces(const std::string& input, uint8_t options) {
  vpSettingsMap settings = Settings(options);
  vpCEntityManager manager("scenes/p/p.txt", nullptr, &settings, nullptr, 1);
  for (const Record& record : kRecords) {
    manager.CreateSceneEntity(record.name, 0, kFolder);
    manager.InitLastSceneEntity(record.name, kFolder);
  }
  GivePictures(manager);
  EngineString text(input);
  for (vpCEntityLayer* layer : manager.GetLayers())
    for (vpCHOGEntity* entity : layer->GetEntities())
      for (const auto& [typeId, component] : entity->GetComponents())
        if (dynamic_cast<vpIBoomerangComponent*>(component)) component->Load(text);
  Restore(manager, true, options);
  EngineString saved;
  manager.Save(saved);
  return saved.ToStd();
}

// A saved scene restored (its records rebuilding the entities) and saved again.
std::string Cycle(const std::string& input, uint8_t options) {
  vpSettingsMap settings = Settings(options);
  vpCEntityManager manager("scenes/p/p.txt", nullptr, &settings, nullptr, 1);
  EngineString text(input);
  manager.Load(text);
  GivePictures(manager);
  Restore(manager, false, options);
  EngineString saved;
  manager.Save(saved);
  return saved.ToStd();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    EngineLog::SetSink([](const std::string&) {});
    TFile::SetAssetRoot("/nonexistent-pelmora-fuzz-assets");
    vpNGlobals::componentFactory = new vpCHOGComponentFactory();
    vpNGlobals::componentFactory->RegisterComponents();
    vpNGlobals::entityFactory = new vpCHOGEntityFactory();
    // The window system the scene runs in, as in the game: what the scene or a component does
    // with windows is in reach of the input.
    CreateKeyInputHandler();
    vpNGlobals::menuFactory = new vpCHOGMenuFactory();
    vpNGlobals::windowElementFactory = new vpCWindowElementFactory();
    vpNGlobals::windowElementFactory->RegisterElementTypes();
    CreateWindowManager();
    return true;
  }();
  (void)ready;
  const FuzzSceneWindow scene;
  if (size == 0 || size > 1 << 18) return 0;
  const uint8_t options = data[0];
  const std::string played =
      ReadIntoPieces(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), options);
  const std::string once = Cycle(played, options);
  if (Cycle(once, options) != once) std::abort();
  return 0;
}
