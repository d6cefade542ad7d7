#pragma once
// A scene picture comes as many split images, one per visible thing, and the file
// "coords.txt" that lists each image with its position. Loading a scene turns every line
// into a scene entity: made and set up on a fresh start, or, when the scene state was
// restored, given to the entity the restore rebuilt without a picture.
#include <cstdint>
#include <vector>

#include "engine/EngineString.h"

class vpCEntityManager;

struct vpSplitRecord {
  EngineString name;  // the image file name as written, extension included
  int32_t x = 0;      // the picture's top-left corner in the scene picture
  int32_t y = 0;
};

struct vpSplitPlacement {
  int32_t layerKey = 0;  // -1 on a restored scene
  EngineString splitFolder;
  vpCEntityManager* manager = nullptr;
};

// The folder of the path plus "split/" (or "split" + the language suffix + "/" when that
// folder has its own "coords.txt").
EngineString ResolveSplitFolder(const EngineString& resourcePath);
// Records of "name,x,y" lines, LF or CRLF; a line that is not one is reported with the file
// name and line number and skipped.
std::vector<vpSplitRecord> ReadSplitCoords(const EngineString& text, const EngineString& fileName);
// Reads the split folder's "coords.txt" and places its records in file order.
void LoadSplitCoords(const EngineString& coordsName, vpCEntityManager* manager, bool restored);
void PlaceSplitRecord(const vpSplitRecord& record, vpSplitPlacement& context);
// The entity name of a record: extension dropped, a last "-m<digit>" copy mark cut, "&"
// standing for "/".
EngineString SplitEntityName(const EngineString& recordName);
// The image file of a record; "CMN-" images are shared under "common/".
EngineString SplitImagePath(const EngineString& recordName, const EngineString& splitFolder);
// Backgrounds, masks, animations and particles take no pixel hit mask.
bool SplitRecordTakesHitMask(const EngineString& recordName);
// The position of the last "-m" when a digit follows it, else -1.
int CopyMarkPosition(const EngineString& name);
