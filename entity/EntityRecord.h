#pragma once
// The save record of one entity: for each component in ascending type id, the type id
// on a line of its own followed by the component's lines; then the line "*ENT*".
#include <functional>

#include "engine/EngineString.h"

class vpIEntity;

void SaveEntityRecord(EngineString& text, vpIEntity* entity);
// Reads one record from the front of the text into the entity; the record ends at the
// first whole line "*ENT*" (or at the end of the text). A section whose type id no
// component class has is skipped up to the next section; a section whose type id is not
// above the one before ends the record (the rest is left out, with a message); a section of
// a type the entity holds already is read (so the rest stays in step) and its component
// dropped; a component the object's name does not give it (vpCHOGEntityFactory::NameGives)
// is dropped, with a message.
void LoadEntityComponents(EngineString& text, vpIEntity* entity);
// Calls back with each record of a sequence of records (a scene's entities, an inventory
// list), found in one pass; each record holds its text without the "*ENT*" line, ready
// for LoadEntityComponents. Popping records off the front one by one would copy the rest
// of a long text for every record.
void ForEachEntityRecord(const EngineString& text, const std::function<void(EngineString& record)>& visit);
