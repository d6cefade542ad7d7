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
bool IsSectionStart(const std::string& line, uint32_t previousTypeId) {
  if (line.empty() || line.size() > 10) return false;
  uint64_t value = 0;
  for (char c : line) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > UINT32_MAX || value <= previousTypeId) return false;
  return vpNGlobals::componentFactory &&
         vpNGlobals::componentFactory->IsRegistered(static_cast<uint32_t>(value));
}

// Drops the lines of a section that cannot be read, up to the next section (or the end).
void SkipUnknownSection(EngineString& record, uint32_t typeId) {
  const std::string& bytes = record.ToStd();
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    if (IsSectionStart(bytes.substr(at, end - at), typeId)) break;
    at = end + 1;
  }
  // One cut for the whole section, at a line start.
  record = EngineString(at < bytes.size() ? bytes.substr(at) : std::string());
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
      SkipUnknownSection(record, typeId);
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

void ForEachEntityRecord(const EngineString& text, const std::function<void(EngineString& record)>& visit) {
  for (EngineString& record : StrSplitTokens(text, "*ENT*\n")) visit(record);
}
