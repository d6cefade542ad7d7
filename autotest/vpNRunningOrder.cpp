/*
 * Works out the scene order from files alone, by following next-level settings from scene to scene
 * and by listing the scene folders. GetRunningOrder tries both and lets the longer list win. Both
 * look scenes up through FindSceneFile, which joins the root as it stands, so the root must be
 * empty or end in a separator; GetRunningOrder sees to that.
 */
#include "autotest/vpNRunningOrder.h"

#include <algorithm>

#include "platform/vpFileFunctions.h"
#include "platform/vpIFileList.h"

namespace {

const char* const kMiniGamePrefixes[] = {"diff_", "flp_", "jig_", "jtd_", "prs_", "rot_", "ins_"};

}  // namespace

std::vector<EngineString> GetRunningOrder(const EngineString& root, std::vector<EngineString>* missing) {
  EngineString base = root;
  if (!base.IsEmpty()) {
    const uint32_t last = base.CharAt(base.Length() - 1);
    if (last != '/' && last != '\\') base += "/";
  }
  const std::vector<EngineString> chain = BuildRunningOrder(base);
  const std::vector<EngineString> folders = ListSceneFolders(base);
  // Only the counts are compared: on a tie the chain wins and the missing list stays untouched.
  if (folders.size() <= chain.size()) return chain;
  if (missing) {
    for (const EngineString& folder : folders)
      if (CountOccurrences(chain, folder) == 0)
        missing->push_back(EngineString::Format("Scene %s is not in the running order.", folder.c_str()));
  }
  return folders;
}

std::vector<EngineString> BuildRunningOrder(const EngineString& root) {
  std::vector<EngineString> list;
  EngineString scene = GetFirstScene(root);
  vpSettingsMap settings;
  // The chain ends at an empty name or one without a settings file, and that name is not listed.
  while (LoadSceneSettings(scene, root, settings)) {
    list.push_back(scene);
    // The scene is already in the list, so its first visit reads ACT1NextLev and its second
    // ACT2NextLev.
    const int n = CountOccurrences(list, scene);
    scene = GetSetting(&settings, EngineString::Format("ACT%dNextLev", n));
    NormaliseSceneName(scene);
    // A value of map->study lists map without loading it and goes on with study.
    if (scene.StartsWith("map->")) {
      list.push_back("map");
      scene = scene.SubString(5);
    }
    // An emptied map keeps this scene's keys from answering for the next one.
    settings = vpSettingsMap();
  }
  // Repeats go only now, as the visit count needs them: study, map, study becomes study, map.
  std::vector<EngineString> unique;
  for (const EngineString& name : list)
    if (CountOccurrences(unique, name) == 0) unique.push_back(name);
  return unique;
}

EngineString GetFirstScene(const EngineString& root) {
  vpSettingsMap settings;
  LoadSettingsFile(&settings, root + "appSettings.txt");
  EngineString scene = GetSetting(&settings, "firstScene");
  NormaliseSceneName(scene);
  return scene;
}

void NormaliseSceneName(EngineString& scene) {
  scene.Replace("\\", "/");
  // Folders go before the dot is sought, or v1.2/study would be cut to v1.
  const int slash = scene.FindChar('/', EngineString::kBackwards);
  if (slash >= 0) scene = scene.SubString(slash + 1);
  const int dot = scene.FindChar('.', EngineString::kBackwards);
  if (dot >= 0) scene = scene.Left(dot);
  // By now scenes\study\study-ACT2.txt is down to study-ACT2, and it ends as study.
  const int act = scene.Find("-ACT");
  if (act >= 0) scene = scene.Left(act);
}

EngineString FindSceneFile(const EngineString& scene, const EngineString& root) {
  if (scene.IsEmpty()) return EngineString();
  const EngineString path =
      EngineString::Format("%sscenes/%s/%s", root.c_str(), scene.c_str(), scene.c_str());
  for (const char* extension : {".txt", ".lua"})
    if (FileExists(path + extension, false)) return path + extension;
  return EngineString();
}

bool LoadSceneSettings(const EngineString& scene, const EngineString& root, vpSettingsMap& settings) {
  const EngineString file = FindSceneFile(scene, root);
  if (file.IsEmpty()) return false;
  LoadSettingsFile(&settings, file);
  return true;
}

int CountOccurrences(const std::vector<EngineString>& list, const EngineString& name) {
  return static_cast<int>(std::count(list.begin(), list.end(), name));
}

std::vector<EngineString> ListSceneFolders(const EngineString& root) {
  std::shared_ptr<vpIFileList> listing = MakeFileList();
  listing->List(root + "scenes", EngineString(), false);
  std::vector<EngineString> names;
  for (const vpIFileList::Entry& entry : listing->entries) {
    if (!entry.isDirectory || entry.name == "." || entry.name == ".." || entry.name == ".svn") continue;
    // A folder without its scene file (shared pictures, say) is no scene to load.
    if (FindSceneFile(entry.name, root).IsEmpty()) continue;
    names.push_back(entry.name);
  }
  // The system lists folders in no fixed order.
  std::sort(names.begin(), names.end());
  std::vector<EngineString> folders;
  // Two passes over the sorted names keep each group in order: jig_a, kitchen, study comes out as
  // kitchen, study, jig_a.
  for (const bool miniGames : {false, true})
    for (const EngineString& name : names)
      if (IsMiniGameFolder(name) == miniGames) folders.push_back(name);
  return folders;
}

bool IsMiniGameFolder(const EngineString& name) {
  for (const char* prefix : kMiniGamePrefixes)
    if (name.StartsWith(prefix)) return true;
  return false;
}
