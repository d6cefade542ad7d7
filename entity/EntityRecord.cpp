#include "entity/EntityRecord.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "engine/EngineLog.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntityFactory.h"
#include "entity/vpCNameComponent.h"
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

// The components a record read may keep: those the object's name gives it (under its name
// now or the one the scene gave it). The others are dropped, as a section of a type no
// component class has is.
void DropWhatTheNameDoesNotGive(vpIEntity* entity, const std::vector<uint32_t>& added) {
  if (!vpNGlobals::entityFactory) return;
  vpCNameComponent* name = nullptr;
  GetComponent(entity, name);
  const EngineString fullName = name ? name->GetFullName() : EngineString();
  const EngineString sceneName = name ? name->GetSceneName() : EngineString();
  for (uint32_t typeId : added) {
    if (vpNGlobals::entityFactory->NameGives(fullName, typeId) ||
        vpNGlobals::entityFactory->NameGives(sceneName, typeId))
      continue;
    const vpIComponent* component = entity->GetComponent(typeId);
    EngineLog::Write("saved object \"" + fullName.ToStd() + "\": its name gives it no " +
                     (component ? component->GetClassName().ToStd() : std::to_string(typeId)) +
                     "; that part of its record is left out");
    entity->RemoveComponent(typeId);
  }
}

// Reads the sections of one record (without its "*ENT*" line) into the entity, each by its
// component, as they were written.
void ReadSections(EngineString& record, vpIEntity* entity) {
  std::vector<uint32_t> added;
  uint32_t previous = 0;
  bool first = true;
  while (!record.IsEmpty() && record != "\n") {
    EngineString line = StrPopToken(record, "\n");
    uint32_t typeId = line.ToULong();
    vpIComponent* component =
        vpNGlobals::componentFactory ? vpNGlobals::componentFactory->Create(entity, typeId) : nullptr;
    if (!component) {
      SkipUnknownSection(record, typeId);
      continue;
    }
    // The writer puts the sections in ascending type id, each once: a section that is not
    // above the one before ends what can be read of the record, so however a damaged record
    // repeats itself, it is read in time in proportion to its length.
    if (!first && typeId <= previous) {
      delete component;
      EngineLog::Writef("saved record: a part out of order (type id %u); the rest of the record is left out",
                        typeId);
      break;
    }
    first = false;
    previous = typeId;
    // A section of a type the entity holds already is read (so the rest stays in step) and
    // its component dropped.
    if (entity->GetComponent(typeId)) {
      component->Load(record);
      delete component;
      continue;
    }
    entity->InsertComponent(typeId, component);
    component->Load(record);
    added.push_back(typeId);
  }
  DropWhatTheNameDoesNotGive(entity, added);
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
  if (entity) ReadSections(record, entity);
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
