#include "entity/EntityRecord.h"

#include <cstdint>

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpIComponent.h"
#include "entity/vpIEntity.h"

namespace {

// A line that can open a section: a decimal type id that the factory knows and that is
// above the previous section's, since sections come in ascending type id.
bool IsSectionStart(const EngineString& line, uint32_t previousTypeId) {
  if (line.IsEmpty() || line.Length() > 10) return false;
  for (int i = 0; i < line.Length(); ++i) {
    uint32_t c = line.CharAt(i);
    if (c < '0' || c > '9') return false;
  }
  uint64_t value = 0;
  for (int i = 0; i < line.Length(); ++i) value = value * 10 + (line.CharAt(i) - '0');
  if (value > UINT32_MAX || value <= previousTypeId) return false;
  return vpNGlobals::componentFactory &&
         vpNGlobals::componentFactory->IsRegistered(static_cast<uint32_t>(value));
}

EngineString PeekLine(const EngineString& text) {
  int end = text.Find("\n");
  return end < 0 ? text : text.Left(end);
}

}  // namespace

void SaveEntityRecord(EngineString& text, vpIEntity* entity) {
  if (entity) {
    vpIEntity::FncComponentSave save(text);
    entity->ForEachComponent(save);
  }
  text += "*ENT*\n";
}

void LoadEntityComponents(EngineString& text, vpIEntity* entity) {
  EngineString record = StrPopToken(text, "*ENT*\n");
  if (!entity) return;
  while (!record.IsEmpty() && record != "\n") {
    EngineString line = StrPopToken(record, "\n");
    uint32_t typeId = line.ToULong();
    vpIComponent* component =
        vpNGlobals::componentFactory ? vpNGlobals::componentFactory->Create(entity, typeId) : nullptr;
    if (!component) {
      while (!record.IsEmpty() && !IsSectionStart(PeekLine(record), typeId)) StrPopToken(record, "\n");
      continue;
    }
    if (entity->GetComponent(typeId)) {
      component->Load(record);
      delete component;
      continue;
    }
    entity->InsertComponent(typeId, component);
    component->Load(record);
  }
}
