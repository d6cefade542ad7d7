// Fuzzes the layout reader and builder: any bytes must read and build (or be refused)
// without touching freed memory, and the built tree must hang together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "game/vpCDemoPanelMenu.h"
#include "gui/vpCHOGMenuFactory.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCFontPF.h"

namespace {

void CheckTree(const vpCWindow* w, int depth) {
  if (depth > 10000) std::abort();
  for (size_t i = 0; i < w->children.size(); ++i) {
    const vpCWindow* child = w->children[i];
    if (child->parent != w) std::abort();
    if (i > 0 && w->children[i - 1]->layer > child->layer) std::abort();
    CheckTree(child, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    EngineLog::SetSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;

  CreateKeyInputHandler();
  vpNGlobals::menuFactory = new vpCHOGMenuFactory();
  vpNGlobals::menuFactory->RegisterMenu<vpCDemoPanelMenu>();
  vpNGlobals::windowElementFactory = new vpCWindowElementFactory();
  vpNGlobals::windowElementFactory->RegisterElementTypes();
  CreateWindowManager();
  vpCWindowManager* wm = vpNGlobals::windowManager;

  const std::string text(reinterpret_cast<const char*>(data), size);
  vpCWindow* built = wm->LoadLayoutText(text, "fuzz.txt", true, vpNGlobals::rootWindow);
  if (built && built->parent != vpNGlobals::rootWindow) std::abort();
  CheckTree(vpNGlobals::rootWindow, 0);
  if (!wm->FindTopModalWindow()) std::abort();

  // Input and a tick over whatever was built.
  vpNGlobals::rootWindow->DispatchPointerDown(vpPoint(0, 0));
  vpNGlobals::rootWindow->DispatchTap(vpPoint(0, 0), 1, 1);
  vpNGlobals::keyInputHandler->QueueChar('a');
  vpNGlobals::keyInputHandler->QueueKey('A');
  vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  wm->Update(16);
  if (!wm->deferredAttaches.empty()) std::abort();
  (void)wm->DumpWindowTree();

  delete wm;  // deletes the element factory and the whole tree
  delete vpNGlobals::menuFactory;
  vpNGlobals::menuFactory = nullptr;
  delete vpNGlobals::keyInputHandler;
  vpNGlobals::keyInputHandler = nullptr;
  ClearFontCache();
  return 0;
}
