#pragma once
// A conversation of up to 25 characters, one line at a time with the speaker's picture (or
// animation) and voice, advanced by its button until no character has a further line
// ("gui/layouts/game/conversation.txt", window "ConversationPanel"). Lines are string-table
// texts under "<name>c<character>m<message>"; voices are "audio/speech/<same>.ogg". The scene
// stands paused while a conversation is open. The scene opens conversations through
// vpNConversations.h.
#include <cstdint>

#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"
#include "play/vpCScenePauseHold.h"

class fncConversationNextAction : public fncButtonAction {
 public:
  void operator()() override;
};

class vpCHOGConversationPanel : public vpIHOGMenu {
 public:
  static constexpr int kMaxCharacters = 25;

  vpCHOGConversationPanel();
  ~vpCHOGConversationPanel() override;
  void Update(int ms) override;
  VP_HOG_MENU_CLASS(vpCHOGConversationPanel)
  void BindControls() override;

  // The next message, spoken by the first character from the current one on (wrapping from
  // 25 to 1) who has a line for it; closes the panel when nobody has.
  void ShowNextLine();

  fncConversationNextAction nextAction;
  EngineString conversationName = "dialogue";
  int32_t character = 1;
  int32_t message = 0;

 private:
  void ShowCharacterPicture();

  // The scene stands still while the conversation is open.
  vpCScenePauseHold m_scenePause;
};
