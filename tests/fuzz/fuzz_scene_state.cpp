// Fuzzes the saved scene state: arbitrary text (up to 256 KB, so that a reader slower than
// linear shows as a slow input) restored into a built scene in its scene window, with the
// window system present as in the game (its records placed on the rebuilt entities, the load
// steps run, a few frames and clicks played, the state saved again) must never crash, read out
// of bounds or close a window the game opened, and once restored the scene saves the same text
// at every further restore.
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
#include "gui/vpCHOGMenuFactory.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpCSpritePF.h"
#include "play/vpCEntityManager.h"
#include "play/vpCHOGGameLevel.h"

namespace {

// The records of a small scene with a sub-scene, as its split records name them.
const char* const kRecords[] = {"Background",       "HDN-apple",    "CMN-BNS-coin",        "SUB1-drawer",
                                "ANM-candle-flame", "ACT2-HDN-key", "PRE-rope-coin+chest", "SUB1Background",
                                "HDN-ring",         "SUB0-close",   "-+INV-old_key-2",     "door/open"};

void Restore(vpCEntityManager& manager, bool play) {
  for (const char* record : kRecords) {
    vpCHOGEntity* entity = manager.FindSpritelessEntity(record, "scenes/f/split/");
    vpCSpriteComponent* sprite = nullptr;
    if (!entity || !GetComponent(entity, sprite) || !sprite) continue;
    auto image = MakeSprite();
    image->CreateBlank(8, 8, 0);
    sprite->SetSprite(image);
    sprite->SetPosition(vpPoint(20, 20));
  }
  manager.ResetOriginsToScreenCentre();
  manager.InitView();
  manager.StoreOriginalOrder();
  manager.PostLoadEntities();
  manager.PrepareTutorialsAndHints();
  auto parent = MakeEmptySprite();
  parent->Create();
  manager.AttachLayerSprites(parent);
  manager.HideAllLayers();
  manager.ActivateCurrentLayer();
  for (int frame = 0; play && frame < 3; ++frame) {
    manager.Update(16);
    manager.HandleClick(vpPoint(frame * 7 - 5, 3 - frame));
  }
}

// The text, restored into a scene (and played when asked), saved again.
std::string Cycle(const std::string& input, bool play) {
  vpSettingsMap settings;
  SetSetting(&settings, "ACT1NextLev", "elsewhere");
  vpCEntityManager manager("scenes/f/f.txt", nullptr, &settings, nullptr, 1);
  EngineString text(input);
  manager.Load(text);
  Restore(manager, play);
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
  if (size > 1 << 18) return 0;
  // Restored, played a little and saved; then restored and saved twice more, which must
  // give the same text both times.
  const std::string played = Cycle(std::string(reinterpret_cast<const char*>(data), size), true);
  const std::string once = Cycle(played, false);
  if (Cycle(once, false) != once) std::abort();
  return 0;
}
