#pragma once
// What this game reads from a scene's name: its bare name, the kind of puzzle and its
// difficulty ("jig_garden_E0001": a jigsaw, easy), and the level bonus they earn.
#include "engine/EngineString.h"

namespace vpNGameScenes {

enum Kind { kJigsaw = 0, kRotate = 1, kOther = 2 };

// The scene's name without its folder and extension: "scenes/a/a.txt" gives "a".
EngineString BareSceneName(const EngineString& scene);
// Kind and difficulty (0 easy, 1 medium, 2 hard, 3 extreme) of a bare scene name. A jigsaw
// or rotating-pieces name ends in "_", the difficulty letter and four more characters; a
// letter that is none of E, M, H, X leaves the difficulty as given.
void SceneKind(const EngineString& bareName, int& kind, int& difficulty);
// The score a completed level earns: 100, 250, 500, 1000 by difficulty, 250 otherwise.
unsigned LevelBonus(int difficulty);
// The bonus of a scene (any form of its name): its kind and difficulty read from the bare name.
unsigned SceneBonus(const EngineString& scene);

}  // namespace vpNGameScenes
