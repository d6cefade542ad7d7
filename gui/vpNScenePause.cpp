#include "gui/vpNScenePause.h"

// The scene window does not exist yet: there is no scene to pause.
bool IsScenePaused() { return false; }
void HoldScenePause() {}
void ReleaseScenePause() {}
