/*
 * A scene's path is turned into the score it earns: SceneBonus cuts it to the bare name, SceneKind
 * reads a difficulty from a fixed place near the end of that name, and LevelBonus looks the score
 * up.
 */
#include "game/vpNGameScenes.h"

namespace vpNGameScenes {

EngineString BareSceneName(const EngineString& scene) {
  EngineString name = scene;
  name.ReplaceAll("\\", "/");
  const int slash = name.Find("/", EngineString::kBackwards);
  if (slash >= 0) name = name.SubString(slash + 1);
  const int dot = name.Find(".", EngineString::kBackwards);
  if (dot >= 0) name = name.SubString(0, dot);
  return name;
}

void SceneKind(const EngineString& bareName, int& kind, int& difficulty) {
  const int length = bareName.Length();
  if (bareName.Find("jig_") >= 0) {
    // In "jig_garden_E0001" the last "_" stands at 10, which is 16 - 6, and the letter at 11; any
    // other spacing makes the name kOther with difficulty 1.
    if (bareName.Find("_", EngineString::kBackwards) != length - 6) {
      kind = kOther;
      difficulty = 1;
      return;
    }
    kind = kJigsaw;
  } else if (bareName.Find("rot_") >= 0) {
    kind = kRotate;
  } else {
    kind = kOther;
    difficulty = 1;
    return;
  }
  if (length < 5) return;
  switch (bareName.CharAt(length - 5)) {
    case 'E':
      difficulty = 0;
      break;
    case 'M':
      difficulty = 1;
      break;
    case 'H':
      difficulty = 2;
      break;
    case 'X':
      difficulty = 3;
      break;
    default:
      break;
  }
}

unsigned LevelBonus(int difficulty) {
  switch (difficulty) {
    case 0:
      return 100;
    case 1:
      return 250;
    case 2:
      return 500;
    case 3:
      return 1000;
    default:
      return 250;
  }
}

unsigned SceneBonus(const EngineString& scene) {
  int kind = kOther;
  // This 0 survives a letter SceneKind does not know, which then earns 100; a kOther name is set
  // to 1 and earns 250.
  int difficulty = 0;
  SceneKind(BareSceneName(scene), kind, difficulty);
  return LevelBonus(difficulty);
}

}  // namespace vpNGameScenes
