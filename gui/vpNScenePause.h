#pragma once
// The scene window's paused state as the windows above it see it: a count shared by the
// pause menu, the quit menu and the conversation panel, so the scene goes on only when the
// last of them has closed. The scene window (play/) keeps the count; the window elements
// below it ask through these.

// Whether a scene window exists and stands paused.
bool IsScenePaused();
// One more holder of the scene's pause (a window that stops the scene while it is open);
// false when no scene is shown, so there is nothing to let go later.
bool HoldScenePause();
// The holder has gone; the scene resumes when it was the last.
void ReleaseScenePause();
