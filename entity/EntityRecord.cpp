#include "entity/EntityRecord.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntityFactory.h"
#include "entity/vpCNameComponent.h"
#include "entity/vpIComponent.h"
#include "entity/vpIEntity.h"

namespace {

// A line that opens a section: the decimal type id of a component class. Every section runs
// up to the next such line, so a component never reads the lines of the next one, and its
// lines are cut apart in one pass over the record.
bool IsSectionLine(const std::string& bytes, size_t at, size_t end) {
  if (end <= at || end - at > 10) return false;
  uint64_t value = 0;
  for (size_t i = at; i < end; ++i) {
    const char c = bytes[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value <= UINT32_MAX && vpNGlobals::componentFactory &&
         vpNGlobals::componentFactory->IsRegistered(static_cast<uint32_t>(value));
}

size_t LineEnd(const std::string& bytes, size_t at) {
  const size_t end = bytes.find('\n', at);
  return end == std::string::npos ? bytes.size() : end;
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

// Reads the sections of one record (without its "*ENT*" line) into the entity.
void ReadSections(const std::string& bytes, vpIEntity* entity) {
  std::vector<uint32_t> added;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t headerEnd = LineEnd(bytes, at);
    const uint32_t typeId = EngineString(bytes.substr(at, headerEnd - at)).ToULong();
    const size_t bodyStart = std::min(headerEnd + 1, bytes.size());
    size_t bodyEnd = bodyStart;
    while (bodyEnd < bytes.size()) {
      const size_t lineEnd = LineEnd(bytes, bodyEnd);
      if (IsSectionLine(bytes, bodyEnd, lineEnd)) break;
      bodyEnd = std::min(lineEnd + 1, bytes.size());
    }
    at = bodyEnd;
    vpIComponent* component =
        vpNGlobals::componentFactory ? vpNGlobals::componentFactory->Create(entity, typeId) : nullptr;
    // A type id no component class has: its lines are skipped.
    if (!component) continue;
    EngineString body(bytes.substr(bodyStart, bodyEnd - bodyStart));
    // A section of a type the entity holds already is read and dropped.
    if (entity->GetComponent(typeId)) {
      component->Load(body);
      delete component;
      continue;
    }
    entity->InsertComponent(typeId, component);
    component->Load(body);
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
  if (entity) ReadSections(record.ToStd(), entity);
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
