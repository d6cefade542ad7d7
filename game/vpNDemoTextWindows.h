#pragma once
// The demo screen's way into the text and dialogue windows until scenes open them: the
// conversation before the demo scene, the journal with the pages the demo scenes unlock,
// and a hint button whose hint shows in the hint dialogue.
class vpCWindow;

namespace vpNDemoTextWindows {

// The name of the conversation the demo scene opens before it starts.
extern const char* const kConversation;

void OpenDemoConversation();
// Unlocks the demo scenes' three pages for the player, then opens the journal.
void OpenDemoJournal();
// Uses the hint of the (delayed text) button: shows the hint and empties the charge.
void UseDemoHint(vpCWindow* hintButton);

}  // namespace vpNDemoTextWindows
