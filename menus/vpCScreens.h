#pragma once
// The screens of the menus layer that play, the entities and the profiles open, behind
// their interface in core/.
#include "core/vpIScreens.h"

class vpCScreens : public vpIScreens {
 public:
  bool ShowInfoBox(const EngineString& title, const EngineString& message, bool opaque) override;
  bool IsInfoBoxOpen() const override;
  bool HasConversation(const EngineString& name) override;
  void OpenConversation(const EngineString& name) override;
  void ShowHintDialogue(const EngineString& text) override;
  void CloseHintDialogue() override;
  void OpenJournal() override;
  void ShowScenePopup(const vpPoint& at, const EngineString& destination) override;
  void OpenCollectScreen(vpIEntity* entity) override;
  bool IsCollectScreenOpen() const override;
  void OpenTutorialDialogue(vpCTutorialManager* tutorials) override;
  void SetPuzzleHelp(const EngineString& helpText, const EngineString& completedPicture) override;
};
