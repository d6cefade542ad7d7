/*
 * Defines the shared words and the two changeable globals. The header has to be included here,
 * because its extern declarations give these const objects external linkage.
 */
#include "core/vpNConstants.h"

namespace vpNConstants {
const EngineString backgroundMarker("Background");
const EngineString commonEntityMarker("CMN-");
const EngineString actMarker("ACT");
const EngineString preMarker("PRE-");
const EngineString insMarker("INS-");
const EngineString folderAttributeKey("folder");
const EngineString pickedAttributeKey("picked");
const EngineString hiddenAttributeKey("hidden");
const EngineString remainAttributeKey("remain");
const EngineString actTriggerWord("actTrig");
const EngineString commonTextureAttributeKey("cmnTex");
// The line break belongs to the terminator, so a search for this word does not match the mark
// alone.
const EngineString entityTerminator("*ENT*\n");

const EngineString navHistoryKeyMark("navHistory");
const EngineString eventsFileName("events.txt");
const EngineString mapSceneName("map");
const EngineString fromMapPrefix("map->");
const EngineString randomTuneKey("randomTuneNum");
// The number replaces %d: 3 gives "highScore3".
const EngineString highScoreKeyFormat("highScore%d");
const EngineString highNameKeyFormat("highName%d");
const EngineString highHashKeyFormat("highHash%d");
const EngineString userFolderPrefix("user:");
const EngineString assetTreePrefix("assets/");
const EngineString jigsawStartWord("-start");
const EngineString particleFolder("particles/");
// Same text as folderAttributeKey but a separate object, so changing one leaves the other alone.
const EngineString attributeComponentFolderKey("folder");

// Valid indices are 0 to 9.
EngineString highScoreNames[highScoreCount];
vpPoint rememberedPoint;
}  // namespace vpNConstants
