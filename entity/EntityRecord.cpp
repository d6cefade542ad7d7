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

// Where the record that starts at "from" ends: its "*ENT*" line. The marker counts only as
// a whole line, as the writer puts it; a line of a component that merely ends in "*ENT*"
// is the component's. npos when the text holds no marker.
size_t FindRecordEnd(const std::string& text, size_t from) {
  for (size_t at = text.find("*ENT*\n", from); at != std::string::npos; at = text.find("*ENT*\n", at + 1))
    if (at == from || text[at - 1] == '\n') return at;
  return std::string::npos;
}

// A text whose last line end was lost ends in "*ENT*" without its line feed: that is
// still the record's end, not a line of its last component.
void CutUnendedTerminator(EngineString& record) {
  const std::string& bytes = record.ToStd();
  const size_t n = bytes.size();
  if (n >= 5 && bytes.compare(n - 5, 5, "*ENT*") == 0 && (n == 5 || bytes[n - 6] == '\n'))
    record = EngineString(bytes.substr(0, n - 5));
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
  EngineString record;
  const size_t end = FindRecordEnd(text.ToStd(), 0);
  if (end == std::string::npos) {
    record = std::move(text);
    text.Clear();
  } else {
    record = EngineString(text.ToStd().substr(0, end));
    text = EngineString(text.ToStd().substr(end + 6));
  }
  CutUnendedTerminator(record);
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
  const std::string& bytes = text.ToStd();
  size_t from = 0;
  while (from < bytes.size()) {
    const size_t end = FindRecordEnd(bytes, from);
    EngineString record(bytes.substr(from, end == std::string::npos ? std::string::npos : end - from));
    visit(record);
    if (end == std::string::npos) break;
    from = end + 6;
  }
}
