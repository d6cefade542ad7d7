/*
 * Builds a scene's pictures from a coords.txt file in a split folder. LoadSplitCoords picks the
 * folder, parses the text into records and places them in file order, passing one shared context
 * along. Each record name yields both an entity name and an image path, by different rules. A new
 * scene creates its entities, while a restored one looks up entities that still need a sprite.
 */
#include "play/SplitImages.h"

#include <string>

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "engine/EngineLog.h"
#include "engine/TFileStatusScope.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIFile.h"
#include "platform/vpISprite.h"
#include "platform/vpIStringTable.h"
#include "play/vpCEntityManager.h"

namespace {

bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

EngineString ResolveSplitFolder(const EngineString& resourcePath) {
  const int slash = resourcePath.Find("/", EngineString::kBackwards);
  // Keeps the slash: "scenes/a/b" gives "scenes/a/", and a name without a slash gives an empty
  // folder.
  const EngineString folder = slash < 0 ? EngineString() : resourcePath.Left(slash + 1);
  EngineString suffix;
  if (vpNGlobals::stringTable && vpNGlobals::stringTable->GetLocaleSuffix(suffix) && !suffix.IsEmpty()) {
    const EngineString localised = folder + "split" + suffix + "/";
    // The localised folder counts only if it has its own coords.txt; otherwise the plain split
    // folder is used whole, with no mixing of the two.
    if (FileExists(localised + "coords.txt", false)) return localised;
  }
  return folder + "split/";
}

std::vector<vpSplitRecord> ReadSplitCoords(const EngineString& text, const EngineString& fileName) {
  std::vector<vpSplitRecord> records;
  const std::string& bytes = text.ToStd();
  size_t start = 0;
  int lineNumber = 0;
  while (start < bytes.size()) {
    ++lineNumber;
    size_t end = bytes.find('\n', start);
    const bool lastLine = end == std::string::npos;
    if (lastLine) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines are skipped after being counted, so the line numbers in the log match the file.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const size_t firstComma = line.find(',');
    const size_t secondComma = firstComma == std::string::npos ? firstComma : line.find(',', firstComma + 1);
    // A line needs a non-empty name and two commas. In "door.png,120,45" the commas are at 8 and
    // 12, so x is the three characters from 9, "120", and y is the rest.
    if (firstComma == 0 || secondComma == std::string::npos) {
      EngineLog::Writef("%s: line %d: \"%s\" is not name,x,y; skipped", fileName.c_str(), lineNumber,
                        line.c_str());
      continue;
    }
    vpSplitRecord record;
    record.name = EngineString(line.substr(0, firstComma));
    record.x = StringToInt(line.substr(firstComma + 1, secondComma - firstComma - 1).c_str());
    record.y = StringToInt(line.substr(secondComma + 1).c_str());
    records.push_back(std::move(record));
    if (lastLine) break;
  }
  return records;
}

void LoadSplitCoords(const EngineString& coordsName, vpCEntityManager* manager, bool restored) {
  if (coordsName.IsEmpty() || !manager) return;
  vpSplitPlacement context;
  context.splitFolder = ResolveSplitFolder(coordsName);
  // The key -1 marks a restored scene for PlaceSplitRecord; 0 is the first layer key of a new one.
  context.layerKey = restored ? -1 : 0;
  context.manager = manager;
  const EngineString coordsFile = context.splitFolder + "coords.txt";
  std::shared_ptr<vpIFile> file = OpenFile();
  if (!file->Open(coordsFile, 2)) {
    EngineLog::Write("scene: no \"" + coordsFile.ToStd() + "\"; the scene has no pictures");
    return;
  }
  const EngineString text = file->ReadAllText();
  file->Close();
  // The records ask after the same files over and over (each copy of a thing its definition
  // files, each picture its file when found and again when read): one look per file.
  TFileStatusScope statusOnce;
  // The context is shared by all the records, so a layer change made by one holds for those after
  // it and their order in the file matters.
  for (const vpSplitRecord& record : ReadSplitCoords(text, coordsFile)) PlaceSplitRecord(record, context);
}

// Finds the last "-m" and accepts it only if a digit follows: "door-m2" gives 4, "door-mat" gives
// -1.
int CopyMarkPosition(const EngineString& name) {
  const int at = name.Find("-m", EngineString::kBackwards);
  return at >= 0 && IsDigit(name.CharAt(at + 2)) ? at : -1;
}

// For example, "room&door-m2.png" loses its extension, then its copy mark, and becomes
// "room/door". Copies of a thing thus share one entity name. A "CMN-" mark is kept here, unlike in
// the image path.
EngineString SplitEntityName(const EngineString& recordName) {
  EngineString name = recordName;
  const int dot = name.Find(".", EngineString::kBackwards);
  if (dot >= 0) name = name.Left(dot);
  const int copy = CopyMarkPosition(name);
  if (copy >= 0) name = name.Left(copy);
  name.ReplaceAll("&", "/");
  return name;
}

EngineString SplitImagePath(const EngineString& recordName, const EngineString& splitFolder) {
  const int common = recordName.Find("CMN-");
  // A picture in the scene's own folder keeps its full name, copy mark included, so each copy
  // there has its own file.
  if (common < 0) return splitFolder + recordName;
  EngineString rest = recordName;
  // The 4 is the length of "CMN-". "CMN-key-m3.png" becomes "key-m3.png", then "key" plus ".png",
  // and ends as "common/key.png".
  rest.Erase(common, 4);
  const int copy = CopyMarkPosition(rest);
  if (copy >= 0) {
    // Copies share one file: the mark goes and the extension comes back.
    const int dot = rest.Find(".", EngineString::kBackwards);
    const EngineString extension = dot > copy ? rest.SubString(dot) : EngineString();
    rest = rest.Left(copy) + extension;
  }
  return EngineString("common/") + rest;
}

bool SplitRecordTakesHitMask(const EngineString& recordName) {
  // A mark counts wherever it stands in the name, not just at the start.
  for (const char* mark : {"Background", "MASK", "ANM-", "PAR-"})
    if (recordName.Find(mark) >= 0) return false;
  return true;
}

void PlaceSplitRecord(const vpSplitRecord& record, vpSplitPlacement& context) {
  vpCEntityManager* manager = context.manager;
  if (!manager) return;
  const EngineString name = SplitEntityName(record.name);
  // While the manager has no layers, a Background record stays on the current key; after that each
  // one moves to the next key, and the records that follow go there too.
  if (context.layerKey != -1 && manager->GetLayerCount() > 0 && name.Find("Background") >= 0)
    ++context.layerKey;
  const bool fresh = context.layerKey != -1;
  vpCHOGEntity* entity =
      fresh ? manager->CreateSceneEntity(name, static_cast<uint32_t>(context.layerKey), context.splitFolder)
            : manager->FindSpritelessEntity(name, context.splitFolder);
  vpCSpriteComponent* sprite = nullptr;
  // The record is dropped without an entity or sprite component, but a layer step made above
  // remains.
  if (!entity || !GetComponent(entity, sprite) || !sprite) return;
  sprite->SetImage(SplitImagePath(record.name, context.splitFolder), SplitRecordTakesHitMask(record.name));
  // The record gives the picture's top-left corner; sprites are placed by their centre.
  const std::shared_ptr<vpISprite>& image = sprite->GetSprite();
  // The image must be set before this, as its size gives the offset. A 64 by 33 picture at 100,50
  // is centred at 132,66; without an image the corner itself is used.
  const int halfWidth = image ? static_cast<int>(image->GetWidth() >> 1) : 0;
  const int halfHeight = image ? static_cast<int>(image->GetHeight() >> 1) : 0;
  const vpPoint position(record.x + halfWidth, record.y + halfHeight);
  sprite->SetPosition(position);
  sprite->SetScenePosition(position);
  // Only a newly created entity is initialised, and only once its picture and both positions are
  // set.
  if (fresh) manager->InitLastSceneEntity(name, context.splitFolder);
}
