#pragma once
// The scene window's paused state as the windows above it see it: a count shared by the
// pause menu, the quit menu and the conversation panel, so the scene goes on only when the
// last of them has closed.

// Whether a scene window exists and stands paused.
bool IsScenePaused();
// One more holder of the scene's pause (a window that stops the scene while it is open).
void HoldScenePause();
// The holder has gone; the scene resumes when it was the last.
void ReleaseScenePause();
