#include "gui/vpCRevealingTextBox.h"

#include <algorithm>
#include <string>

#include "platform/vpITextSprite.h"

vpCRevealingTextBox::vpCRevealingTextBox(vpCWindow* parentWindow, bool blocks)
    : vpCTextBox(parentWindow, blocks) {}

void vpCRevealingTextBox::Configure(LayoutPropertyMap& properties) {
  delayedStart = LayoutGetText(properties, "delayedStart") == "true";
  // Nothing would ever come off the time bank at 0 or less.
  msPerChar = std::max(1, LayoutGetInt(properties, "msPerChar", 1000));
  vpCTextBox::Configure(properties);
  SetText(vpCTextBox::GetText());
}

void vpCRevealingTextBox::SetTextByKey(const EngineString& key) { SetText(LookUpStringTableText(key)); }

void vpCRevealingTextBox::SetText(const EngineString& text) {
  fullText = text;
  // The lines stand where the whole text puts them from the first character on: the
  // speaker's name stays put and no word jumps to the next line half typed.
  if (textSprite) textSprite->SetLayoutText(fullText);
  Restart();
}

void vpCRevealingTextBox::Restart() {
  running = !delayedStart;
  readPosition = 0;
  finished = false;
  timeBank = 0;
  shownText.Clear();
  vpCTextBox::SetText(shownText);
}

void vpCRevealingTextBox::RevealNext() {
  const std::string& bytes = fullText.ToStd();
  const size_t size = bytes.size();
  auto byteAt = [&](size_t i) -> uint8_t { return i < size ? static_cast<uint8_t>(bytes[i]) : 0; };
  if (readPosition < 0) readPosition = 0;
  size_t at = static_cast<size_t>(readPosition);
  const uint8_t lead = byteAt(at);
  if (lead == 0) {
    finished = true;
    return;
  }
  ++at;
  if (lead >= 0x80) {
    // The 1 bits below the top one count the continuation bytes (at most three). A stray
    // continuation byte or a sequence cut short shows as the replacement character.
    int count = 0;
    for (uint8_t bit = 0x40; (lead & bit) && count < 4; bit >>= 1) ++count;
    bool valid = count >= 1 && count <= 3;
    uint32_t codepoint = valid ? (lead & (0x3Fu >> count)) : 0;
    for (int i = 0; valid && i < count; ++i) {
      const uint8_t next = byteAt(at);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      codepoint = (codepoint << 6) | (next & 0x3Fu);
      ++at;
    }
    shownText.AppendChar(valid && codepoint != 0 ? codepoint : 0xFFFDu);
  } else {
    std::string run(1, static_cast<char>(lead));
    // A tag is shown whole; one that never closes runs to the end of the text. The escapes
    // of "<" and "&" are one character each.
    if (lead == '&') {
      for (const char* escape : {"lt;", "amp;"}) {
        const size_t length = std::char_traits<char>::length(escape);
        if (bytes.compare(at, length, escape) == 0) {
          run += escape;
          at += length;
          break;
        }
      }
    } else if (lead == '<') {
      while (byteAt(at) != 0) {
        const char c = static_cast<char>(byteAt(at++));
        run += c;
        if (c == '>') break;
      }
    }
    shownText += EngineString(std::move(run));
  }
  readPosition = static_cast<int32_t>(at);
}

void vpCRevealingTextBox::Update(int ms) {
  if (running && !finished) {
    const int32_t step = std::max(1, msPerChar);
    timeBank += std::max(0, ms);
    bool revealed = false;
    while (timeBank > step && !finished) {
      timeBank -= step;
      RevealNext();
      revealed = true;
    }
    if (revealed) vpCTextBox::SetText(shownText);
  }
  vpCTextBox::Update(ms);
}
