// Fuzzes the entity record reader over saved text (a scene state or an inventory list
// from the player's file): any text reads into entities without a crash, and what one
// round of saving writes reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzAssetTree.h"
#include "core/vpNGlobals.h"
#include "entity/EntityRecord.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntity.h"

namespace {

EngineString SaveAll(const std::vector<vpCHOGEntity*>& entities) {
  EngineString text;
  for (vpCHOGEntity* entity : entities) SaveEntityRecord(text, entity);
  return text;
}

std::vector<vpCHOGEntity*> LoadAll(const EngineString& text) {
  std::vector<vpCHOGEntity*> entities;
  ForEachEntityRecord(text, [&entities](EngineString& record) {
    auto* entity = new vpCHOGEntity();
    LoadEntityComponents(record, entity);
    entities.push_back(entity);
  });
  return entities;
}

void DeleteAll(std::vector<vpCHOGEntity*>& entities) {
  for (vpCHOGEntity* entity : entities) delete entity;
  entities.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzAssetTree::Get();
  if (!vpNGlobals::componentFactory) {
    vpNGlobals::componentFactory = new vpCHOGComponentFactory();
    vpNGlobals::componentFactory->RegisterComponents();
  }
  const EngineString text(reinterpret_cast<const char*>(data), size);
  std::vector<vpCHOGEntity*> first = LoadAll(text);
  const EngineString saved = SaveAll(first);
  std::vector<vpCHOGEntity*> second = LoadAll(saved);
  if (SaveAll(second) != saved) std::abort();
  DeleteAll(first);
  DeleteAll(second);
  return 0;
}
