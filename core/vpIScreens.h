#pragma once
// The small screens and dialogues that play, the entities and the profiles open, as they
// see them through vpNGlobals::screens: the info box, the conversations and the hint
// dialogue, the journal, the map's scene popup, the collect screen, the tutorial dialogue
// and the puzzle's help. The menus implement it; the game object installs it.
#include "core/vpPoint.h"
#include "engine/EngineString.h"

class vpCTutorialManager;
class vpIEntity;

class vpIScreens {
 public:
  virtual ~vpIScreens() = default;

  // The info box under the root window with its texts, its cover fully opaque when asked;
  // false when it could not be shown.
  virtual bool ShowInfoBox(const EngineString& title, const EngineString& message, bool opaque) = 0;
  virtual bool IsInfoBoxOpen() const = 0;

  // Whether some character has the first message of the conversation.
  virtual bool HasConversation(const EngineString& name) = 0;
  // Opens the conversation panel on the conversation and shows its first line.
  virtual void OpenConversation(const EngineString& name) = 0;
  // Shows the hint dialogue with the text (opening it when it is not shown yet).
  virtual void ShowHintDialogue(const EngineString& text) = 0;
  virtual void CloseHintDialogue() = 0;

  virtual void OpenJournal() = 0;
  // The map's scene popup next to the point, for the destination.
  virtual void ShowScenePopup(const vpPoint& at, const EngineString& destination) = 0;
  // Opens the collect screen presenting the entity.
  virtual void OpenCollectScreen(vpIEntity* entity) = 0;
  virtual bool IsCollectScreenOpen() const = 0;
  // Opens the tutorial dialogue in the scene window for the tutorial manager's steps.
  virtual void OpenTutorialDialogue(vpCTutorialManager* tutorials) = 0;
  // Gives the puzzle's display its help text (hidden when empty) and its finished picture.
  virtual void SetPuzzleHelp(const EngineString& helpText, const EngineString& completedPicture) = 0;
};
