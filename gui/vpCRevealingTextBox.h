#pragma once
// A text box that types its text out one character at a time; a markup tag ("<u>", "<br>")
// is shown whole within one step.
#include <cstdint>

#include "gui/vpCTextBox.h"

class vpCRevealingTextBox : public vpCTextBox {
 public:
  vpCRevealingTextBox(vpCWindow* parent, bool blocksInput);
  ~vpCRevealingTextBox() override = default;
  void Update(int ms) override;
  void Configure(LayoutPropertyMap& properties) override;
  VP_WINDOW_ELEMENT_TYPE("RevealingTextBox")
  // Both store the text as the full text and start the reveal again.
  void SetTextByKey(const EngineString& key) override;
  EngineString GetText() override { return fullText; }
  void SetText(const EngineString& text) override;

  void Restart();
  // One character (or one whole tag) from the full text onto the shown text; past the
  // end it marks the box finished.
  void RevealNext();

  int32_t msPerChar = 250;
  bool delayedStart = false;
  bool running = true;
  bool finished = false;
  EngineString fullText;
  EngineString shownText;
  int32_t readPosition = 0;
  int32_t timeBank = 0;
};
