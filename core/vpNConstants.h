#pragma once
// The game's fixed words (scene-entity markers, attribute and data-file keys, file
// prefixes, key formats) and a few global objects that start empty.
#include "core/vpPoint.h"
#include "engine/EngineString.h"

namespace vpNConstants {
// Scene vocabulary.
extern const EngineString backgroundMarker;           // "Background"
extern const EngineString commonEntityMarker;         // "CMN-"
extern const EngineString actMarker;                  // "ACT"
extern const EngineString preMarker;                  // "PRE-"
extern const EngineString insMarker;                  // "INS-"
extern const EngineString folderAttributeKey;         // "folder"
extern const EngineString pickedAttributeKey;         // "picked"
extern const EngineString hiddenAttributeKey;         // "hidden"
extern const EngineString remainAttributeKey;         // "remain"
extern const EngineString actTriggerWord;             // "actTrig"
extern const EngineString commonTextureAttributeKey;  // "cmnTex"
extern const EngineString entityTerminator;           // "*ENT*\n", ends one entity's saved text

extern const EngineString navHistoryKeyMark;            // "navHistory"
extern const EngineString eventsFileName;               // "events.txt"
extern const EngineString mapSceneName;                 // "map"
extern const EngineString fromMapPrefix;                // "map->"
extern const EngineString randomTuneKey;                // "randomTuneNum"
extern const EngineString highScoreKeyFormat;           // "highScore%d"
extern const EngineString highNameKeyFormat;            // "highName%d"
extern const EngineString highHashKeyFormat;            // "highHash%d"
extern const EngineString userFolderPrefix;             // "user:"
extern const EngineString assetTreePrefix;              // "assets/"
extern const EngineString jigsawStartWord;              // "-start"
extern const EngineString particleFolder;               // "particles/"
extern const EngineString attributeComponentFolderKey;  // "folder", the attribute component's own

// Global objects that start empty.
constexpr int highScoreCount = 10;
extern EngineString highScoreNames[highScoreCount];
extern vpPoint rememberedPoint;  // kept by hidden-object play between calls
}  // namespace vpNConstants
