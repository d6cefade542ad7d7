#pragma once
// Rules over entity names: the markers at the front of a scene name, the act marker,
// the display text and its readable fallback.
#include "engine/EngineString.h"

class vpIEntity;

// Through the entity's name component; empty without one.
const EngineString& GetEntityName(const vpIEntity* entity);
const EngineString& GetEntityShortName(const vpIEntity* entity);
EngineString GetEntityDisplayName(const vpIEntity* entity);
// Sets the full name and its short name; the display text and scene name stay.
void SetEntityName(vpIEntity* entity, const EngineString& name);
bool EntityNameEquals(const vpIEntity* entity, const EngineString& text);
// The entity's string attribute "folder".
const EngineString& GetEntityFolder(const vpIEntity* entity);

// Reads the markers of a scene name into the entity's attributes and components, then
// names the entity with what is left.
void ApplyEntityNameMarkers(vpIEntity* entity, const EngineString& name);
// Finds the tag followed by digits, removes tag, digits and the one separator after
// them from the name and gives the number; -1 when no such tag is there.
int NumberAfterTag(EngineString& name, const EngineString& tag);
// Whether the scene set-up looks for animation and particle definition files.
bool NameTakesDefinitions(const EngineString& name);
// The readable form of a name for which the string table has no text.
EngineString FallbackDisplayText(const EngineString& key);
